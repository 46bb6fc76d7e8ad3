// The controls and texts of the screen on show, in reading order, as a keyboard or a screen reader
// meets them: buttons and switches to press, headings and texts to read, each with where it is
// drawn in screen pixels. The ad card on screen, and the on-screen back button, are part of it;
// on a question, so are the board's dots and a control that lifts the finger.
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
  // What a screen reader says of it: its words, with what opens it when it is closed.
  std::string text;
  // What a closed control needs before it opens; empty for an open one.
  std::string locked;
  platform::Rect pixels;
  // A switch that is on.
  bool on = false;
  // On a question: the board's dot the control enters (1 for the first), or kLift for the one
  // that lifts the finger; 0 for every other control.
  int dot = 0;
  static constexpr int kLift = -1;

  bool pressable() const { return kind == Kind::Button || kind == Kind::Switch; }
  bool onBoard() const { return dot != 0; }
  platform::Vec2 centre() const { return {pixels.x + pixels.w / 2, pixels.y + pixels.h / 2}; }
};

// `card` is the interstitial on screen (it hides the game), `backButton` where the on-screen back
// button is drawn (screen pixels), none when it is not shown.
std::vector<ScreenControl> screenControls(const platform::Engine& engine, const AdCard* card,
                                          std::optional<platform::Rect> backButton);

// Everything screenControls reads, written into `out` (emptied first): two equal keys give the
// same controls. Writing it costs far less than the list, so a host asks for the list again only
// when the key has changed; most frames change nothing a control is made of.
void screenControlsKey(const platform::Engine& engine, const AdCard* card,
                       std::optional<platform::Rect> backButton, std::string& out);

}  // namespace hosts
