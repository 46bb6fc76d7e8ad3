// A screen written as data: its parts in order (objects with their widget and component), what it
// says as it arrives and which objects are read together, and the one builder that reads it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/game_field.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "progress/level_select.h"
#include "screens/scene_kit.h"

namespace screens::kit {

// What a part adds to its object beside its widget: a component (or one wired to the widget, or to
// an object before it), by a plain function, so that a table can hold it.
using AddComponent = void (*)(platform::Scene&, platform::Object&);
template <class T>
void addComponent(platform::Scene& /*scene*/, platform::Object& object) {
  object.add<T>();
}

enum class PartKind : std::uint8_t {
  Behaviour,  // an object of its own with its component, without a widget
  Label,
  Button,
  Image,
  Switch,
  Board,         // the screen's board of dots, "Dot1" …
  Trail,         // the trail over the screen's board
  LevelButtons,  // the medal keeper (the part's name), twenty level buttons and their badges
};

// What a part is to the screen besides its widget, any of them together.
enum PartMark : std::uint8_t {
  kHeading = 1,     // read as a heading
  kArrives = 2,     // said as the screen arrives, before the screen's own words
  kPrimary = 4,     // the screen's next step, drawn apart, taking the page's focus as it opens
  kCaption = 8,     // a small caption over a number, in the captions' paler colour
  kPattern = 16,    // shows the pattern to draw
  kCountdown = 32,  // shows the countdown's seconds left
  kOutcome = 64,    // tells a question's outcome in words
};

struct Part {
  PartKind kind;
  const char* name;
  platform::Rect rect = {};
  // A label's, button's or switch's text; an image's picture name; null for the screen's title.
  const char* text = "";
  const char* art = "";     // an image's art
  const char* spoken = "";  // an image's spoken name
  const char* lockHint = nullptr;
  float size = 48;
  platform::Align align = platform::Align::Centre;
  std::uint8_t marks = 0;
  // The screen's own component of this number in place of `add`; where the screen has none, the
  // part is left out.
  std::int8_t slot = -1;
  AddComponent add = nullptr;
};

// The parts a screen is made of most often.
constexpr Part behaviour(const char* name, AddComponent add) {
  return {.kind = PartKind::Behaviour, .name = name, .add = add};
}
constexpr Part label(const char* name, platform::Rect rect, const char* text, float size,
                     platform::Align align = platform::Align::Centre, std::uint8_t marks = 0) {
  return {.kind = PartKind::Label,
          .name = name,
          .rect = rect,
          .text = text,
          .size = size,
          .align = align,
          .marks = marks};
}
constexpr Part button(const char* name, platform::Rect rect, const char* text, AddComponent add,
                      const char* lockHint = nullptr) {
  return {.kind = PartKind::Button,
          .name = name,
          .rect = rect,
          .text = text,
          .lockHint = lockHint,
          .add = add};
}
constexpr Part image(const char* name, platform::Rect rect, const char* picture, const char* art,
                     const char* spoken = "") {
  return {.kind = PartKind::Image,
          .name = name,
          .rect = rect,
          .text = picture,
          .art = art,
          .spoken = spoken};
}
// The screen's next step ("Next level", "Play again"): drawn apart from the other buttons, and the
// one the page's focus goes to as the screen opens.
constexpr Part primary(Part part) {
  part.marks |= kPrimary;
  return part;
}
constexpr Part toggle(const char* name, platform::Rect rect, const char* text, AddComponent add) {
  return {.kind = PartKind::Switch, .name = name, .rect = rect, .text = text, .add = add};
}
// The screen's heading, said as the screen arrives; null text for the screen's title.
constexpr Part title(const char* text, float y = 128) {
  return label("Title", {40, y, 640, 100}, text, 72, platform::Align::Centre, kHeading | kArrives);
}
// The same part, its component the screen's own of number `slot`.
constexpr Part withSlot(Part part, std::int8_t slot) {
  part.slot = slot;
  return part;
}
// The same part, with `add` as its component.
constexpr Part with(Part part, AddComponent add) {
  part.add = add;
  return part;
}

// One part of what the screen says as it arrives (`platform::SpokenPart`).
struct Said {
  const char* object;
  const char* before = "";
  const char* after = "";
  bool again = false;
};

// An object read as two parts, each an object's text after words, or with no parts not read at
// all (`platform::SpokenName`).
struct ReadAs {
  const char* object;
  const char* first = nullptr;
  const char* firstBefore = "";
  const char* second = nullptr;
  const char* secondBefore = "";
};
// A caption and its value are read as one text, the caption first ("Level" and "7": "Level 7").
constexpr ReadAs together(const char* caption, const char* value) {
  return {value, caption, "", value, " "};
}

// What a level choice screen's buttons carry: the medal keeper, the level a button sets and the
// way into the question screen.
struct LevelButtons {
  progress::LevelBadges& (*badges)(platform::Object&);
  AddComponent setter, toQuestion;
};
template <class T>
progress::LevelBadges& addBadges(platform::Object& object) {
  return object.add<T>();
}

struct Screen {
  std::span<const Part> parts;
  std::span<const Said> arrival = {};
  std::span<const ReadAs> names = {};
  // The components that tell this screen from others of its table.
  std::array<AddComponent, 8> slots = {};
  const char* title = "";
  const LevelButtons* levels = nullptr;
  // The board: its layout, its dots' component, the pattern written in letters.
  const BoardLayout* board = nullptr;
  AddDot dots = nullptr;
  bool letters = false;
  // The right answers the question's play counts, and the countdown's last seconds told.
  const platform::Field<int>* rightAnswers = nullptr;
  int countdownLastSeconds = 3;
};

// The camera and music first, then the screen's parts in order, then its description.
void build(platform::Scene& scene, const Screen& screen);

}  // namespace screens::kit
