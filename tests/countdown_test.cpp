// The countdowns: a classic question's whole seconds and its end, and the arcade run's clock with
// two decimals, carried from one pattern to the next and given up by the held back key.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "tests/game_state_names.h"
#include "tests/question_screens.h"

namespace scene = core::scene;

using testing_support::kFrame;
using testing_support::Mode;

using namespace testing_support::state;

namespace {

using ClassicAnswer = detect_touch::Touch_detectState;
using ArcadeAnswer = arcadedetecttouch::Arcade_Touch_DetectState;
using ArcadeScore = arcadestatistics::Arcaade_Statistics_SetterState;

class CountdownTest : public testing_support::QuestionTest {
 protected:
  void SetUp() override {
    // The dots step before the clock on these screens.
    engine->scenes().add(scene::kQuestion, [](platform::Scene& scene) {
      testing_support::buildQuestion(scene, Mode::Classic);
    });
    engine->scenes().add(scene::kArcadeQuestion, [](platform::Scene& scene) {
      testing_support::buildQuestion(scene, Mode::Arcade);
    });
    testing_support::addEmptyScreens(engine->scenes(), {scene::kArcadeDifficulty});
    PatternGameNumberGenerator::ProgramState::fqs = 3;
    arcadePatternNumberGenerator::Arcade_ProgramState::minsize = 3;
    arcadePatternNumberGenerator::Arcade_ProgramState::maxsize = 4;
  }

  std::string shown() { return engine->find("Clock")->label()->text(); }
  clock_counter::CountdownScript& classicClock() {
    return *engine->find("Clock")->get<clock_counter::CountdownScript>();
  }
  arcadecountdown::Arcade_Countdown_Script& arcadeClock() {
    return *engine->find("Clock")->get<arcadecountdown::Arcade_Countdown_Script>();
  }
  void frame(float seconds, bool back = false) {
    platform::InputFrame input;
    input.back = back;
    engine->frame(seconds, input);
  }
  // The finger goes down on a dot that is not in the pattern, once input is open, and stays.
  void wrongDot() {
    frames(20);
    touchDown(notIn(pattern()));
  }
};

TEST_F(CountdownTest, ClassicLabelShowsWholeSecondsAndTheEndJudgesTheAnswerWrong) {
  ClassicClock::mainTimer = 10;
  engine->load(scene::kQuestion);
  EXPECT_EQ(ClassicClock::timer, 10.0f);
  // Quarter-second frames, so every value left is exact.
  struct Check {
    int frame;
    const char* label;
  } checks[] = {
      {1, "10"}, {2, "10"},            // 9.5 left still reads 10
      {3, "9"},  {5, "9"},  {6, "8"},  // 8.5 reads 8
      {37, "1"}, {38, "0"},            // the last half second reads 0
      {40, "0"},
  };
  int ran = 0;
  for (const Check& check : checks) {
    for (; ran < check.frame; ++ran)
      frame(0.25f);
    EXPECT_EQ(shown(), check.label) << "frame " << check.frame;
  }
  // No time is left, yet until the next frame the countdown still runs and nothing is judged.
  EXPECT_EQ(ClassicClock::timer, 0.0f);
  EXPECT_TRUE(ClassicClock::canCount);
  EXPECT_FALSE(ClassicAnswer::done);

  takeLog();
  frame(0.25f);
  EXPECT_FALSE(ClassicClock::canCount);
  EXPECT_TRUE(classicClock().doOnce);
  EXPECT_EQ(shown(), "0");
  EXPECT_EQ(ClassicClock::timer, 0.0f);
  // The dots judge the answer wrong though no dot was entered, by the next frame at the latest
  // (they run before the clock on this screen).
  frame(0.25f);
  EXPECT_TRUE(ClassicAnswer::done);
  EXPECT_FALSE(ClassicAnswer::judjement);
  EXPECT_FALSE(ClassicAnswer::input_enabled);
  EXPECT_EQ(takeLog(), std::vector<std::string>{});
  EXPECT_EQ(device.takeCalls(), std::vector<std::string>{});

  frames(30);
  EXPECT_EQ(shown(), "0");
  EXPECT_FALSE(ClassicClock::canCount);
  EXPECT_TRUE(ClassicAnswer::done);
}

TEST_F(CountdownTest, NoTimeAllowedExpiresInTheFirstFrame) {
  for (float allowed : {0.0f, -2.0f}) {
    SCOPED_TRACE(allowed);
    ClassicClock::mainTimer = allowed;
    engine->load(scene::kQuestion);
    frames(1);
    EXPECT_EQ(shown(), "0");
    frames(1);  // the dots ran before the clock
    EXPECT_FALSE(ClassicClock::canCount);
    EXPECT_EQ(ClassicClock::timer, 0.0f);
    EXPECT_TRUE(ClassicAnswer::done);
    EXPECT_FALSE(ClassicAnswer::judjement);
  }
}

TEST_F(CountdownTest, AWrongDotFreezesTheClassicLabel) {
  ClassicClock::mainTimer = 30;
  engine->load(scene::kQuestion);
  frames(40);
  wrongDot();
  ASSERT_FALSE(ClassicClock::canCount);
  std::string frozen = shown();
  float left = ClassicClock::timer;
  EXPECT_EQ(frozen, "29");
  for (int i = 0; i < 150; ++i)
    frame(0.25f);  // longer than the time there was
  EXPECT_EQ(shown(), frozen);
  EXPECT_EQ(ClassicClock::timer, left);
  EXPECT_FALSE(classicClock().doOnce);
}

TEST_F(CountdownTest, ArcadeClockShowsTwoDecimalsInTheDeviceFormatAndEndsAtZero) {
  struct Case {
    const char* locale;
    const char* first;
  } cases[] = {{"en", "59.98"}, {"de", "59,98"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    ArcadeClock::curenttime = 60;
    device.setNumberFormat(platform::NumberFormat::forLocale(c.locale));
    engine->load(scene::kArcadeQuestion);
    frames(1);
    EXPECT_EQ(shown(), c.first);
    EXPECT_EQ(ArcadeClock::curenttime, 60.0f);  // the time before the frame
    for (int i = 0; i < 240; ++i)
      frame(0.25f);
    frames(1);
    EXPECT_EQ(shown(), "0.00");
    EXPECT_FALSE(ArcadeClock::canCount);
    EXPECT_TRUE(arcadeClock().doOnce);
    EXPECT_EQ(arcadeClock().timer, 0.0f);
    // The run's time keeps the last value written while it ran.
    float last = ArcadeClock::curenttime;
    EXPECT_GT(last, 0.0f);
    EXPECT_LT(last, 0.26f);
    frames(10);
    EXPECT_EQ(ArcadeClock::curenttime, last);
    EXPECT_EQ(shown(), "0.00");
    // Ending the run is the sequencer's work: the dots leave the answer alone.
    EXPECT_FALSE(ArcadeAnswer::done);
  }
}

TEST_F(CountdownTest, ArcadeRunTimeCarriesOverToTheNextPattern) {
  engine->load(scene::kArcadeQuestion);
  EXPECT_EQ(ArcadeClock::mainTimer, 60.0f);
  frames(90);
  float before = arcadeClock().timer;
  frames(1);
  EXPECT_EQ(ArcadeClock::curenttime, before);

  engine->load(scene::kArcadeQuestion);  // the next pattern of the run
  EXPECT_EQ(ArcadeClock::mainTimer, before);
  EXPECT_EQ(arcadeClock().timer, before);
  EXPECT_TRUE(ArcadeClock::canCount);
  frames(1);
  EXPECT_EQ(shown(), platform::formatFixed(before - kFrame, platform::NumberFormat{}));
  EXPECT_EQ(shown(), "58.48");
}

TEST_F(CountdownTest, HoldingTheBackKeyGivesUpTheArcadeRun) {
  for (bool stoppedEarly : {false, true}) {
    SCOPED_TRACE(stoppedEarly ? "after a wrong dot" : "while the clock runs");
    ArcadeClock::curenttime = 30;
    engine->load(scene::kArcadeQuestion);
    frames(10);
    if (stoppedEarly) wrongDot();
    std::string before = shown();
    ArcadeScore::correctAnswerCount = 4;  // the run's right answers so far

    frame(kFrame, true);
    EXPECT_EQ(ArcadeScore::correctAnswerCount, 0);
    EXPECT_FALSE(ArcadeAnswer::done);
    EXPECT_TRUE(ArcadeAnswer::judjement);
    EXPECT_EQ(ArcadeClock::curenttime, 60.0f);
    EXPECT_EQ(engine->fader().colour(), platform::kBlack);
    EXPECT_EQ(std::lround(engine->fader().opacity() / kFrame), 20);
    if (stoppedEarly) {
      // The clock does not resume; its label stays.
      EXPECT_FALSE(ArcadeClock::canCount);
      EXPECT_EQ(arcadeClock().timer, 60.0f);
      EXPECT_EQ(shown(), before);
    } else {
      EXPECT_TRUE(ArcadeClock::canCount);
      EXPECT_EQ(shown(), "59.98");
    }

    // Held on, the resets repeat in every frame.
    ArcadeScore::correctAnswerCount = 1;
    frame(kFrame, true);
    EXPECT_EQ(ArcadeScore::correctAnswerCount, 0);
    EXPECT_EQ(ArcadeClock::curenttime, 60.0f);
    frames(1);
    EXPECT_EQ(engine->sceneName(), scene::kArcadeDifficulty);
  }
}

}  // namespace
