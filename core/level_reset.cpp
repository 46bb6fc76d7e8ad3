// The level resets of the three modes, each over its own game state.
#include "core/level_reset.h"

#include "core/game_state.h"
#include "core/rules.h"

namespace core {
namespace {

// The classic level and its advanced twin reset the same four fields of their own.
template <class Questions, class RightAnswers, class Answer>
void resetLevel() {
  Questions::questionCount = 1;
  RightAnswers::correctAnswerCount = 0;
  Answer::judjement = true;
  Answer::done = false;
}

}  // namespace

void resetClassicLevel() {
  resetLevel<display_Result::Result_displayState, statistics::statistics_setterState,
             detect_touch::Touch_detectState>();
}

void resetAdvancedLevel() {
  resetLevel<resultDisplayX::Result_displayXState, statisticsx::statistics_Setter_4xState,
             detectTouchx::Touch_detectXState>();
}

void resetArcadeRun() {
  arcadestatistics::Arcaade_Statistics_SetterState::correctAnswerCount = 0;
  arcadedetecttouch::Arcade_Touch_DetectState::input_enabled = false;
  arcadedetecttouch::Arcade_Touch_DetectState::judjement = true;
  arcadedetecttouch::Arcade_Touch_DetectState::done = false;
  arcadecountdown::Arcade_Countdown_ScriptState::curenttime = kArcadeRunSeconds;
}

}  // namespace core
