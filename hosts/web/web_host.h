// The web host: the game in a browser page, with its frame loop on requestAnimationFrame, touch,
// mouse and the keyboard, WebAudio, the house ads, the store in localStorage, the controls for
// screen readers and, on the test page (?test), the hooks the browser tests read. One page and one
// engine per visit; there are no screenshots and no command-line controls here.
#pragma once

#include <string_view>

#include "hosts/common/house_ads.h"
#include "platform/scene.h"

namespace hosts::web {

struct WebHostOptions {
  // Registers the game's scenes on the engine (the page's one game: a plain function).
  void (*registerScenes)(platform::SceneRegistry&) = nullptr;
  std::string_view firstScene = "Home";
  HouseAdSettings ads;
};

// Starts the game on the page's canvas and returns; the browser then runs its frames. False when
// the first screen is missing.
bool startWebHost(const WebHostOptions& options);

}  // namespace hosts::web
