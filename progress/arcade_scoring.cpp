// Arcade scores: the run's score, the best score per difficulty, and the screens that show them.
#include "progress/arcade_scoring.h"

#include <optional>

#include "core/level_reset.h"
#include "core/rules.h"
#include "core/scene_names.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/joined.h"
#include "progress/best_result.h"

namespace {

using arcadestatistics::Arcaade_Statistics_SetterState;
using highScoresetting::highScoreSetterState;

constexpr int kPointsPerRightAnswer = 100;
constexpr int kEasy = 1, kHard = 3;

bool isDifficulty(int difficulty) {
  return difficulty >= kEasy && difficulty <= kHard;
}

// The label on the component's own object; a score label without one cannot show anything.
platform::Label* ownLabel(platform::Component& component, const char* owner) {
  platform::Label* label = component.label();
  if (!label) {
    platform::log(platform::joined(owner, " on \"", component.object().name(),
                                   "\" needs a text label on its object; no score is shown"));
  }
  return label;
}

void show(platform::Label* label, int value) {
  if (label) label->setText(platform::wholeDigits(value));
}

}  // namespace

namespace arcade {

int currentScore() {
  return kPointsPerRightAnswer * Arcaade_Statistics_SetterState::correctAnswerCount;
}

std::string highScoreKey(int difficulty) {
  return platform::numbered("highScore", difficulty);
}

}  // namespace arcade

namespace highScoresetting {

void highScoreSetter::saveScore() {
  // Without a chosen difficulty the score belongs to no table.
  if (!isDifficulty(selectedDifficulty)) {
    platform::log(platform::joined(
        "highScoreSetter.saveScore: difficulty ", platform::wholeDigits(selectedDifficulty.get()),
        " has no high score; ", platform::wholeDigits(arcade::currentScore()), " is not kept"));
    return;
  }
  progress::keepBest(arcade::highScoreKey(selectedDifficulty), arcade::currentScore(),
                     progress::kMostScore);
}

void highScoreSetter::onCreate() {
  platform::Label* areas[] = {easyscoreArea, mediumscoreArea, hardscoreArea};
  const char* names[] = {"easyscoreArea", "mediumscoreArea", "hardscoreArea"};
  for (int difficulty = kEasy; difficulty <= kHard; ++difficulty) {
    int best = progress::storedResult(arcade::highScoreKey(difficulty), progress::kMostScore);
    platform::log(platform::wholeDigits(best));
    if (platform::Label* area = areas[difficulty - 1]) {
      area->setText(platform::wholeDigits(best));
    } else {
      platform::log(platform::joined("highScoreSetter has no label ", names[difficulty - 1],
                                     "; that best score is not shown"));
    }
  }
}

}  // namespace highScoresetting

namespace arcadestatistics {

void Arcaade_Statistics_Setter::onCreate() {
  answerCount = ownLabel(*this, "Arcaade_Statistics_Setter");
  highScoresetting::highScoreSetter::saveScore();
  show(answerCount, arcade::currentScore());
  if (answerCount) {
    answerCount->feedback.markAs(platform::Feedback::Mark::Entered, platform::engine().time());
    answerCount->feedback.newBest =
        isDifficulty(highScoreSetterState::selectedDifficulty) && progress::lastKeepWasNewBest();
  }
}

// Held, the key asks every frame; the fader takes the first request and drops the rest.
void Arcaade_Statistics_Setter::onFrame() {
  if (!platform::input().backHeld()) return;
  core::resetArcadeRun();
  platform::fade(core::scene::kArcadeDifficulty, platform::kGrey, core::kHeldBackFadeSpeed);
}

}  // namespace arcadestatistics

void arcade_High_Score::onCreate() {
  highScoreArea = ownLabel(*this, "arcade_High_Score");
}

// The store is read when the screen opens and again only after the game kept a result (or while
// the store could not answer), so a frame never waits on it.
void arcade_High_Score::onFrame() {
  const int difficulty = highScoreSetterState::selectedDifficulty;
  if (shown && shownDifficulty == difficulty && shownRevision == progress::keptResults()) return;
  std::optional<int> best = 0;  // before a difficulty is chosen there is no best score to show
  if (isDifficulty(difficulty))
    best = progress::readResult(arcade::highScoreKey(difficulty), progress::kMostScore);
  show(highScoreArea,
       best ? *best
            : progress::storedResult(arcade::highScoreKey(difficulty), progress::kMostScore));
  shown = best.has_value();
  shownDifficulty = difficulty;
  shownRevision = progress::keptResults();
}

void arcade_current_Score::onCreate() {
  scoreArea = ownLabel(*this, "arcade_current_Score");
}

void arcade_current_Score::onFrame() {
  show(scoreArea, arcade::currentScore());
}
