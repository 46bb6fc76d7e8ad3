// The question screens: the pattern, the countdown, the board of dots and the trail.
#include "core/arcade_program.h"
#include "core/program.h"
#include "core/programx.h"
#include "play/countdown_script.h"
#include "play/question_cues.h"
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
// The time left at the top right, its bar under it; the top left corner is the back button's.
constexpr platform::Rect kTimerRect{500, 36, 180, 90};
constexpr platform::Rect kArcadeTimerRect{500, 70, 180, 70};

// "Level 7" beside the back button's corner.
template <class LevelLabel>
void addLevelNumber(platform::Scene& scene) {
  addLabel(scene, "LevelCaption", {150, 46, 130, 80}, "Level", 40).align = platform::Align::Left;
  auto& number = scene.add("LevelNumber");
  number.makeLabel({282, 46, 120, 80}).align = platform::Align::Left;
  number.add<LevelLabel>();
}

// A small caption over one of the arcade's numbers.
void addCaption(platform::Scene& scene, const std::string& name, platform::Rect over,
                const std::string& text) {
  auto& caption = addLabel(scene, name, {over.x, over.y - 40, over.w, 40}, text, 28);
  caption.align = platform::Align::Left;
  caption.colour = {0.78f, 0.83f, 0.96f, 1};
}

platform::Label& addPattern(platform::Scene& scene) {
  return addLabel(scene, "Pattern", kPatternRect, "", 84);
}

// The answer's outcome in words, between the pattern and the board, where it covers neither the
// next question's pattern nor its dots. After the dots and before the sequencer.
template <class Mode>
void addOutcome(platform::Scene& scene) {
  addLabel(scene, "Outcome", {110, 378, 500, 92}, "", 44);
  scene.objects().back()->add<play::QuestionCues<Mode>>();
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
  addOutcome<play::ClassicPlay>(scene);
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
  addOutcome<play::AdvancedPlay>(scene);
  addBehaviour<resultDisplayX::Result_displayX>(scene, "Sequencer");
  addTrail(scene, kBoard4x4);
  addLevelNumber<Display_level_numberX>(scene);
}

void buildArcadeQuestion(platform::Scene& scene) {
  addCameraAndMusic(scene);
  addPattern(scene);
  scene.objects().back()->add<arcadePatternNumberGenerator::Arcade_Program>();
  auto& timer = scene.add("Timer");
  timer.makeLabel(kArcadeTimerRect, "60.00").align = platform::Align::Left;
  timer.add<arcadecountdown::Arcade_Countdown_Script>();
  addBoard<arcadedetecttouch::Arcade_Touch_Detect>(scene, kBoard3x3);
  addOutcome<play::ArcadePlay>(scene);
  addBehaviour<Arcade_Result_Display>(scene, "Sequencer");
  addTrail(scene, kBoard3x3);
  // Three numbers in a row beside the back button's corner, each under its caption.
  constexpr platform::Rect kScoreRect{150, 70, 170, 70}, kBestRect{330, 70, 160, 70};
  auto& score = scene.add("Score");
  score.makeLabel(kScoreRect, "0").align = platform::Align::Left;
  score.add<arcade_current_Score>();
  auto& best = scene.add("HighScore");
  auto& bestLabel = best.makeLabel(kBestRect, "");
  bestLabel.align = platform::Align::Left;
  bestLabel.size = 40;
  best.add<arcade_High_Score>();
  addCaption(scene, "ScoreCaption", kScoreRect, "Score");
  addCaption(scene, "BestCaption", kBestRect, "Best");
  addCaption(scene, "TimeCaption", kArcadeTimerRect, "Time");
}

}  // namespace screens
