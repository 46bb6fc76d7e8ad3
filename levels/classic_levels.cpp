// Classic levels: one row per level with the three question lengths and each chapter's countdown.
#include "levels/classic_levels.h"

#include <array>
#include <cstdint>

#include "core/chapter.h"
#include "core/game_state.h"
#include "core/rules.h"
#include "levels/level_buttons.h"
#include "progress/level_progress.h"

namespace {

using clock_counter::CountdownScriptState;
using level_Progress::LevelProgress;
using PatternGameNumberGenerator::ProgramState;

// Bytes, as every count here is small: the table is a quarter of its size in ints.
struct ClassicLevel {
  std::uint8_t fqs, sqs, tqs;
  // Seconds per question in chapters 1 to 4. Reading a pattern backwards (chapter 3) or as
  // letters (chapter 4) takes longer, so those columns run highest.
  std::array<std::uint8_t, 4> countdown;
};

// Each level lengthens one question by a dot, the third first, then the second, then the first.
constexpr std::array<ClassicLevel, core::kLevelsPerChapter> kClassicLevels{{
    {3, 3, 3, {5, 5, 5, 10}},  // level 1
    {3, 3, 4, {5, 5, 5, 10}},  // level 2
    {3, 4, 4, {5, 5, 5, 10}},  // level 3
    {4, 4, 4, {5, 5, 5, 10}},  // level 4
    {4, 4, 5, {5, 6, 6, 9}},   // level 5
    {4, 5, 5, {5, 6, 7, 9}},   // level 6
    {5, 5, 5, {6, 6, 7, 9}},   // level 7
    {5, 5, 6, {6, 6, 7, 9}},   // level 8
    {5, 6, 6, {6, 6, 7, 10}},  // level 9
    {6, 6, 6, {6, 7, 7, 10}},  // level 10
    {6, 6, 7, {6, 7, 8, 10}},  // level 11
    {6, 7, 7, {6, 7, 8, 10}},  // level 12
    {7, 7, 7, {6, 7, 8, 10}},  // level 13
    {7, 7, 8, {7, 7, 8, 10}},  // level 14
    {7, 8, 8, {7, 7, 8, 10}},  // level 15
    {8, 8, 8, {7, 6, 9, 12}},  // level 16
    {8, 8, 9, {6, 6, 8, 12}},  // level 17
    {8, 9, 9, {5, 5, 7, 12}},  // level 18
    {9, 9, 9, {5, 5, 6, 10}},  // level 19
    {9, 9, 9, {5, 5, 6, 10}},  // level 20: the board has only nine dots
}};

// The column is read now, not when the level screen was built, so a chapter change in between
// still gives that chapter's countdown.
void applyClassicLevel(int level) {
  const ClassicLevel& row = kClassicLevels[level - 1];
  CountdownScriptState::mainTimer =
      static_cast<float>(row.countdown[core::classicChapterInUse() - 1]);
  ProgramState::fqs = row.fqs;
  ProgramState::sqs = row.sqs;
  ProgramState::tqs = row.tqs;
  // Whole seconds, rounded down: in the memorize chapter the pattern stays up for half as many
  // seconds as the level's longest question has dots.
  const int seconds = row.tqs / 2;
  ProgramState::disappearTime = static_cast<float>(seconds);
}

}  // namespace

void question_sizeSetter::onCreate() {
  lvlbtn = levels::listenToOwnButton(*this, "question_sizeSetter", [this] {
    int level = levels::levelOfButton(lvlbtn->objectName());
    if (level == 0) return;
    LevelProgress::selectedLevel = level;
    applyClassicLevel(level);
  });
}

void nextLevelQuestionSizeSetter::SetQuestionSize() {
  int level = LevelProgress::selectedLevel;
  // Past the last level there is no next one; the screen keeps what it had.
  if (level < 1 || level > core::kLevelsPerChapter) return;
  LevelProgress::SelectLevel(level);
  applyClassicLevel(level);
}
