// Advanced levels: one row per level with the longest question and the countdown, the same in both
// sub-chapters.
#include "levels/advanced_levels.h"

#include <array>
#include <cstdint>

#include "core/game_state.h"
#include "core/rules.h"
#include "levels/level_buttons.h"
#include "progress/level_progress.h"

namespace {

using clock_counter::CountdownScriptState;
using PatternNumberGenerator4x::ProgramxState;
using Progress = levelProgressX::levelProgressX;

// The three questions of a level always run tqs - 2, tqs - 1, tqs dots, so one length per row is
// enough. The first levels give extra time to get used to the bigger board.
struct AdvancedLevel {
  std::uint8_t tqs;
  std::uint8_t countdown;
};

constexpr std::array<AdvancedLevel, core::kLevelsPerChapter> kAdvancedLevels{{
    {5, 15},  // level 1
    {5, 10},  // level 2
    {5, 8},   // level 3
    {5, 8},   // level 4
    {5, 8},   // level 5
    {6, 8},   // level 6
    {6, 8},   // level 7
    {6, 8},   // level 8
    {6, 8},   // level 9
    {7, 8},   // level 10
    {7, 8},   // level 11
    {7, 8},   // level 12
    {7, 8},   // level 13
    {8, 8},   // level 14
    {8, 8},   // level 15
    {8, 8},   // level 16
    {8, 8},   // level 17
    {9, 8},   // level 18
    {9, 6},   // level 19
    {9, 5},   // level 20
}};

// The blinking sub-chapter changes how a pattern is shown, not how long it is, so no marker is
// read; and with nothing to hide later, the classic disappearTime is left alone.
void applyAdvancedLevel(int level) {
  const AdvancedLevel& row = kAdvancedLevels[level - 1];
  CountdownScriptState::mainTimer = static_cast<float>(row.countdown);
  ProgramxState::fqs = row.tqs - 2;
  ProgramxState::sqs = row.tqs - 1;
  ProgramxState::tqs = row.tqs;
}

}  // namespace

void question_size_setterX::onCreate() {
  lvlbtn = levels::listenToOwnButton(*this, "question_size_setterX", [this] {
    int level = levels::levelOfButton(lvlbtn->objectName());
    if (level == 0) return;
    Progress::selectedLevel = level;
    applyAdvancedLevel(level);
  });
}

void nextLevelQuestionSizeSetterX::SetQuestionSize() {
  int level = Progress::selectedLevel;
  // Past the last level there is no next one; the screen keeps what it had.
  if (level < 1 || level > core::kLevelsPerChapter) return;
  Progress::SelectLevel(level);
  applyAdvancedLevel(level);
}
