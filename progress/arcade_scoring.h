// Arcade scores: 100 points a right answer, the best score of each difficulty kept on the device,
// the result screen, the high-score table and the two score labels.
#pragma once

#include <string>

#include "core/game_state.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace arcade {

// The score of the run in play.
int currentScore();
// "highScore1" (easy), "highScore2" (medium), "highScore3" (hard).
std::string highScoreKey(int difficulty);

}  // namespace arcade

namespace highScoresetting {

// The high-score table, on whatever screen shows it; the screen assigns the three labels.
class highScoreSetter final : public platform::Component, public highScoreSetterState {
 public:
  // Keeps the run's score as the best of its difficulty unless a higher one is stored.
  static void saveScore();

  void onCreate() override;

  platform::Label* easyscoreArea = nullptr;
  platform::Label* mediumscoreArea = nullptr;
  platform::Label* hardscoreArea = nullptr;
  // selectedDifficulty comes with highScoreSetterState.
};

}  // namespace highScoresetting

namespace arcadestatistics {

// On the arcade result screen ("ArcadeResult"), on the label that shows the run's score.
class Arcaade_Statistics_Setter final : public platform::Component,
                                        public Arcaade_Statistics_SetterState {
 public:
  void onCreate() override;
  void onFrame() override;

  // correctAnswerCount comes with Arcaade_Statistics_SetterState.
  platform::Label* answerCount = nullptr;
};

}  // namespace arcadestatistics

// A label showing the best score of the difficulty in play, as stored now.
class arcade_High_Score final : public platform::Component {
 public:
  void onCreate() override;
  void onFrame() override;

  platform::Label* highScoreArea = nullptr;

 private:
  // What the label shows was read for this difficulty after this many kept results.
  bool shown = false;
  int shownDifficulty = 0;
  unsigned shownRevision = 0;
};

// A label showing the score of the run in play.
class arcade_current_Score final : public platform::Component {
 public:
  void onCreate() override;
  void onFrame() override;

  platform::Label* scoreArea = nullptr;
};
