// Draws one frame of the current scene from its widgets alone, through any host's painter.
#pragma once

#include <optional>

#include "hosts/common/ad_card.h"
#include "hosts/common/painter.h"
#include "platform/engine.h"

namespace platform {

struct FrameOptions {
  // The small on-screen back button (top left) of touch screens without a back key.
  bool backButton = false;
  // The interstitial on screen, drawn above everything; null when none is shown.
  const AdCard* ad = nullptr;
  // The keyboard's focus, drawn as a ring around it (screen pixels); none without a focus.
  std::optional<Rect> focusRing;
};

// Where the on-screen back button and the interstitial's close button are, in screen pixels, so
// the host can route a tap on them.
Rect backButtonRect(const Engine& engine);
Rect adCloseRect(const Engine& engine);

// The ring around the control with the keyboard's focus, `pixels` on the screen.
void paintFocusRing(Painter& painter, const Rect& pixels);

void paintFrame(const Engine& engine, Painter& painter, const FrameOptions& options = {});

}  // namespace platform
