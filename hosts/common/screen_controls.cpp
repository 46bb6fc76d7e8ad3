// The screen's controls in reading order, and what a closed one needs before it opens.
#include "hosts/common/screen_controls.h"

#include <string_view>

#include "hosts/common/scene_painter.h"
#include "platform/object.h"
#include "platform/short_sort.h"

namespace platform {
namespace {

// What opens a closed button, by the start of its name.
struct LockHint {
  std::string_view prefix;
  std::string_view hint;
};
constexpr LockHint kLockHints[] = {
    {"Level", "Locked: win a medal in every level before it."},
    {"memorize", "Locked: 18 gold medals in Normal open it."},
    {"reverse", "Locked: 15 gold medals in Memorize open it."},
    {"alfabeto", "Locked: 15 gold medals in Reverse open it."},
    {"advanced", "Locked: 15 gold medals in Alfabeto open it."},
    {"blink", "Locked: 15 gold medals in Advanced open it."},
};

std::string lockHint(const std::string& name) {
  for (const LockHint& row : kLockHints) {
    if (name.rfind(row.prefix, 0) == 0) return std::string(row.hint);
  }
  return "Locked.";
}

Rect toScreen(const Engine& engine, const Rect& design) {
  Vec2 from = engine.designToScreen({design.x, design.y});
  Vec2 to = engine.designToScreen({design.x + design.w, design.y + design.h});
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// The object's part of the screen's text, if it has one.
bool controlOf(const Engine& engine, const Object& object, ScreenControl& out) {
  const Widget* widget = object.widget();
  if (!widget || !widget->visible || object.destroyed()) return false;
  out = {ScreenControl::Kind::Text, object.name(), {}, {}, toScreen(engine, widget->rect)};
  if (const Label* label = object.label()) {
    out.text = label->text();
    if (object.name() == "Title") out.kind = ScreenControl::Kind::Heading;
  } else if (const Button* button = object.button()) {
    // A button without text is a dot of the board: typed, never pressed.
    out.kind = ScreenControl::Kind::Button;
    out.text = button->text;
    if (!button->interactable) out.locked = lockHint(object.name());
  } else if (const Switch* toggle = object.toggle()) {
    out.kind = ScreenControl::Kind::Switch;
    out.text = toggle->text;
    out.on = toggle->value();
  } else if (const Image* image = object.image()) {
    out.text = spokenPicture(image->picture.art);
  }
  return !out.text.empty();
}

// Pictures that say something besides the medals: the answers' marks and How to play's boards.
struct SpokenArt {
  std::string_view art;
  std::string_view words;
};
constexpr SpokenArt kSpokenArts[] = {
    {"answer-right", "Right"},
    {"answer-wrong", "Wrong"},
    {"answer-time", "Time's up"},
    {"board-numbers-3x3", "The 3 by 3 board: 1 2 3 on top, 7 8 9 at the bottom."},
    {"board-numbers-4x4", "The 4 by 4 board: 1 to 4 on top, 13 to 16 at the bottom."},
};

}  // namespace

std::string spokenPicture(const std::string& art) {
  for (const SpokenArt& row : kSpokenArts) {
    if (row.art == art) return std::string(row.words);
  }
  if (art.rfind("medal-", 0) != 0) return {};
  std::string kind = art.substr(6);
  if (kind == "none") return "No medal";
  if (!kind.empty()) kind[0] = static_cast<char>(kind[0] - 'a' + 'A');
  return kind + " medal";
}

std::vector<ScreenControl> screenControls(const Engine& engine, const AdCard* card,
                                          std::optional<Rect> backButton) {
  std::vector<ScreenControl> out;
  ScreenSize size = engine.screenSize();
  if (card) {
    Rect close = adCloseRect(engine);
    Rect above{0, 0, static_cast<float>(size.width), close.y};
    out.push_back({ScreenControl::Kind::Heading, "AdTitle", card->title, {}, above});
    out.push_back({ScreenControl::Kind::Text, "AdBody", card->body, {}, above});
    out.push_back({ScreenControl::Kind::Button, "AdClose", card->closeText, {}, close});
    return out;
  }
  for (const auto& object : engine.objects()) {
    ScreenControl control;
    if (controlOf(engine, *object, control)) out.push_back(std::move(control));
  }
  // Reading order: top to bottom, and left to right along a row (a row's widgets share their top
  // edge, as the level grid's and the result screen's buttons do).
  shortSort(out.begin(), out.end(), [](const ScreenControl& a, const ScreenControl& b) {
    if (a.pixels.y != b.pixels.y) return a.pixels.y < b.pixels.y;
    return a.pixels.x < b.pixels.x;
  });
  // The overlay's back button comes after the screen it leaves.
  if (backButton) out.push_back({ScreenControl::Kind::Button, "Back", "Back", {}, *backButton});
  return out;
}

}  // namespace platform
