// dotpattern-sim: replays a scenario script against the game's scenes on the headless host.
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tools/sim/scenario_runner.h"
#ifdef DOTPATTERN_WITH_SDL
#include "hosts/sdl/offscreen_renderer.h"
#endif
#include "app/version.h"
#include "screens/game_scenes.h"

namespace {

// Turns the command line into one set of runner options, then runs a script from standard input or
// a named file, with answers on standard output and errors on standard error. When pictures are
// wanted, it also creates offscreen renderers and gives the runner callbacks into them. Those
// callbacks refer to locals of main, which stay alive because the runner is called from main
// itself. Argument errors return before a renderer is created or a script is opened.
constexpr const char* kUsage =
    "usage: dotpattern-sim [--store PATH] [--seed N] [--render [--phone[=RATIO]] [--still] "
    "[--check-repaint]] "
    "[SCRIPT | -] | --version";

int badUsage(const std::string& why) {
  std::cerr << "dotpattern-sim: " << why << '\n' << kUsage << '\n';
  return sim::kScenarioBadCommand;
}

// Succeeds only when the whole text is a number that fits 32 bits: "12x" stops early, and
// "4294967296" is out of range. An empty result marks failure because 0 is a valid seed.
std::optional<std::uint32_t> parseSeed(std::string_view text) {
  std::uint32_t seed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

// A positive number such as 3 or 0.75.
bool parseRatio(std::string_view text, float& ratio) {
  // Parsed into a local so that a refused text leaves the caller's ratio untouched. The negated
  // comparison refuses NaN along with zero and negative numbers.
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !(value > 0)) return false;
  ratio = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  sim::RunnerOptions options;
  options.registerScenes = screens::registerGameScenes;
  std::optional<std::string> script;
  bool render = false, phone = false, still = false, checkRepaint = false;
  // Used when --phone comes without a ratio.
  float phoneRatio = 3;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage << '\n';
      return sim::kScenarioPassed;
    }
    if (arg == "--version") {
      std::cout << app::versionLine("dotpattern-sim") << '\n';
      return sim::kScenarioPassed;
    }
    if (arg == "--render") {
      render = true;
      continue;
    }
    // Each frame painted where it changed is also painted whole, and the two must be the same.
    if (arg == "--check-repaint") {
      checkRepaint = true;
      continue;
    }
    // Pictures as the phone page draws them (its back button, three pixels to a CSS pixel), and
    // without motion, as for a player who asked for less of it.
    if (arg == "--still") {
      still = true;
      continue;
    }
    if (arg.starts_with("--phone")) {
      // Seven characters are the length of "--phone". "--phone=2.5" leaves "=2.5", whose number is
      // parsed after the equals sign; "--phones" leaves "s" and is refused.
      std::string_view ratio = arg.substr(7);
      if (!ratio.empty() && !(ratio.starts_with("=") && parseRatio(ratio.substr(1), phoneRatio)))
        return badUsage("--phone=RATIO needs a number of pixels to a CSS pixel, got " +
                        std::string(arg));
      phone = true;
      continue;
    }
    if (arg == "--store" || arg == "--seed") {
      // Checked before the index moves on, so the read below stays inside argv. Moving it also
      // keeps the value from being taken as an option or script on the next turn.
      if (i + 1 >= argc) return badUsage(std::string(arg) + " needs a value");
      const std::string_view value = argv[++i];
      if (arg == "--store") {
        if (value.empty()) return badUsage("--store needs a file path");
        options.storePath = value;
      } else if (auto seed = parseSeed(value)) {
        options.seed = *seed;
      } else {
        return badUsage("--seed needs a whole number from 0 to 4294967295, got " +
                        std::string(value));
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" is one character long, so it passes this branch and is kept as the script name
      // that stands for standard input.
      return badUsage("unknown option " + std::string(arg));
    } else if (script) {
      return badUsage("one script at most, got " + *script + " and " + std::string(arg));
    } else {
      script = arg;
    }
  }

  // Pictures: every frame painted offscreen with the native painter, `snap FILE` writes one.
#ifdef DOTPATTERN_WITH_SDL
  std::unique_ptr<hosts::sdl::OffscreenRenderer> pictures, whole;
  if (render) {
    pictures = std::make_unique<hosts::sdl::OffscreenRenderer>(
        [](const std::string& line) { std::cerr << "dotpattern-sim: " << line << '\n'; });
    // Construction reports failure through this text, so it is checked before the runner gets
    // callbacks into the renderer.
    if (!pictures->error().empty()) {
      std::cerr << "dotpattern-sim: " << pictures->error() << '\n';
      return sim::kScenarioFailed;
    }
    // As the phone page shows the game: its back button, so many pixels to a CSS pixel.
    options.backButton = phone;
    // --phone=2 gives 2, a bare --phone gives 3, and without the option the scale is 1.
    options.cssPixel = phone ? phoneRatio : 1;
    options.motion = !still;
    options.surface = [&](platform::ScreenSize size) { return pictures->surface(size); };
    options.save = [&](const std::string& file) { return pictures->save(file); };
    if (checkRepaint) {
      // A second renderer keeps the whole painting apart from the partial one, so that both exist
      // when they are compared. The two callbacks are set together, since the comparison reads
      // what the first one painted.
      whole = std::make_unique<hosts::sdl::OffscreenRenderer>(
          [](const std::string& line) { std::cerr << "dotpattern-sim: " << line << '\n'; });
      options.wholeSurface = [&](platform::ScreenSize size) { return whole->surface(size); };
      options.compare = [&] { return pictures->differences(*whole); };
    }
  }
#else
  (void)phone;
  (void)phoneRatio;
  (void)still;
  (void)checkRepaint;
  // The option is parsed in every build, so a build without SDL can explain why it cannot draw
  // instead of calling the option unknown.
  if (render) {
    std::cerr << "dotpattern-sim: --render needs the native host, which this build has not "
                 "(install the SDL2 development packages)\n";
    return sim::kScenarioFailed;
  }
#endif

  // The test for a missing script comes first, so the dereference happens only when there is one.
  if (!script || *script == "-") {
    return sim::runScenario(std::cin, std::cout, std::cerr, options);
  }
  std::ifstream file(*script);
  if (!file) {
    std::cerr << "dotpattern-sim: cannot read " << *script << ": " << std::strerror(errno) << '\n';
    return sim::kScenarioBadCommand;
  }
  // The stream is a local of main and stays open until the runner has returned.
  return sim::runScenario(file, std::cout, std::cerr, options);
}
