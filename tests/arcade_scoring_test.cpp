// Arcade scores: the result screen keeps the best score of each difficulty, the high-score table
// and the score labels show them, and the back key returns to the difficulty choice.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/scene_names.h"
#include "progress/arcade_scoring.h"
#include "progress/best_result.h"
#include "tests/game_state_names.h"
#include "tests/recording_store.h"

namespace scene = core::scene;

using testing_support::backKey;
using testing_support::kFrame;

using namespace testing_support::state;

namespace {

using ArcadeScore = arcadestatistics::Arcaade_Statistics_SetterState;
using Difficulty = highScoresetting::highScoreSetterState;
using ArcadeTouch = arcadedetecttouch::Arcade_Touch_DetectState;

class ArcadeScoringTest : public testing_support::RecordingEngineTest {
 protected:
  void SetUp() override {
    engine->scenes().add(scene::kArcadeResult, [](platform::Scene& scene) {
      auto& score = scene.add("Score");
      score.makeLabel({100, 300, 500, 120});
      score.add<arcadestatistics::Arcaade_Statistics_Setter>();
    });
    // The difficulty choice carries the high-score table here.
    engine->scenes().add(scene::kArcadeDifficulty, [](platform::Scene& scene) {
      platform::Label& easy = scene.add("easyScore").makeLabel({100, 100, 500, 100});
      platform::Label& medium = scene.add("mediumScore").makeLabel({100, 250, 500, 100});
      platform::Label& hard = scene.add("hardScore").makeLabel({100, 400, 500, 100});
      auto& table = scene.add("HighScores").add<highScoresetting::highScoreSetter>();
      table.easyscoreArea = &easy;
      table.mediumscoreArea = &medium;
      table.hardscoreArea = &hard;
    });
    engine->scenes().add(scene::kArcadeQuestion, [](platform::Scene& scene) {
      auto& current = scene.add("CurrentScore");
      current.makeLabel({100, 100, 500, 100});
      current.add<arcade_current_Score>();
      auto& best = scene.add("BestScore");
      best.makeLabel({100, 250, 500, 100});
      best.add<arcade_High_Score>();
    });
  }

  void finishRun(int difficulty, int rightAnswers) {
    Difficulty::selectedDifficulty = difficulty;
    ArcadeScore::correctAnswerCount = rightAnswers;
    ASSERT_TRUE(engine->load(scene::kArcadeResult));
  }

  std::vector<int> highScores() {
    return {store.get("highScore1"), store.get("highScore2"), store.get("highScore3")};
  }
};

TEST_F(ArcadeScoringTest, ResultScreenShowsTheRunAndKeepsTheBestOfItsDifficulty) {
  using Write = std::pair<std::string, int>;
  struct Run {
    int difficulty, rightAnswers;
    const char* shown;
    std::vector<int> best;
    std::optional<Write> written;
  } runs[] = {
      {1, 7, "700", {700, 0, 0}, Write{"highScore1", 700}},
      {1, 5, "500", {700, 0, 0}, std::nullopt},
      {1, 9, "900", {900, 0, 0}, Write{"highScore1", 900}},
      {1, 9, "900", {900, 0, 0}, Write{"highScore1", 900}},  // an equal score is written again
      {3, 12, "1200", {900, 0, 1200}, Write{"highScore3", 1200}},
      {3, 2, "200", {900, 0, 1200}, std::nullopt},
      {2, 0, "0", {900, 0, 1200}, Write{"highScore2", 0}},  // a first run writes even 0
      {1, 0, "0", {900, 0, 1200}, std::nullopt},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(std::to_string(run.difficulty) + ": " + run.shown);
    recording.writes.clear();
    finishRun(run.difficulty, run.rightAnswers);
    EXPECT_EQ(text("Score"), run.shown);
    EXPECT_EQ(highScores(), run.best);
    std::vector<Write> expected;
    if (run.written) expected.push_back(*run.written);
    EXPECT_EQ(recording.writes, expected);
  }
}

TEST_F(ArcadeScoringTest, RunWithoutDifficultyKeepsNoScoreAndSaysSo) {
  takeLog();
  finishRun(0, 4);
  EXPECT_EQ(text("Score"), "400");
  EXPECT_TRUE(recording.writes.empty());
  EXPECT_EQ(takeLog().size(), 1u);
}

TEST_F(ArcadeScoringTest, HighScoreTableShowsAndLogsTheThreeBestScores) {
  takeLog();
  ASSERT_TRUE(engine->load(scene::kArcadeDifficulty));
  EXPECT_EQ(text("easyScore"), "0");
  EXPECT_EQ(text("mediumScore"), "0");
  EXPECT_EQ(text("hardScore"), "0");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"0", "0", "0"}));

  store.set("highScore1", 700);
  store.set("highScore3", 1500);
  // Filled once per visit: the next visit shows the new values.
  frames(1);
  EXPECT_EQ(text("easyScore"), "0");
  ASSERT_TRUE(engine->load(scene::kArcadeDifficulty));
  EXPECT_EQ(text("easyScore"), "700");
  EXPECT_EQ(text("mediumScore"), "0");
  EXPECT_EQ(text("hardScore"), "1500");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"700", "0", "1500"}));
}

TEST_F(ArcadeScoringTest, ScoreLabelsFollowTheRunAndEachKeptBestWithoutReadingEveryFrame) {
  store.set("highScore1", 300);
  store.set("highScore2", 800);
  Difficulty::selectedDifficulty = 2;
  ArcadeScore::correctAnswerCount = 3;
  ASSERT_TRUE(engine->load(scene::kArcadeQuestion));
  frames(1);
  EXPECT_EQ(text("CurrentScore"), "300");
  EXPECT_EQ(text("BestScore"), "800");
  const int readsOnOpening = recording.reads;
  frames(60);
  EXPECT_EQ(recording.reads, readsOnOpening) << "a frame never waits on the store";

  ArcadeScore::correctAnswerCount = 9;
  highScoresetting::highScoreSetter::saveScore();
  frames(1);
  EXPECT_EQ(text("CurrentScore"), "900");
  EXPECT_EQ(text("BestScore"), "900");
  Difficulty::selectedDifficulty = 1;
  frames(1);
  EXPECT_EQ(text("BestScore"), "300");
}

// A damaged or edited file may hold any integer: a negative score, or one no run can reach,
// is none, so it shows as 0 and the next run replaces it.
TEST_F(ArcadeScoringTest, ScoresNoRunCanMakeReadAsNoneAndGiveWay) {
  for (int stored : {-5, 2147483647, progress::kMostScore + 1}) {
    SCOPED_TRACE(stored);
    store.set("highScore1", stored);
    ASSERT_TRUE(engine->load(scene::kArcadeDifficulty));
    EXPECT_EQ(text("easyScore"), "0");
    finishRun(1, 2);
    EXPECT_EQ(store.get("highScore1"), 200);
  }
  store.set("highScore1", progress::kMostScore);
  finishRun(1, 2);
  EXPECT_EQ(store.get("highScore1"), progress::kMostScore) << "the highest score a run can make";
}

TEST_F(ArcadeScoringTest, BackKeyHeldOnTheResultScreenEndsTheRunForTheDifficultyChoice) {
  finishRun(2, 6);
  ArcadeTouch::input_enabled = true;
  ArcadeTouch::judjement = false;
  ArcadeTouch::done = true;
  ArcadeClock::curenttime = 12.5f;
  frames(1, backKey());
  EXPECT_EQ(ArcadeScore::correctAnswerCount.get(), 0);
  EXPECT_FALSE(ArcadeTouch::input_enabled.get());
  EXPECT_TRUE(ArcadeTouch::judjement.get());
  EXPECT_FALSE(ArcadeTouch::done.get());
  EXPECT_EQ(ArcadeClock::curenttime.get(), 60.0f);
  EXPECT_EQ(Difficulty::selectedDifficulty.get(), 2);
  EXPECT_EQ(engine->fader().phase(), platform::Fader::Phase::Out);
  EXPECT_EQ(engine->fader().colour(), platform::kGrey);
  EXPECT_NEAR(engine->fader().opacity(), 20 * kFrame, 1e-4);
  // Held on, the key asks again every frame; the fade under way drops those requests.
  for (int i = 0; i < 10 && engine->sceneName() == scene::kArcadeResult; ++i)
    frames(1, backKey());
  EXPECT_EQ(engine->sceneName(), scene::kArcadeDifficulty);
  EXPECT_EQ(text("mediumScore"), "600");
}

}  // namespace
