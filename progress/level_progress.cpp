// Choosing a level, and keeping the best medal of a level once it has been played.
#include "progress/level_progress.h"

#include <string>

#include "core/chapter.h"
#include "core/rules.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/joined.h"
#include "progress/best_result.h"

namespace {

// A medal is 1 to 3 right answers (all the questions of a level); a level without a right answer
// earns nothing to keep, and a level number outside the chapter would make a key no level choice
// screen ever reads.
void completeLevel(const char* owner, int level, int rightAnswers,
                   std::string (*progressKey)(int)) {
  if (level < 1 || level > core::kLevelsPerChapter) {
    platform::log(platform::joined(owner, ".CompleteLevel: level ", platform::wholeDigits(level),
                                   " is no level of a chapter; no medal is kept"));
    return;
  }
  if (rightAnswers < 1 || rightAnswers > core::kQuestionsPerLevel) {
    platform::log(platform::joined(owner, ".CompleteLevel: ", platform::wholeDigits(rightAnswers),
                                   " right answers earn no medal; nothing is kept"));
    return;
  }
  progress::keepBest(progressKey(level), rightAnswers, progress::kMostMedal);
}

}  // namespace

namespace level_Progress {

void LevelProgress::SelectLevel(int level) {
  selectedLevel = level;
}

void LevelProgress::CompleteLevel() {
  completeLevel("LevelProgress", selectedLevel,
                statistics::statistics_setterState::correctAnswerCount, core::classicProgressKey);
}

}  // namespace level_Progress

namespace levelProgressX {

void levelProgressX::SelectLevel(int level) {
  selectedLevel = level;
}

void levelProgressX::CompleteLevel() {
  completeLevel("levelProgressX", selectedLevel,
                statisticsx::statistics_Setter_4xState::correctAnswerCount,
                core::advancedProgressKey);
}

}  // namespace levelProgressX
