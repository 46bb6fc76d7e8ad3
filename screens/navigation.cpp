// Running a transition of the navigation table, and the triggers that start one.
#include "screens/navigation.h"

#include <utility>

#include "core/chapter.h"
#include "levels/level_buttons.h"
#include "platform/engine.h"

namespace screens {

void run(const Transition& transition) {
  if (transition.resets) transition.resets();
  if (const char* line = transition.logLine.get()) platform::log(line);
  const char* scene = transition.scene.get();
  if (transition.leavesChapter) {
    core::leaveChapter(scene, transition.colour, transition.speed, transition.leavesChapter);
  } else {
    platform::fade(scene, transition.colour, transition.speed);
  }
}

const char* chapterQuestionScreen() {
  return core::classicChapter().questionScreen;
}

const char* chapterLevelChoiceScreen() {
  return core::classicChapter().levelChoiceScreen;
}

platform::Button* Navigation::listen(platform::Callback<void()> handler) {
  return levels::listenToOwnButton(*this, transition_.component, std::move(handler));
}

void BackKeyNavigation::onFrame() {
  if (platform::input().backWentDown()) go();
}

}  // namespace screens
