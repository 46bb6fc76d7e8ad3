// Arcade difficulties: each one is a range of pattern lengths and the number the high scores are
// kept under.
#include "levels/arcade_difficulty.h"

#include <string_view>

#include "core/game_state.h"
#include "core/level_reset.h"
#include "core/rules.h"
#include "core/scene_names.h"
#include "levels/level_buttons.h"
#include "platform/engine.h"
#include "platform/types.h"

namespace {

using arcadePatternNumberGenerator::Arcade_ProgramState;
using highScoresetting::highScoreSetterState;

struct Difficulty {
  std::string_view button;
  int selectedDifficulty;
  int minsize, maxsize;
};

constexpr Difficulty kDifficulties[] = {
    {"easy", 1, 3, 5},
    {"medium", 2, 5, 8},
    {"hard", 3, 8, 10},
};

}  // namespace

void Arcade_difficulty_time_Setter::onCreate() {
  lvlbtn = levels::listenToOwnButton(*this, "Arcade_difficulty_time_Setter", [this] {
    for (const Difficulty& difficulty : kDifficulties) {
      if (lvlbtn->objectName() != difficulty.button) continue;
      highScoreSetterState::selectedDifficulty = difficulty.selectedDifficulty;
      Arcade_ProgramState::minsize = difficulty.minsize;
      Arcade_ProgramState::maxsize = difficulty.maxsize;
      platform::fade(core::scene::kArcadeQuestion, platform::kGrey, core::kQuestionFadeSpeed);
      return;
    }
  });
}

void Arcade_difficulty_time_Setter::onFrame() {
  if (!platform::input().backHeld()) return;
  // A run left half way must not carry its score, its locked input or its clock into the next
  // one. The difficulty and its lengths stay: the next button pressed sets them anyway.
  core::resetArcadeRun();
  platform::fade(core::scene::kHomeFromArcade, platform::kGrey, core::kHeldBackFadeSpeed);
}
