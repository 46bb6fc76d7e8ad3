// The controls and texts of the screen on show, in reading order, as a keyboard or a screen reader
// meets them: buttons and switches to press, headings and texts to read, each with where it is
// drawn in screen pixels. The ad card on screen, and the on-screen back button, are part of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/common/ad_card.h"
#include "platform/engine.h"

namespace hosts {

struct ScreenControl {
  using Kind = platform::Role;
  Kind kind;
  std::string name;
  std::string text;
  // What a closed control needs before it opens; empty for an open one.
  std::string locked;
  platform::Rect pixels;
  // A switch that is on.
  bool on = false;

  bool pressable() const { return kind == Kind::Button || kind == Kind::Switch; }
  platform::Vec2 centre() const { return {pixels.x + pixels.w / 2, pixels.y + pixels.h / 2}; }
};

// `card` is the interstitial on screen (it hides the game), `backButton` where the on-screen back
// button is drawn (screen pixels), none when it is not shown.
std::vector<ScreenControl> screenControls(const platform::Engine& engine, const AdCard* card,
                                          std::optional<platform::Rect> backButton);

}  // namespace hosts
