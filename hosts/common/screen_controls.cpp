// The screen's controls in reading order, each with the role, name and lock hint its screen gave
// it.
#include "hosts/common/screen_controls.h"

#include "hosts/common/scene_painter.h"
#include "platform/object.h"
#include "platform/short_sort.h"

namespace hosts {

using namespace platform;
namespace {

Rect toScreen(const Engine& engine, const Rect& design) {
  Vec2 from = engine.designToScreen({design.x, design.y});
  Vec2 to = engine.designToScreen({design.x + design.w, design.y + design.h});
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// The object's part of the screen's text, if it has one.
bool controlOf(const Engine& engine, const Object& object, ScreenControl& out) {
  const Widget* widget = object.widget();
  if (!widget || !widget->visible || object.destroyed()) return false;
  out = {widget->role, object.name(), widget->spokenName(), {}, toScreen(engine, widget->rect)};
  if (const Button* button = object.button()) {
    if (!button->interactable) out.locked = button->lockHint;
  } else if (const Switch* toggle = object.toggle()) {
    out.on = toggle->value();
  }
  // A widget that says nothing is no control: a dot of the board is typed, never pressed.
  return !out.text.empty();
}

}  // namespace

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

}  // namespace hosts
