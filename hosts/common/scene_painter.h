// Draws one frame of the current scene through any host's painter, in the look the game gave the
// engine.
#pragma once

#include <optional>
#include <string_view>

#include "hosts/common/ad_card.h"
#include "platform/engine.h"
#include "platform/painter.h"

namespace hosts {

struct FrameOptions {
  // The small on-screen back button (top left) of touch screens without a back key.
  bool backButton = false;
  // The interstitial on screen, drawn above everything; null when none is shown.
  const AdCard* ad = nullptr;
  // Pops, shakes and beats move; off, they keep their colours and shapes and stand still (the
  // browser's reduced-motion wish).
  bool motion = true;
  // Surface pixels to a CSS pixel of the page (the screen's density; 1 on a desktop): the back
  // button is never smaller than a fingertip.
  float cssPixel = 1;
  // The keyboard's focus, drawn as a ring around it (screen pixels); none without a focus.
  std::optional<platform::Rect> focusRing = std::nullopt;
  // Where the back button goes in place of its own spot (a letterbox puts it beside the picture
  // as shown, at a fingertip's size); none for its own spot.
  std::optional<platform::Rect> backButtonPlace = std::nullopt;
  // One short line about the player's progress (it cannot be saved), drawn over everything along
  // the bottom; empty for none.
  std::string_view notice = {};
};

// Where the on-screen back button and the interstitial's close button are, in screen pixels, so
// the host can route a tap on them. The back button stands in a letterbox bar when one has room
// for it, otherwise in the top left corner of the game, a strip no screen puts text in.
platform::Rect backButtonRect(const platform::Engine& engine, float cssPixel = 1);
// The back button beside a picture whose viewport stands at `viewport` on the surface (a
// letterboxed frame's, as shown).
platform::Rect backButtonBeside(const platform::Rect& viewport, float cssPixel);
platform::Rect adCloseRect(const platform::Engine& engine);

void paintFrame(const platform::Engine& engine, platform::Painter& painter,
                const FrameOptions& options = {});

}  // namespace hosts
