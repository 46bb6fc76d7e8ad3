// Draws one frame of the current scene from its widgets alone, through any host's painter.
#pragma once

#include <string_view>

#include "hosts/common/ad_card.h"
#include "hosts/common/painter.h"
#include "platform/engine.h"

namespace platform {

struct FrameOptions {
  // The small on-screen back button (top left) of touch screens without a back key.
  bool backButton = false;
  // The interstitial on screen, drawn above everything; null when none is shown.
  const AdCard* ad = nullptr;
  // One short line about the player's progress (it cannot be saved), drawn over everything along
  // the bottom; empty for none.
  std::string_view notice = {};
};

// Where the on-screen back button and the interstitial's close button are, in screen pixels, so
// the host can route a tap on them.
Rect backButtonRect(const Engine& engine);
Rect adCloseRect(const Engine& engine);

void paintFrame(const Engine& engine, Painter& painter, const FrameOptions& options = {});

}  // namespace platform
