// The scenario runner: plays scripts of player actions and queries against the game's real scenes.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/painter.h"
#include "platform/scene.h"

namespace sim {

struct RunnerOptions {
  // The SQLite file that keeps the stored integers; empty keeps them in memory for the run.
  std::string storePath;
  // Seeds the game's random source before the first command.
  std::optional<std::uint32_t> seed;
  // Registers the game's scenes on each fresh engine (every `start`).
  std::function<void(platform::SceneRegistry&)> registerScenes;
  // Prints each command as "> line" before its answers, for a readable transcript.
  bool echo = false;
  // Frames a run may play before it stops as failed; 0 for no limit. For a fuzzer, whose scripts
  // may ask for a billion frames.
  long long frameLimit = 0;
  // The on-screen back button of a phone page (drawn, and a stroke that begins on it is the back
  // key), `cssPixel` screen pixels to a CSS pixel, and whether the pictures move (off as for a
  // player who asked for less motion).
  bool backButton = false;
  float cssPixel = 1;
  bool motion = true;
  // With pictures (a host's offscreen surface), each frame is painted after it has run, as a
  // window paints it, and `snap FILE` writes the picture; without them `snap` is refused.
  // `surface` gives the painter on a picture of the screen's size (a new, blank one when the size
  // changes), or null when none can be made; `save` writes the picture to FILE and returns why it
  // could not, or "".
  std::function<platform::Painter*(platform::ScreenSize)> surface;
  std::function<std::string(const std::string& file)> save;
  // With a second surface, every frame that is painted (only where it changed) is painted whole
  // on it too, and `compare` says where the two pictures differ, or "": a frame that differs
  // stops the run as failed.
  std::function<platform::Painter*(platform::ScreenSize)> wholeSurface;
  std::function<std::string()> compare;
};

// Exit statuses of a run.
inline constexpr int kScenarioPassed = 0;
inline constexpr int kScenarioFailed = 1;      // a failed expect, a missing object, a game error
inline constexpr int kScenarioBadCommand = 2;  // a line that is not a command of the language

// Runs the real scenes on the headless host: one command a line, each query answered on a line
// of its own. The script's touches and keys go through the same host input and host frame as a
// window's or a page's (the ad card's share of the input, the back button, the letterbox); nothing
// is heard, and nothing is drawn without pictures; the device, the ads and the log are the
// recorded ones.
// Runs `script` to its end or its first failure. Answers go to `out`, flushed after every command
// so another program can drive the run line by line; the reason a run stops early goes to `err` as
// "line N: ...".
int runScenario(std::istream& script, std::ostream& out, std::ostream& err,
                const RunnerOptions& options);

}  // namespace sim
