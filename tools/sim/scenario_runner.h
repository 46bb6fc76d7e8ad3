// The scenario runner: plays scripts of player actions and queries against the game's real scenes.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/scene.h"

namespace platform {

struct RunnerOptions {
  // The SQLite file that keeps the stored integers; empty keeps them in memory for the run.
  std::string storePath;
  // Seeds the game's random source before the first command.
  std::optional<std::uint32_t> seed;
  // Registers the game's scenes on each fresh engine (every `start`).
  std::function<void(SceneRegistry&)> registerScenes;
  // Prints each command as "> line" before its answers, for a readable transcript.
  bool echo = false;
  // Frames a run may play before it stops as failed; 0 for no limit. For a fuzzer, whose scripts
  // may ask for a billion frames.
  long long frameLimit = 0;
  // With pictures (a host's offscreen painter): `drawFrame` draws each frame after it has run,
  // and `snap FILE` hands the file to `snap`, which writes the current frame and returns an error
  // text, or "" when the picture was written. Without them `snap` is refused.
  std::function<void(Engine&)> drawFrame;
  std::function<std::string(Engine&, const std::string& file)> snap;
};

// Exit statuses of a run.
inline constexpr int kScenarioPassed = 0;
inline constexpr int kScenarioFailed = 1;      // a failed expect, a missing object, a game error
inline constexpr int kScenarioBadCommand = 2;  // a line that is not a command of the language

// Runs the real scenes on the headless host: one command a line, each query answered on a line
// of its own. Nothing is drawn or heard; the device, the ads and the log are the recorded ones.
// Runs `script` to its end or its first failure. Answers go to `out`, flushed after every command
// so another program can drive the run line by line; the reason a run stops early goes to `err` as
// "line N: ...".
int runScenario(std::istream& script, std::ostream& out, std::ostream& err,
                const RunnerOptions& options);

}  // namespace platform
