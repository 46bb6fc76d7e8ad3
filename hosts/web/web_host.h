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
  std::string_view firstScene = "Home";
  HouseAdSettings ads;
};

// Makes the host and its engine, touching nothing of the page, and gives the engine's scenes for
// the game to register its screens on. The page's main does both first: what calls nothing of
// the page the build runs ahead (Emscripten's EVAL_CTORS), so the page neither downloads nor
// runs that code.
platform::SceneRegistry& makeWebHost(const WebHostOptions& options);
// Then starts the game on the page's canvas and returns; the browser then runs its frames. False
// when the first screen is missing.
bool startWebHost(const WebHostOptions& options);

}  // namespace hosts::web
