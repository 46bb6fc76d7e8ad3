// The game. Until the native window exists it plays a short scripted demo on the headless host
// and prints what happens.
#include <iostream>
#include <sstream>

#include "app/demo_scenes.h"
#include "platform/headless/scenario_runner.h"

namespace {

constexpr const char* kDemo = R"(# A player opens the game, starts a board and draws 1 5 9.
start
print scene
click Play_btn
settle
print scene
wait 0.3
draw 1 5 9
lift
settle
print scene
print text Wins
print log
)";

}  // namespace

int main() {
  std::cout << "Dot Pattern (headless demo: the window comes with the native host)\n";
  std::istringstream script(kDemo);
  platform::RunnerOptions options;
  options.registerScenes = registerDemoScenes;
  options.echo = true;
  return platform::runScenario(script, std::cout, std::cerr, options);
}
