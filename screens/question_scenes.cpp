// The question screens: the pattern, the countdown, the board of dots and the trail.
#include "core/arcade_program.h"
#include "core/program.h"
#include "core/programx.h"
#include "play/countdown_script.h"
#include "play/question_cues.h"
#include "play/result_display.h"
#include "play/touch_detect.h"
#include "progress/arcade_scoring.h"
#include "screens/kit_screen.h"
#include "screens/level_labels.h"
#include "screens/scenes.h"

namespace screens {

using namespace kit;
using platform::Align;

namespace {

// The pattern, told as it shows and as it hides; the screen's rightAnswers, the count of right
// answers the play keeps, by which the question's end is told right or wrong.
constexpr Part pattern(AddComponent program) {
  return with(label("Pattern", {40, 200, 640, 150}, "", 84, Align::Centre, kPattern), program);
}

// The time left, told at its tens and in its last seconds, at the top right; the top left corner
// is the back button's.
constexpr Part timer(platform::Rect rect, const char* text, Align align, AddComponent countdown) {
  return with(label("Timer", rect, text, 48, align, kCountdown), countdown);
}

// The answer's outcome in words, between the pattern and the board, where it covers neither the
// next question's pattern nor its dots. After the dots and before the sequencer.
constexpr Part outcome(AddComponent cues) {
  return with(label("Outcome", {110, 378, 500, 92}, "", 44, Align::Centre, kOutcome), cues);
}

constexpr Part kBoard{.kind = PartKind::Board, .name = "Board"};
constexpr Part kTrail{.kind = PartKind::Trail, .name = "Trail"};

void classicCountdown(platform::Scene& /*scene*/, platform::Object& timer) {
  timer.add<clock_counter::CountdownScript>().uiText = timer.label();
}

void advancedProgram(platform::Scene& /*scene*/, platform::Object& pattern) {
  platform::Label* label = pattern.label();
  label->size = 64;  // up to nine numbers of two digits
  pattern.add<PatternNumberGenerator4x::Programx>().number = label;
}

// The classic and advanced questions, their own components numbered: the pattern's program, the
// outcome's cues, the sequencer, the level number. "Level 7" beside the back button's corner.
constexpr Part kLevelQuestionParts[] = {
    withSlot(pattern(nullptr), 0),
    timer({500, 36, 180, 90}, "", Align::Centre, classicCountdown),
    kBoard,
    withSlot(outcome(nullptr), 1),
    withSlot(behaviour("Sequencer", nullptr), 2),
    kTrail,
    label("LevelCaption", {150, 46, 130, 80}, "Level", 40, Align::Left),
    withSlot(label("LevelNumber", {282, 46, 120, 80}, "", 48, Align::Left, kHeading), 3),
};
constexpr Said kLevelArrival[] = {{"LevelNumber", "Level "}};
constexpr Said kAdvancedArrival[] = {{"LevelNumber", "Level "}, {"", "4 by 4 board"}};
constexpr ReadAs kLevelNames[] = {together("LevelCaption", "LevelNumber")};

constexpr Screen classicQuestion(bool letters) {
  return {
      .parts = kLevelQuestionParts,
      .arrival = kLevelArrival,
      .names = kLevelNames,
      .slots = {addComponent<PatternGameNumberGenerator::Program>,
                addComponent<play::QuestionCues<play::ClassicPlay>>,
                addComponent<display_Result::Result_display>, addComponent<display_level_number>},
      .board = &kBoard3x3,
      .dots = addDot<detect_touch::Touch_detect>,
      .letters = letters,
      .rightAnswers = &statistics::statistics_setterState::correctAnswerCount};
}

// A small caption over one of the arcade's numbers.
constexpr Part caption(const char* name, platform::Rect over, const char* text) {
  return label(name, {over.x, over.y - 40, over.w, 40}, text, 28, Align::Left, kCaption);
}

// Three numbers in a row beside the back button's corner, each under its caption.
constexpr platform::Rect kScoreRect{150, 70, 170, 70}, kBestRect{330, 70, 160, 70},
    kArcadeTimerRect{500, 70, 180, 70};

constexpr Part kArcadeParts[] = {
    pattern(addComponent<arcadePatternNumberGenerator::Arcade_Program>),
    timer(kArcadeTimerRect, "60.00", Align::Left,
          addComponent<arcadecountdown::Arcade_Countdown_Script>),
    kBoard,
    outcome(addComponent<play::QuestionCues<play::ArcadePlay>>),
    behaviour("Sequencer", addComponent<Arcade_Result_Display>),
    kTrail,
    with(label("Score", kScoreRect, "0", 48, Align::Left, kHeading),
         addComponent<arcade_current_Score>),
    with(label("HighScore", kBestRect, "", 40, Align::Left), addComponent<arcade_High_Score>),
    caption("ScoreCaption", kScoreRect, "Score"),
    caption("BestCaption", kBestRect, "Best"),
    caption("TimeCaption", kArcadeTimerRect, "Time"),
};
// The run's next pattern is the same screen again: only the score is told anew.
constexpr Said kArcadeArrival[] = {{"", "Arcade run"}, {"Score", "score ", "", true}};
// Read as "Score 100" (the screen's heading) and "Best 300"; the time says it is the time.
constexpr ReadAs kArcadeNames[] = {
    together("ScoreCaption", "Score"), together("BestCaption", "HighScore"), {"TimeCaption"}};

}  // namespace

constexpr Screen kClassicQuestionScreen = classicQuestion(false);
constexpr Screen kLetterQuestionScreen = classicQuestion(true);

constexpr Screen kAdvancedQuestionScreen{
    .parts = kLevelQuestionParts,
    .arrival = kAdvancedArrival,
    .names = kLevelNames,
    .slots = {advancedProgram, addComponent<play::QuestionCues<play::AdvancedPlay>>,
              addComponent<resultDisplayX::Result_displayX>, addComponent<Display_level_numberX>},
    .board = &kBoard4x4,
    .dots = addDot<detectTouchx::Touch_detectX>,
    .rightAnswers = &statisticsx::statistics_Setter_4xState::correctAnswerCount};

// Told every ten seconds and in each of the run's last five.
constexpr Screen kArcadeQuestionScreen{
    .parts = kArcadeParts,
    .arrival = kArcadeArrival,
    .names = kArcadeNames,
    .board = &kBoard3x3,
    .dots = addDot<arcadedetecttouch::Arcade_Touch_Detect>,
    .rightAnswers = &arcadestatistics::Arcaade_Statistics_SetterState::correctAnswerCount,
    .countdownLastSeconds = 5};

}  // namespace screens
