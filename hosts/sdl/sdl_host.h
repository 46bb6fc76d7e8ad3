// The SDL host: the game in a window, with its frame loop, touch, mouse and back key, sound, house
// ads and the store in SDL's preference folder. One window and one engine per run; there are no
// command-line controls of the game here, and no screenshots (those are the offscreen painter's).
#pragma once

#include <functional>
#include <string>

#include "hosts/common/house_ads.h"
#include "platform/scene.h"

namespace hosts::sdl {

struct SdlHostOptions {
  // Registers the game's scenes on the engine.
  std::function<void(platform::SceneRegistry&)> registerScenes;
  std::string firstScene = "Home";
  // Also logs "screen NAME" as each screen has faded in, for watching a run (and for a test to
  // follow it).
  bool verbose = false;
  HouseAdSettings ads;
  // The store file; empty for "dotpattern.db" in SDL's preference folder.
  std::string storePath;
};

// Exit statuses of a run.
inline constexpr int kHostQuit = 0;
inline constexpr int kHostFailed = 1;     // no window, renderer, font or first screen
inline constexpr int kHostNoDisplay = 3;  // SDL's video could not start: there is no display

// Opens the window and plays until the player quits (the game's quit button, the window's close
// button, or the system asking the app to end). Errors go to standard error, and the ones a
// player must act on (no font) also to a message box.
int runSdlHost(const SdlHostOptions& options);

}  // namespace hosts::sdl
