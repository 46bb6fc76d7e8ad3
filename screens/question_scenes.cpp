// The question screens: the pattern, the countdown, the board of dots and the trail.
#include "core/arcade_program.h"
#include "core/program.h"
#include "core/programx.h"
#include "play/countdown_script.h"
#include "play/result_display.h"
#include "play/touch_detect.h"
#include "progress/arcade_scoring.h"
#include "screens/level_labels.h"
#include "screens/scene_kit.h"
#include "screens/scenes.h"

namespace screens {

using namespace kit;

namespace {

constexpr platform::Rect kPatternRect{40, 200, 640, 150};
constexpr platform::Rect kTimerRect{500, 40, 180, 90};

// "Level 7" in the top left corner.
template <class LevelLabel>
void addLevelNumber(platform::Scene& scene) {
  addLabel(scene, "LevelCaption", {40, 50, 140, 70}, "Level", 40).align = platform::Align::Left;
  auto& number = scene.add("LevelNumber");
  number.makeLabel({180, 50, 120, 70}).align = platform::Align::Left;
  number.add<LevelLabel>();
}

platform::Label& addPattern(platform::Scene& scene) {
  return addLabel(scene, "Pattern", kPatternRect, "", 84);
}

}  // namespace

void buildClassicQuestion(platform::Scene& scene) {
  addCameraAndMusic(scene);
  // The pattern is made before the dots take it as their answer.
  addPattern(scene);
  scene.objects().back()->add<PatternGameNumberGenerator::Program>();
  auto& timer = scene.add("Timer");
  timer.add<clock_counter::CountdownScript>().uiText = &timer.makeLabel(kTimerRect, "");
  addBoard<detect_touch::Touch_detect>(scene, kBoard3x3);
  addBehaviour<display_Result::Result_display>(scene, "Sequencer");
  addTrail(scene, kBoard3x3);
  addLevelNumber<display_level_number>(scene);
}

void buildAdvancedQuestion(platform::Scene& scene) {
  addCameraAndMusic(scene);
  auto& pattern = addPattern(scene);
  pattern.size = 64;  // up to nine numbers of two digits
  scene.objects().back()->add<PatternNumberGenerator4x::Programx>().number = &pattern;
  auto& timer = scene.add("Timer");
  timer.add<clock_counter::CountdownScript>().uiText = &timer.makeLabel(kTimerRect, "");
  addBoard<detectTouchx::Touch_detectX>(scene, kBoard4x4);
  addBehaviour<resultDisplayX::Result_displayX>(scene, "Sequencer");
  addTrail(scene, kBoard4x4);
  addLevelNumber<Display_level_numberX>(scene);
}

void buildArcadeQuestion(platform::Scene& scene) {
  addCameraAndMusic(scene);
  addPattern(scene);
  scene.objects().back()->add<arcadePatternNumberGenerator::Arcade_Program>();
  auto& timer = scene.add("Timer");
  timer.makeLabel(kTimerRect, "60.00");
  timer.add<arcadecountdown::Arcade_Countdown_Script>();
  addBoard<arcadedetecttouch::Arcade_Touch_Detect>(scene, kBoard3x3);
  addBehaviour<Arcade_Result_Display>(scene, "Sequencer");
  addTrail(scene, kBoard3x3);
  auto& score = scene.add("Score");
  score.makeLabel({40, 50, 220, 70}, "0").align = platform::Align::Left;
  score.add<arcade_current_Score>();
  auto& best = scene.add("HighScore");
  best.makeLabel({40, 120, 300, 50}, "").size = 30;
  best.add<arcade_High_Score>();
}

}  // namespace screens
