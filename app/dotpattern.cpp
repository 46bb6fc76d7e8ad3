// The game: opens its window on the SDL host and plays until the player quits. `--demo` plays a
// short scripted level on the headless host instead and prints what happens.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/version.h"
#include "screens/game_scenes.h"
#include "tools/sim/scenario_runner.h"
#ifdef DOTPATTERN_WITH_SDL
#include "hosts/sdl/sdl_host.h"
#endif

namespace {

// Handles the arguments in order: help, version, the demo or a bad argument ends the run at once,
// and otherwise control falls through to the windowed host. The demo feeds its embedded script to
// the scenario runner, while the window path hands the parsed settings to the SDL host; both get
// their screens from the same registration function. In a build without SDL the window path is
// compiled out, and a plain run prints a hint and returns a failure status.
constexpr const char* kDemo =
    R"(# A player opens the game, picks Classic, the first chapter and level 1, and draws the three
# patterns: a gold medal.
start
click Classic_btn
settle
click normal
settle
click Level1_btn
settle
print text Pattern
wait 0.3
draw 2 7 5
lift
settle
print text Pattern
wait 0.3
draw 9 8 1
lift
settle
print text Pattern
wait 0.3
draw 7 5 1
lift
settle
print scene
print text RightCnt
print image Medal
print store mygame_level1
)";

constexpr const char* kUsage =
    "usage: dotpattern [--verbose] [--ad-cap SECONDS] | --demo | --help | --version\n"
    "  --verbose         log each screen as it has faded in\n"
    "  --ad-cap SECONDS  game time between two house ad cards (default 180)\n"
    "  --demo            play a scripted level without a window and print it\n"
    "  --version         print the version and the revision built\n"
    "Settings: DOTPATTERN_FONT names the font file (default: DejaVu Sans through fontconfig).";

// Only a build with a window can lack a display.
[[maybe_unused]] constexpr const char* kNoDisplay =
    "Dot Pattern needs a display for its window, and there is none here";
constexpr const char* kHeadlessHint =
    "To play without a display, script a run for dotpattern-sim (dotpattern-sim --help),\n"
    "or watch a scripted level with: dotpattern --demo";

int runDemo() {
  std::cout << "Dot Pattern (headless demo)\n";
  std::istringstream script(kDemo);
  sim::RunnerOptions options;
  options.registerScenes = screens::registerGameScenes;
  // The script draws fixed dots, such as 2 7 5, so they match the generated patterns only under
  // this seed. Another seed, or a change in how patterns are generated, needs new draw lines.
  options.seed = 2026;
  options.echo = true;
  return sim::runScenario(script, std::cout, std::cerr, options);
}

int badUsage(const std::string& why) {
  std::cerr << "dotpattern: " << why << '\n' << kUsage << '\n';
  return 2;
}

#ifdef DOTPATTERN_WITH_SDL
// A Linux desktop names its display in the environment; without one SDL's video cannot start,
// and saying so plainly beats SDL's own error. A chosen SDL video driver is left to SDL.
bool displayNamed() {
#if defined(__linux__) && !defined(__ANDROID__)
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set, and the null test must come before the
    // dereference.
    return value && *value;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
#else
  return true;
#endif
}
#endif

}  // namespace

int main(int argc, char** argv) {
  bool verbose = false;
  // Accepted values start at 0, so -1 can mean that no cap was given.
  float adCap = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage << '\n';
      return 0;
    }
    if (arg == "--version") {
      std::cout << app::versionLine("dotpattern") << '\n';
      return 0;
    }
    if (arg == "--demo") {
      // Two arguments are the program name and --demo itself, so an option before or after it is
      // refused.
      if (argc != 2) return badUsage("--demo takes no other options");
      return runDemo();
    }
    if (arg == "--verbose" || arg == "-v") {
      verbose = true;
    } else if (arg == "--ad-cap") {
      if (i + 1 >= argc) return badUsage("--ad-cap needs a number of seconds");
      const std::string value = argv[++i];
      char* end = nullptr;
      adCap = std::strtof(value.c_str(), &end);
      // Parsing must end at the terminator, so "12s" is refused. Empty text also ends there and
      // needs its own test. The negated comparison catches NaN as well as negative numbers, and
      // the upper limit catches infinity.
      if (value.empty() || *end != '\0' || !(adCap >= 0) || adCap > 1e6f) {
        return badUsage("--ad-cap needs a number of seconds from 0, got " + value);
      }
    } else {
      return badUsage("unknown option " + std::string(arg));
    }
  }
#ifdef DOTPATTERN_WITH_SDL
  if (!displayNamed()) {
    std::cerr << kNoDisplay << " (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
              << kHeadlessHint << '\n';
    return hosts::sdl::kHostNoDisplay;
  }
  hosts::sdl::SdlHostOptions options;
  options.registerScenes = screens::registerGameScenes;
  options.verbose = verbose;
  if (adCap >= 0) {
    options.ads.frequencyCap = adCap;
    // The first card's wait is only ever shortened: a cap of 30 brings a longer wait down to 30
    // and leaves a shorter one alone.
    options.ads.firstAfter = std::min(options.ads.firstAfter, adCap);
  }
  int status = hosts::sdl::runSdlHost(options);
  // The environment may name a display that the host still cannot use, so the same hint is given
  // here.
  if (status == hosts::sdl::kHostNoDisplay)
    std::cerr << kNoDisplay << ".\n" << kHeadlessHint << '\n';
  return status;
#else
  (void)verbose;
  std::cerr << "dotpattern: this build has no window: SDL2, SDL2_ttf, SDL2_image or fontconfig\n"
               "were missing when it was configured.\n"
            << kHeadlessHint << '\n';
  return sim::kScenarioFailed;
#endif
}
