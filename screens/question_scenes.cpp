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
  auto& label = number.makeLabel({282, 46, 120, 80});
  label.align = platform::Align::Left;
  label.role = platform::Role::Heading;
  number.add<LevelLabel>();
  readTogether(scene, "LevelCaption", number.name());
  scene.description().arrival.push_back({number.name(), "Level "});
}

// A small caption over one of the arcade's numbers.
void addCaption(platform::Scene& scene, const std::string& name, platform::Rect over,
                const std::string& text) {
  auto& caption = addLabel(scene, name, {over.x, over.y - 40, over.w, 40}, text, 28);
  caption.align = platform::Align::Left;
  caption.colour = {0.78f, 0.83f, 0.96f, 1};
}

// The pattern, told as it shows and as it hides, and the count of right answers the play keeps,
// by which the question's end is told right or wrong.
platform::Label& addPattern(platform::Scene& scene, const platform::Field<int>& rightAnswers) {
  scene.description().pattern = "Pattern";
  scene.description().rightAnswers = &rightAnswers;
  return addLabel(scene, "Pattern", kPatternRect, "", 84);
}

// The time left, told at its tens and in its last seconds.
platform::Object& addTimer(platform::Scene& scene) {
  scene.description().countdown = "Timer";
  return scene.add("Timer");
}

// The answer's outcome in words, between the pattern and the board, where it covers neither the
// next question's pattern nor its dots. After the dots and before the sequencer.
template <class Mode>
void addOutcome(platform::Scene& scene) {
  scene.description().outcome = "Outcome";
  addLabel(scene, "Outcome", {110, 378, 500, 92}, "", 44);
  scene.objects().back()->add<play::QuestionCues<Mode>>();
}

}  // namespace

void buildClassicQuestion(platform::Scene& scene, bool letters) {
  addCameraAndMusic(scene);
  // The pattern is made before the dots take it as their answer.
  addPattern(scene, statistics::statistics_setterState::correctAnswerCount);
  scene.objects().back()->add<PatternGameNumberGenerator::Program>();
  auto& timer = addTimer(scene);
  timer.add<clock_counter::CountdownScript>().uiText = &timer.makeLabel(kTimerRect, "");
  addBoard<detect_touch::Touch_detect>(scene, kBoard3x3, letters);
  addOutcome<play::ClassicPlay>(scene);
  addBehaviour<display_Result::Result_display>(scene, "Sequencer");
  addTrail(scene, kBoard3x3);
  addLevelNumber<display_level_number>(scene);
}

void buildAdvancedQuestion(platform::Scene& scene) {
  addCameraAndMusic(scene);
  auto& pattern = addPattern(scene, statisticsx::statistics_Setter_4xState::correctAnswerCount);
  pattern.size = 64;  // up to nine numbers of two digits
  scene.objects().back()->add<PatternNumberGenerator4x::Programx>().number = &pattern;
  auto& timer = addTimer(scene);
  timer.add<clock_counter::CountdownScript>().uiText = &timer.makeLabel(kTimerRect, "");
  addBoard<detectTouchx::Touch_detectX>(scene, kBoard4x4);
  addOutcome<play::AdvancedPlay>(scene);
  addBehaviour<resultDisplayX::Result_displayX>(scene, "Sequencer");
  addTrail(scene, kBoard4x4);
  addLevelNumber<Display_level_numberX>(scene);
  scene.description().arrival.push_back({"", "4 by 4 board"});
}

void buildArcadeQuestion(platform::Scene& scene) {
  addCameraAndMusic(scene);
  addPattern(scene, arcadestatistics::Arcaade_Statistics_SetterState::correctAnswerCount);
  scene.objects().back()->add<arcadePatternNumberGenerator::Arcade_Program>();
  auto& timer = addTimer(scene);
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
  // Read as "Score 100" (the screen's heading) and "Best 300"; the time says it is the time.
  readTogether(scene, "ScoreCaption", score.name());
  score.widget()->role = platform::Role::Heading;
  readTogether(scene, "BestCaption", best.name());
  scene.description().names.push_back({"TimeCaption", {}});
  // Told every ten seconds and in each of the run's last five.
  scene.description().countdownLastSeconds = 5;
  // The run's next pattern is the same screen again: only the score is told anew.
  scene.description().arrival = {{"", "Arcade run"}, {score.name(), "score ", "", true}};
}

}  // namespace screens
