// Question sequencing: how a judged answer becomes a point and a move to the next question, the
// result or the level choice, in classic and advanced levels and arcade runs; and the game-over
// flag and the question-number label beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chapter.h"
#include "core/scene_names.h"
#include "play/game_script.h"
#include "tests/game_state_names.h"
#include "tests/question_screens.h"

namespace scene = core::scene;

using testing_support::kFrame;
using testing_support::Mode;

using namespace testing_support::state;

namespace {

using Questions = display_Result::Result_displayState;
using QuestionsX = resultDisplayX::Result_displayXState;
using Points = statistics::statistics_setterState;
using PointsX = statisticsx::statistics_Setter_4xState;
using ArcadePoints = arcadestatistics::Arcaade_Statistics_SetterState;
using Answer = detect_touch::Touch_detectState;
using AnswerX = detectTouchx::Touch_detectXState;
using ArcadeAnswer = arcadedetecttouch::Arcade_Touch_DetectState;

// RightLifting: the last right dot and the lift of the finger reach the game in one frame.
enum class Outcome { Right, RightLifting, Wrong, TimeUp, Lift };

const char* describe(Outcome outcome) {
  switch (outcome) {
    case Outcome::Right:
      return "right";
    case Outcome::RightLifting:
      return "right, lifted with the last dot";
    case Outcome::Wrong:
      return "wrong dot";
    case Outcome::TimeUp:
      return "time up";
    case Outcome::Lift:
      break;
  }
  return "lifted";
}

class SequencingTest : public testing_support::QuestionTest {
 protected:
  void SetUp() override {
    testing_support::addQuestionScreens(engine->scenes(),
                                        {.sequencer = true, .questionNumber = true});
    testing_support::addEmptyScreens(
        engine->scenes(),
        {scene::kResult, scene::kAdvancedResult, scene::kArcadeResult, scene::kArcadeDifficulty,
         scene::kLevelChoice, scene::kLevelChoice2, scene::kLevelChoice3, scene::kLevelChoice4,
         scene::kAdvancedLevelChoice, scene::kAdvancedLevelChoice2});
    testing_support::setPatternLengths({{3, 4, 5}, {4, 5, 6}, 3, 4});
  }

  // Plays the question on screen to the outcome, ending with the finger off the glass, and
  // gives the speed of the fade that the outcome requested.
  long play(Outcome outcome) {
    frames(20);  // input opens
    std::vector<int> p = pattern();
    switch (outcome) {
      case Outcome::Right:
        draw(p);
        break;
      case Outcome::RightLifting:
        drawLiftingAtTheLast(p);
        break;
      case Outcome::Wrong:
        tap(notIn(p));
        break;
      case Outcome::TimeUp:
        for (int i = 0; i < 600 && engine->fader().idle(); ++i)
          frames(1);
        break;
      case Outcome::Lift:
        touchDown(p[0]);
        lift();
        break;
    }
    long speed = fadeSpeed();
    // Lifted while the fade runs, the finger changes nothing.
    if (outcome == Outcome::Right) lift();
    return speed;
  }
};

TEST_F(SequencingTest, ALevelQuestionEndsInTheNextQuestionOrTheResult) {
  struct Case {
    bool advanced;
    int marker;  // the classic chapter marker set, 0 for chapter 1; the advanced one's 4 or 0
    int questionCount;
    Outcome outcome;
    const char* next;
    long speed;
    int points;
  } cases[] = {
      {false, 0, 1, Outcome::Right, scene::kQuestion, 5, 1},
      {false, 0, 2, Outcome::RightLifting, scene::kQuestion, 5, 1},
      {false, 4, 2, Outcome::Wrong, scene::kQuestion4, 5, 0},
      {false, 2, 1, Outcome::Lift, scene::kQuestion2, 5, 0},
      {false, 0, 3, Outcome::Right, scene::kResult, 10, 1},
      {false, 3, 3, Outcome::TimeUp, scene::kResult, 10, 0},
      {true, 0, 1, Outcome::Right, scene::kAdvancedQuestion, 5, 1},
      {true, 4, 2, Outcome::TimeUp, scene::kAdvancedQuestion, 5, 0},
      {true, 0, 3, Outcome::Wrong, scene::kAdvancedResult, 10, 0},
      {true, 4, 3, Outcome::Right, scene::kAdvancedResult, 10, 1},
      {true, 0, 3, Outcome::RightLifting, scene::kAdvancedResult, 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.advanced ? "advanced" : "classic") + " question " +
                 std::to_string(c.questionCount) + ", " + describe(c.outcome));
    setClassicMarkers(c.marker == 2 ? 2 : 0, c.marker == 3 ? 3 : 0, c.marker == 4 ? 4 : 0);
    Marker4x::chapterNumber4x = c.advanced ? c.marker : 0;
    ClassicClock::mainTimer = c.outcome == Outcome::TimeUp ? 1 : 30;
    Questions::questionCount = c.questionCount;
    QuestionsX::questionCount = c.questionCount;
    Points::correctAnswerCount = 1;
    PointsX::correctAnswerCount = 1;
    const char* screen = c.advanced ? scene::kAdvancedQuestion
                         : c.marker ? core::kClassicChapters[c.marker - 1].questionScreen
                                    : scene::kQuestion;
    engine->load(screen);

    EXPECT_EQ(play(c.outcome), c.speed);
    EXPECT_EQ(arrive(), c.next);
    EXPECT_EQ((c.advanced ? PointsX::correctAnswerCount : Points::correctAnswerCount),
              1 + c.points);
    EXPECT_EQ((c.advanced ? Points::correctAnswerCount : PointsX::correctAnswerCount), 1);
    EXPECT_FALSE(Answer::done);
    EXPECT_TRUE(Answer::judjement);
    EXPECT_FALSE(AnswerX::done);
    EXPECT_TRUE(AnswerX::judjement);
  }
}

TEST_F(SequencingTest, TheBackKeyLeavesTheLevelBeforeAnAnswerJudgedInTheSameFrame) {
  struct Case {
    const char* what;
    bool advanced;
    int marker2, marker3, marker4, marker4x;
    const char* levelChoice;
    int marker2After, marker3After, marker4After, marker4xAfter;
  } cases[] = {
      {"chapter 1", false, 0, 0, 0, 0, scene::kLevelChoice, 0, 0, 0, 0},
      {"chapter 2", false, 2, 0, 0, 0, scene::kLevelChoice2, 0, 0, 0, 0},
      {"chapter 3", false, 0, 3, 0, 0, scene::kLevelChoice3, 0, 0, 0, 0},
      {"chapter 4", false, 0, 0, 4, 4, scene::kLevelChoice4, 0, 0, 0, 4},
      {"two markers", false, 2, 3, 0, 0, scene::kLevelChoice2, 0, 3, 0, 0},
      {"advanced 1", true, 0, 0, 0, 0, scene::kAdvancedLevelChoice, 0, 0, 0, 0},
      {"advanced 2", true, 2, 0, 0, 4, scene::kAdvancedLevelChoice2, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setClassicMarkers(c.marker2, c.marker3, c.marker4);
    Marker4x::chapterNumber4x = c.marker4x;
    ClassicClock::mainTimer = 30;
    // The second question of a level with one right answer so far; the other mode's level is
    // left as it is.
    Questions::questionCount = c.advanced ? 3 : 2;
    QuestionsX::questionCount = c.advanced ? 2 : 3;
    Points::correctAnswerCount = 1;
    PointsX::correctAnswerCount = 1;
    engine->load(c.advanced ? scene::kAdvancedQuestion : core::classicChapter().questionScreen);
    frames(20);
    std::vector<int> p = pattern();
    draw(std::vector<int>(p.begin(), p.end() - 1));
    slideTo(p.back(), true);  // the last right dot and the back key in one frame

    EXPECT_EQ((c.advanced ? PointsX::correctAnswerCount : Points::correctAnswerCount), 0);
    EXPECT_EQ((c.advanced ? QuestionsX::questionCount : Questions::questionCount), 1);
    EXPECT_EQ((c.advanced ? Points::correctAnswerCount : PointsX::correctAnswerCount), 1);
    EXPECT_EQ((c.advanced ? Questions::questionCount : QuestionsX::questionCount), 3);
    EXPECT_FALSE((c.advanced ? AnswerX::done : Answer::done));
    EXPECT_TRUE((c.advanced ? AnswerX::judjement : Answer::judjement));
    EXPECT_EQ(Marker2::chapterNumber, c.marker2After);
    EXPECT_EQ(Marker3::chapterNumber, c.marker3After);
    EXPECT_EQ(Marker4::chapterNumber, c.marker4After);
    EXPECT_EQ(Marker4x::chapterNumber4x, c.marker4xAfter);
    EXPECT_EQ(fadeSpeed(), 10);
    lift();
    EXPECT_EQ(arrive(), c.levelChoice);
  }
}

// The back key while a question fades out to the next screen: the level's resets stand, but its
// own fade is dropped, and so the chapter stays in use for the screen that comes.
TEST_F(SequencingTest, TheBackKeyDuringTheFadeOutKeepsTheChapter) {
  struct Case {
    bool advanced;
    int marker;  // 2, 3 or 4 of the classic chapter, 4 of the second advanced sub-chapter
    int questionCount;
    const char* next;
  } cases[] = {
      {false, 2, 3, scene::kResult},          {false, 3, 1, scene::kQuestion3},
      {false, 4, 2, scene::kQuestion4},       {true, 4, 3, scene::kAdvancedResult},
      {true, 4, 1, scene::kAdvancedQuestion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.advanced ? "advanced" : "classic") + " question " +
                 std::to_string(c.questionCount) + " to " + c.next);
    setClassicMarkers(c.marker == 2 && !c.advanced ? 2 : 0, c.marker == 3 ? 3 : 0,
                      c.marker == 4 && !c.advanced ? 4 : 0);
    Marker4x::chapterNumber4x = c.advanced ? c.marker : 0;
    ClassicClock::mainTimer = 30;
    Questions::questionCount = c.questionCount;
    QuestionsX::questionCount = c.questionCount;
    Points::correctAnswerCount = 1;
    PointsX::correctAnswerCount = 1;
    engine->load(c.advanced ? scene::kAdvancedQuestion : core::classicChapter().questionScreen);
    play(Outcome::Right);
    ASSERT_EQ(engine->fader().phase(), platform::Fader::Phase::Out);

    engine->frame(kFrame, {{}, true});
    EXPECT_EQ((c.advanced ? QuestionsX::questionCount : Questions::questionCount), 1);
    EXPECT_EQ((c.advanced ? PointsX::correctAnswerCount : Points::correctAnswerCount), 0);
    EXPECT_EQ(c.advanced ? Marker4x::chapterNumber4x.get() : core::classicChapterInUse(), c.marker);
    EXPECT_EQ(arrive(), c.next);
  }
}

TEST_F(SequencingTest, AnArcadeRunGoesOnOnlyAfterARightAnswer) {
  struct Case {
    Outcome outcome;
    const char* next;
    long speed;
    int points;
  } cases[] = {
      {Outcome::Right, scene::kArcadeQuestion, 5, 3},
      {Outcome::RightLifting, scene::kArcadeQuestion, 5, 3},
      {Outcome::Wrong, scene::kArcadeResult, 10, 2},
      {Outcome::TimeUp, scene::kArcadeResult, 10, 2},
      {Outcome::Lift, scene::kArcadeResult, 10, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.outcome));
    ArcadeClock::curenttime = c.outcome == Outcome::TimeUp ? 1 : 60;
    ArcadePoints::correctAnswerCount = 2;  // the run's right answers so far
    engine->load(scene::kArcadeQuestion);
    EXPECT_EQ(play(c.outcome), c.speed);
    EXPECT_EQ(arrive(), c.next);
    EXPECT_EQ(ArcadePoints::correctAnswerCount, c.points);
    EXPECT_FALSE(ArcadeAnswer::done);
    EXPECT_TRUE(ArcadeAnswer::judjement);
  }
}

// Once a lift has ended a question, its screen takes no dots while it fades out: the whole
// pattern drawn then earns nothing. The next question still takes its first dot at once.
TEST_F(SequencingTest, ALiftedQuestionTakesNoMoreDots) {
  using Index = detect_touch::Touch_detectState;
  using IndexX = detectTouchx::Touch_detectXState;
  struct Case {
    Mode mode;
    const char* next;
  } cases[] = {
      {Mode::Classic, scene::kQuestion},
      {Mode::Advanced, scene::kAdvancedQuestion},
      {Mode::Arcade, scene::kArcadeResult},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::questionScreen(c.mode));
    ClassicClock::mainTimer = 30;
    ArcadeClock::curenttime = 60;
    Questions::questionCount = 1;
    QuestionsX::questionCount = 1;
    Points::correctAnswerCount = 0;
    PointsX::correctAnswerCount = 0;
    ArcadePoints::correctAnswerCount = 0;
    engine->load(testing_support::questionScreen(c.mode));
    EXPECT_EQ(play(Outcome::Lift), c.mode == Mode::Arcade ? 10 : 5);
    draw(pattern());
    lift();
    ASSERT_EQ(engine->fader().phase(), platform::Fader::Phase::Out);
    EXPECT_EQ(arrive(), c.next);
    EXPECT_EQ(
        Points::correctAnswerCount + PointsX::correctAnswerCount + ArcadePoints::correctAnswerCount,
        0);
    if (c.mode == Mode::Arcade) continue;
    touchDown(pattern()[0]);
    EXPECT_EQ((c.mode == Mode::Classic ? Index::index : IndexX::index), 1);
    lift();
    arrive();
  }
}

TEST_F(SequencingTest, TheArcadeClockRunsOnThroughTheFadeToTheNextPattern) {
  engine->load(scene::kArcadeQuestion);
  frames(20);
  std::vector<int> p = pattern();
  draw(std::vector<int>(p.begin(), p.end() - 1));
  float before = engine->find("Clock")->get<arcadecountdown::Arcade_Countdown_Script>()->timer;
  slideTo(p.back());
  lift();
  ASSERT_EQ(arrive(), scene::kArcadeQuestion);
  // Twelve frames of fading out at speed 5; the new screen starts from the time before the last.
  EXPECT_NEAR(ArcadeClock::mainTimer, before - 11 * kFrame, 1e-4);
  EXPECT_EQ(ArcadePoints::correctAnswerCount, 1);
}

TEST_F(SequencingTest, TheQuestionNumberLabelFollowsTheLevel) {
  ClassicClock::mainTimer = 30;
  engine->load(scene::kQuestion);
  for (const char* number : {"2", "3", "4"}) {
    frames(1);
    EXPECT_EQ(engine->find("QuestionNumber")->label()->text(), number);
    if (std::string(number) == "4") break;
    play(Outcome::Wrong);
    ASSERT_EQ(arrive(), scene::kQuestion);
  }
  engine->frame(kFrame, {{}, true});
  frames(1);
  EXPECT_EQ(engine->find("QuestionNumber")->label()->text(), "1");
}

TEST_F(SequencingTest, AScreenWithAGameScriptRaisesTheGameOverFlag) {
  engine->scenes().add("over", [](platform::Scene& scene) {
    scene.add("GameOver").add<GameScript>();
    scene.add("NoLabel").add<question_Count_debug>();
  });
  engine->load(scene::kResult);
  EXPECT_FALSE(GameScript::isGameOver);
  takeLog();
  engine->load("over");
  EXPECT_TRUE(GameScript::isGameOver);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{
                           "GAME OVER", "question_Count_debug needs a text label on its object"}));
  engine->load(scene::kResult);
  EXPECT_TRUE(GameScript::isGameOver);
}

}  // namespace
