// What sets classic, advanced and arcade question play apart: whose answer flags and pattern, which
// countdown, and where a question moves on to. The dots and the sequencers are written once over
// these.
#pragma once

#include "core/chapter.h"
#include "core/game_state.h"
#include "core/level_reset.h"
#include "core/rules.h"
#include "core/scene_names.h"
#include "platform/engine.h"
#include "platform/types.h"

namespace play {

struct ScreenChange {
  const char* scene;
  float speed;
};

// True when the fader took the request.
inline bool fadeTo(ScreenChange change) {
  return platform::fade(change.scene, platform::kBlack, change.speed);
}

struct ClassicPlay {
  using Answer = detect_touch::Touch_detectState;
  using Questions = display_Result::Result_displayState;
  using RightAnswers = statistics::statistics_setterState;
  static constexpr const char* kDotName = "Touch_detect";
  static constexpr bool kCreationClearsTouch = false;
  static constexpr bool kWrongDotReported = true;  // logged, vibrated, touch flag cleared
  static constexpr bool kDotsJudgeExpiry = true;

  static auto& pattern() { return PatternGameNumberGenerator::ProgramState::finalArray; }
  static auto& countdownRuns() { return clock_counter::CountdownScriptState::canCount; }
  // Once a question has ended: the next question of the chapter, or the result after the third.
  // The question presentation has already counted the question in play.
  static ScreenChange afterQuestion() {
    if (Questions::questionCount > core::kQuestionsPerLevel)
      return {core::scene::kResult, core::kResultOrChoiceFadeSpeed};
    return {core::classicChapter().questionScreen, core::kQuestionFadeSpeed};
  }
  static ScreenChange afterLift() { return afterQuestion(); }
  // Leaving a level by the back key: the level put back to its start, the chapter's level choice
  // screen, and the chapter's marker.
  static void resetLevel() { core::resetClassicLevel(); }
  static const char* levelChoiceScreen() { return core::classicChapter().levelChoiceScreen; }
  static void clearMarker() { core::clearClassicChapterMarker(); }
};

struct AdvancedPlay {
  using Answer = detectTouchx::Touch_detectXState;
  using Questions = resultDisplayX::Result_displayXState;
  using RightAnswers = statisticsx::statistics_Setter_4xState;
  static constexpr const char* kDotName = "Touch_detectX";
  static constexpr bool kCreationClearsTouch = false;
  static constexpr bool kWrongDotReported = true;
  static constexpr bool kDotsJudgeExpiry = true;

  static auto& pattern() { return PatternNumberGenerator4x::ProgramxState::finalArray; }
  static auto& countdownRuns() { return clock_counter::CountdownScriptState::canCount; }
  static ScreenChange afterQuestion() {
    if (Questions::questionCount > core::kQuestionsPerLevel)
      return {core::scene::kAdvancedResult, core::kResultOrChoiceFadeSpeed};
    return {core::scene::kAdvancedQuestion, core::kQuestionFadeSpeed};
  }
  static ScreenChange afterLift() { return afterQuestion(); }
  static void resetLevel() { core::resetAdvancedLevel(); }
  static const char* levelChoiceScreen() { return core::advancedLevelChoiceScreen(); }
  static void clearMarker() { core::clearAdvancedChapterMarker(); }
};

// The arcade has no levels: its sequencer and its back key are its own (Arcade_Result_Display,
// Arcade_Countdown_Script), so only the dots read this.
struct ArcadePlay {
  using Answer = arcadedetecttouch::Arcade_Touch_DetectState;
  static constexpr const char* kDotName = "Arcade_Touch_Detect";
  // A finger still down from the previous pattern must not end the new one when it lifts.
  static constexpr bool kCreationClearsTouch = true;
  static constexpr bool kWrongDotReported = false;
  // A stopped arcade countdown is the sequencer's business: it ends the run.
  static constexpr bool kDotsJudgeExpiry = false;

  static auto& pattern() { return arcadePatternNumberGenerator::Arcade_ProgramState::finalArray; }
  static auto& countdownRuns() { return arcadecountdown::Arcade_Countdown_ScriptState::canCount; }
  // Lifting the finger in the middle of a pattern ends the run.
  static ScreenChange afterLift() {
    return {core::scene::kArcadeResult, core::kResultOrChoiceFadeSpeed};
  }
};

}  // namespace play
