// The screen's controls in reading order, each with the role, name and lock hint its screen gave
// it, and the words it is read with.
#include "hosts/common/screen_controls.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "hosts/common/changed_region.h"
#include "hosts/common/scene_painter.h"
#include "hosts/common/spoken_text.h"
#include "platform/object.h"
#include "platform/plain_row.h"
#include "platform/short_sort.h"

namespace hosts {

using namespace platform;
namespace {

Rect toScreen(const Engine& engine, const Rect& design) {
  Vec2 from = engine.designToScreen({design.x, design.y});
  Vec2 to = engine.designToScreen({design.x + design.w, design.y + design.h});
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// The objects the screen reads with others, or not at all.
struct Names {
  explicit Names(const ScreenDescription& screen) {
    for (const SpokenName& name : screen.names) {
      for (const SpokenPart& part : name.parts) {
        if (part.object != name.object) partsOnly.push_back(part.object);
      }
    }
  }
  const SpokenName* of(const ScreenDescription& screen, const std::string& object) const {
    for (const SpokenName& name : screen.names) {
      if (name.object == object) return &name;
    }
    return nullptr;
  }
  // A few names, looked through on the frames the controls change: a tree of them would add its
  // own code to the page for nothing.
  PlainRow<std::string_view> partsOnly;
  bool partOnly(std::string_view object) const {
    return std::find(partsOnly.begin(), partsOnly.end(), object) != partsOnly.end();
  }
};

// The list made as long as the screen could need (the card's three, or the back button, each
// object and each dot with the control that lifts the finger), each record written in place and
// the rest cut off at the end: a list grown one record at a time brings the page a growth path
// of its own for this record.
struct Records {
  explicit Records(const Engine& engine)
      : list(engine.objects().size() + engine.description().dots.size() + 3) {}
  std::vector<ScreenControl> list;
  std::size_t filled = 0;
  ScreenControl& next() { return list[filled++]; }
  std::vector<ScreenControl> done() && {
    while (list.size() > filled)
      list.pop_back();
    return std::move(list);
  }
};

// The object's part of the screen's text, if it has one.
bool controlOf(const Engine& engine, const Names& names, const Object& object, ScreenControl& out) {
  const Widget* widget = object.widget();
  if (!widget || !widget->visible || object.destroyed()) return false;
  if (names.partOnly(object.name())) return false;
  out = {widget->role, object.name(), {}, {}, toScreen(engine, widget->rect)};
  const ScreenDescription& screen = engine.description();
  if (const SpokenName* name = names.of(screen, object.name())) {
    for (const SpokenPart& part : name->parts) {
      std::string words = spokenText(engine, part.object);
      if (words.empty()) continue;
      out.text += part.before + words + part.after;
      // A text is found by touch over all of its parts; a control stays where it is pressed.
      const Object* other = engine.find(part.object);
      if (!out.pressable() && other != &object)
        out.pixels = unite(out.pixels, toScreen(engine, other->widget()->rect));
    }
  } else {
    out.text = spokenText(engine, object.name());
  }
  if (const Button* button = object.button()) {
    if (!button->interactable) {
      out.locked = button->lockHint;
      if (!out.text.empty()) out.text += ", " + out.locked;
    }
  } else if (const Switch* toggle = object.toggle()) {
    out.on = toggle->value();
  }
  // A widget that says nothing is no control: a dot of the board is read as the board's, below.
  return !out.text.empty();
}

// The board's dots in board order, each over its whole cell so a finger exploring the board
// always finds one, and below them the control that lifts the finger.
void addBoard(const Engine& engine, Records& out) {
  const ScreenDescription& screen = engine.description();
  PlainRow<Rect> dots;
  for (const std::string& name : screen.dots) {
    const Widget* dot = shownWidget(engine, name);
    if (!dot) return;
    dots.push_back(dot->rect);
  }
  if (dots.size() < 2 || screen.pattern.empty()) return;
  float cell = dots[1].centre().x - dots[0].centre().x;
  Rect board{};
  for (std::size_t i = 0; i < dots.size(); ++i) {
    Vec2 c = dots[i].centre();
    Rect around{c.x - cell / 2, c.y - cell / 2, cell, cell};
    board = i == 0 ? around : unite(board, around);
    int dot = static_cast<int>(i) + 1;
    out.next() = {ScreenControl::Kind::Button,
                  screen.dots[i],
                  screen.dotName(dot),
                  {},
                  toScreen(engine, around),
                  false,
                  dot};
  }
  Rect lift{board.x, board.y + board.h, board.w, cell * 2 / 3};
  out.next() = {ScreenControl::Kind::Button, "Done", "Done", {}, toScreen(engine, lift), false,
                ScreenControl::kLift};
}

// The key's bytes: every value written whole, every text with its length first, so that no two
// different inputs write the same bytes.
struct KeyWriter {
  std::string& out;
  template <class T>
  void value(const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  void text(std::string_view t) {
    value(t.size());
    out.append(t);
  }
  void rect(const Rect& r) {
    value(r.x);
    value(r.y);
    value(r.w);
    value(r.h);
  }
};

// What a widget's words are made of. The countdown is read in whole seconds, so its tenths
// ticking by change nothing.
void writeWords(KeyWriter& key, const ScreenDescription& screen, const Object& object) {
  const Widget& widget = *object.widget();
  key.value(widget.feedback.newBest);
  if (object.name() == screen.countdown) {
    const std::string text = widget.spokenName();
    key.value(text.empty());
    key.value(wholeSecondsShown(text));
    return;
  }
  if (const Label* label = object.label()) {
    key.text(label->text());
  } else if (const Button* button = object.button()) {
    key.text(button->text);
    key.value(button->interactable);
    key.text(button->lockHint);
  } else if (const Switch* toggle = object.toggle()) {
    key.text(toggle->text);
    key.value(toggle->value());
  } else if (const Image* image = object.image()) {
    key.text(image->picture.spoken);
  }
}

void writeScreen(KeyWriter& key, const ScreenDescription& screen) {
  key.value(screen.boardSide);
  for (const std::string& dot : screen.dots)
    key.text(dot);
  key.value(screen.dots.size());
  for (const std::string& name : screen.dotNames)
    key.text(name);
  key.value(screen.dotNames.size());
  key.text(screen.pattern);
  key.text(screen.countdown);
  for (const SpokenName& name : screen.names) {
    key.text(name.object);
    for (const SpokenPart& part : name.parts) {
      key.text(part.object);
      key.text(part.before);
      key.text(part.after);
    }
    key.value(name.parts.size());
  }
  key.value(screen.names.size());
}

}  // namespace

void screenControlsKey(const Engine& engine, const AdCard* card, std::optional<Rect> backButton,
                       std::string& out) {
  out.clear();
  KeyWriter key{out};
  const ScreenSize size = engine.screenSize();
  key.value(size.width);
  key.value(size.height);
  // Where the design stands on the screen: a point and a unit away from it fix the mapping.
  const Vec2 origin = engine.designToScreen({0, 0}), unit = engine.designToScreen({1, 1});
  key.rect({origin.x, origin.y, unit.x, unit.y});
  key.value(card != nullptr);
  if (card) {
    key.text(card->title);
    key.text(card->body);
    key.text(card->closeText);
    return;
  }
  key.value(backButton.has_value());
  if (backButton) key.rect(*backButton);
  const ScreenDescription& screen = engine.description();
  writeScreen(key, screen);
  for (const auto& object : engine.objects()) {
    const Widget* widget = object->widget();
    key.text(object->name());
    key.value(widget != nullptr);
    if (!widget) continue;
    key.value(object->destroyed());
    key.value(widget->visible);
    if (!widget->visible || object->destroyed()) continue;
    key.value(widget->kind());
    key.value(widget->role);
    key.rect(widget->rect);
    writeWords(key, screen, *object);
  }
  key.value(engine.objects().size());
}

std::vector<ScreenControl> screenControls(const Engine& engine, const AdCard* card,
                                          std::optional<Rect> backButton) {
  Records out(engine);
  ScreenSize size = engine.screenSize();
  if (card) {
    Rect close = adCloseRect(engine);
    Rect above{0, 0, static_cast<float>(size.width), close.y};
    out.next() = {ScreenControl::Kind::Heading, "AdTitle", card->title, {}, above};
    out.next() = {ScreenControl::Kind::Text, "AdBody", card->body, {}, above};
    out.next() = {ScreenControl::Kind::Button, "AdClose", card->closeText, {}, close};
    return std::move(out).done();
  }
  // The back button is drawn in the top left corner: it is met first.
  if (backButton) out.next() = {ScreenControl::Kind::Button, "Back", "Back", {}, *backButton};
  const Names names(engine.description());
  for (const auto& object : engine.objects()) {
    if (!controlOf(engine, names, *object, out.list[out.filled])) continue;
    ++out.filled;
  }
  addBoard(engine, out);
  // Reading order: top to bottom, and left to right along a row. Widgets stand in one row when
  // their middles are closer than half the lower one's height (the level beside the time left).
  auto screen = out.list.begin() + (backButton ? 1 : 0);
  shortSort(screen, out.list.begin() + static_cast<std::ptrdiff_t>(out.filled),
            [](const ScreenControl& a, const ScreenControl& b) {
              float middleA = a.pixels.y + a.pixels.h / 2, middleB = b.pixels.y + b.pixels.h / 2;
              if (std::abs(middleA - middleB) >= std::min(a.pixels.h, b.pixels.h) / 2)
                return middleA < middleB;
              return a.pixels.x < b.pixels.x;
            });
  return std::move(out).done();
}

}  // namespace hosts
