// The game. Until the native window exists it plays a short scripted demo on the headless host
// and prints what happens.
#include <iostream>
#include <sstream>

#include "platform/headless/scenario_runner.h"
#include "screens/game_scenes.h"

namespace {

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

}  // namespace

int main() {
  std::cout << "Dot Pattern (headless demo: the window comes with the native host)\n";
  std::istringstream script(kDemo);
  platform::RunnerOptions options;
  options.registerScenes = screens::registerGameScenes;
  options.seed = 2026;
  options.echo = true;
  return platform::runScenario(script, std::cout, std::cerr, options);
}
