// Question sequencing: how a judged answer becomes a point and a move to the next question, the
// result or the level choice, in classic and advanced levels and arcade runs; and the game-over
// flag and the question-number label beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/arcade_program.h"
#include "core/program.h"
#include "core/programx.h"
#include "play/countdown_script.h"
#include "play/game_script.h"
#include "play/result_display.h"
#include "play/touch_detect.h"
#include "tests/engine_fixture.h"

using testing_support::EngineTest;
using testing_support::kFrame;

namespace {

using Kind = platform::PointerEvent::Kind;
using ClassicClock = clock_counter::CountdownScriptState;
using ArcadeClock = arcadecountdown::Arcade_Countdown_ScriptState;
using Questions = display_Result::Result_displayState;
using QuestionsX = resultDisplayX::Result_displayXState;
using Points = statistics::statistics_setterState;
using PointsX = statisticsx::statistics_Setter_4xState;
using ArcadePoints = arcadestatistics::Arcaade_Statistics_SetterState;
using Answer = detect_touch::Touch_detectState;
using AnswerX = detectTouchx::Touch_detectXState;
using ArcadeAnswer = arcadedetecttouch::Arcade_Touch_DetectState;
using Marker2 = chapterNumber2::chapterNumberHolder2State;
using Marker3 = chapterNumber3::chapterNumberHolder3State;
using Marker4 = chapterNumber4::chapterNumberHolder4State;
using Marker4x = chapterNUmber4x2::chapterNumberHolder4x2State;

template <class DotKind>
void addDots(platform::Scene& scene, int side) {
  const float step = side == 3 ? 200 : 160;
  const float size = step / 2;
  const float left = platform::kDesignWidth / 2 - step * static_cast<float>(side - 1) / 2;
  for (int n = 1; n <= side * side; ++n) {
    float x = left + static_cast<float>((n - 1) % side) * step;
    float y = 480 + static_cast<float>((n - 1) / side) * step;
    auto& object = scene.add("Dot" + std::to_string(n));
    object.makeButton({x - size / 2, y - size / 2, size, size}).hitShape =
        platform::HitShape::Circle;
    object.add<DotKind>().number = n;
  }
}

void buildClassic(platform::Scene& scene) {
  auto& pattern = scene.add("Pattern");
  pattern.makeLabel({60, 100, 600, 120});
  pattern.add<PatternGameNumberGenerator::Program>();
  addDots<detect_touch::Touch_detect>(scene, 3);
  auto& clock = scene.add("Clock");
  clock.add<clock_counter::CountdownScript>().uiText = &clock.makeLabel({260, 260, 200, 100});
  scene.add("Sequencer").add<display_Result::Result_display>();
  auto& number = scene.add("QuestionNumber");
  number.makeLabel({20, 20, 100, 60});
  number.add<question_Count_debug>();
}

void buildAdvanced(platform::Scene& scene) {
  auto& pattern = scene.add("Pattern");
  pattern.add<PatternNumberGenerator4x::Programx>().number =
      &pattern.makeLabel({60, 100, 600, 120});
  addDots<detectTouchx::Touch_detectX>(scene, 4);
  auto& clock = scene.add("Clock");
  clock.add<clock_counter::CountdownScript>().uiText = &clock.makeLabel({260, 260, 200, 100});
  scene.add("Sequencer").add<resultDisplayX::Result_displayX>();
}

void buildArcade(platform::Scene& scene) {
  auto& pattern = scene.add("Pattern");
  pattern.makeLabel({60, 100, 600, 120});
  pattern.add<arcadePatternNumberGenerator::Arcade_Program>();
  addDots<arcadedetecttouch::Arcade_Touch_Detect>(scene, 3);
  auto& clock = scene.add("Clock");
  clock.makeLabel({260, 260, 200, 100});
  clock.add<arcadecountdown::Arcade_Countdown_Script>();
  scene.add("Sequencer").add<Arcade_Result_Display>();
}

enum class Outcome { Right, Wrong, TimeUp, Lift };

const char* describe(Outcome outcome) {
  switch (outcome) {
    case Outcome::Right:
      return "right";
    case Outcome::Wrong:
      return "wrong dot";
    case Outcome::TimeUp:
      return "time up";
    case Outcome::Lift:
      break;
  }
  return "lifted";
}

class SequencingTest : public EngineTest {
 protected:
  void SetUp() override {
    for (const char* name : {"gameScreen", "gameScreenTest2", "gameScreenTest3", "gameScreenTest4"})
      engine->scenes().add(name, buildClassic);
    engine->scenes().add("gameScreen_4x", buildAdvanced);
    engine->scenes().add("Arcade", buildArcade);
    for (const char* name : {"Result", "Result4x", "ArcadeResult", "Arcade_Lvl_Difficulty",
                             "chapterScreen", "chapterScreen2", "chapterScreen3", "chapterScreen4",
                             "chapterScreen4x", "chapterScreen4x2"})
      engine->scenes().add(name, [](platform::Scene&) {});
    PatternGameNumberGenerator::ProgramState::fqs = 3;
    PatternGameNumberGenerator::ProgramState::sqs = 4;
    PatternGameNumberGenerator::ProgramState::tqs = 5;
    PatternNumberGenerator4x::ProgramxState::fqs = 4;
    PatternNumberGenerator4x::ProgramxState::sqs = 5;
    PatternNumberGenerator4x::ProgramxState::tqs = 6;
    arcadePatternNumberGenerator::Arcade_ProgramState::minsize = 3;
    arcadePatternNumberGenerator::Arcade_ProgramState::maxsize = 4;
  }

  std::vector<int> pattern() {
    if (engine->sceneName() == "gameScreen_4x")
      return *PatternNumberGenerator4x::Programx::finalArray;
    if (engine->sceneName() == "Arcade")
      return *arcadePatternNumberGenerator::Arcade_Program::finalArray;
    return *PatternGameNumberGenerator::Program::finalArray;
  }
  platform::Vec2 centre(int dot) {
    return engine->find("Dot" + std::to_string(dot))->widget()->rect.centre();
  }
  void touchDown(int dot) {
    finger_ = centre(dot);
    engine->frame(kFrame, {{at(Kind::Down, finger_)}});
  }
  // Down and up in one frame.
  void tap(int dot) {
    finger_ = centre(dot);
    engine->frame(kFrame, {{at(Kind::Down, finger_), at(Kind::Up, finger_)}});
  }
  // One frame of sliding to `dot` along the gaps between rows and columns, so the finger enters
  // no other dot on the way, whatever the move.
  void slideTo(int dot, bool back = false) {
    float gap = (centre(2).x - centre(1).x) / 2;
    platform::Vec2 to = centre(dot);
    platform::Vec2 path[] = {
        {finger_.x, finger_.y + gap}, {to.x - gap, finger_.y + gap}, {to.x - gap, to.y}, to};
    platform::InputFrame input;
    for (platform::Vec2 point : path)
      input.pointer.push_back(at(Kind::Move, point));
    input.back = back;
    engine->frame(kFrame, input);
    finger_ = to;
  }
  void lift() { engine->frame(kFrame, {{at(Kind::Up, finger_)}}); }

  int notInPattern() {
    std::vector<int> p = pattern();
    int dot = 1;
    while (std::find(p.begin(), p.end(), dot) != p.end())
      ++dot;
    return dot;
  }

  // Plays the question on screen to the outcome, ending with the finger off the glass, and
  // gives the speed of the fade that the outcome requested.
  long play(Outcome outcome) {
    frames(20);  // input opens
    std::vector<int> p = pattern();
    switch (outcome) {
      case Outcome::Right:
        touchDown(p[0]);
        for (std::size_t i = 1; i < p.size(); ++i)
          slideTo(p[i]);
        break;
      case Outcome::Wrong:
        tap(notInPattern());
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

  // The speed of a fade requested in the frame just run; 0 when none was.
  long fadeSpeed() {
    if (engine->fader().phase() != platform::Fader::Phase::Out) return 0;
    EXPECT_EQ(engine->fader().colour(), platform::kBlack);
    return std::lround(engine->fader().opacity() / kFrame);
  }
  // Runs the requested fade until its screen is there.
  std::string arrive() {
    for (int i = 0; i < 100 && engine->fader().phase() == platform::Fader::Phase::Out; ++i)
      frames(1);
    return engine->sceneName();
  }

  platform::Vec2 finger_;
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
      {false, 0, 1, Outcome::Right, "gameScreen", 5, 1},
      {false, 4, 2, Outcome::Wrong, "gameScreenTest4", 5, 0},
      {false, 2, 1, Outcome::Lift, "gameScreenTest2", 5, 0},
      {false, 0, 3, Outcome::Right, "Result", 10, 1},
      {false, 3, 3, Outcome::TimeUp, "Result", 10, 0},
      {true, 0, 1, Outcome::Right, "gameScreen_4x", 5, 1},
      {true, 4, 2, Outcome::TimeUp, "gameScreen_4x", 5, 0},
      {true, 0, 3, Outcome::Wrong, "Result4x", 10, 0},
      {true, 4, 3, Outcome::Right, "Result4x", 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.advanced ? "advanced" : "classic") + " question " +
                 std::to_string(c.questionCount) + ", " + describe(c.outcome));
    Marker2::chapterNumber = c.marker == 2 ? 2 : 0;
    Marker3::chapterNumber = c.marker == 3 ? 3 : 0;
    Marker4::chapterNumber = c.marker == 4 ? 4 : 0;
    Marker4x::chapterNumber4x = c.advanced ? c.marker : 0;
    ClassicClock::mainTimer = c.outcome == Outcome::TimeUp ? 1 : 30;
    Questions::questionCount = c.questionCount;
    QuestionsX::questionCount = c.questionCount;
    Points::correctAnswerCount = 1;
    PointsX::correctAnswerCount = 1;
    const char* screen = c.advanced ? "gameScreen_4x"
                         : c.marker ? core::kClassicChapters[c.marker - 1].questionScreen
                                    : "gameScreen";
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
      {"chapter 1", false, 0, 0, 0, 0, "chapterScreen", 0, 0, 0, 0},
      {"chapter 2", false, 2, 0, 0, 0, "chapterScreen2", 0, 0, 0, 0},
      {"chapter 3", false, 0, 3, 0, 0, "chapterScreen3", 0, 0, 0, 0},
      {"chapter 4", false, 0, 0, 4, 4, "chapterScreen4", 0, 0, 0, 4},
      {"two markers", false, 2, 3, 0, 0, "chapterScreen2", 0, 3, 0, 0},
      {"advanced 1", true, 0, 0, 0, 0, "chapterScreen4x", 0, 0, 0, 0},
      {"advanced 2", true, 2, 0, 0, 4, "chapterScreen4x2", 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Marker2::chapterNumber = c.marker2;
    Marker3::chapterNumber = c.marker3;
    Marker4::chapterNumber = c.marker4;
    Marker4x::chapterNumber4x = c.marker4x;
    ClassicClock::mainTimer = 30;
    // The second question of a level with one right answer so far; the other mode's level is
    // left as it is.
    Questions::questionCount = c.advanced ? 3 : 2;
    QuestionsX::questionCount = c.advanced ? 2 : 3;
    Points::correctAnswerCount = 1;
    PointsX::correctAnswerCount = 1;
    engine->load(c.advanced ? "gameScreen_4x" : core::classicChapter().questionScreen);
    frames(20);
    std::vector<int> p = pattern();
    touchDown(p[0]);
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
      slideTo(p[i]);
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

TEST_F(SequencingTest, AnArcadeRunGoesOnOnlyAfterARightAnswer) {
  struct Case {
    Outcome outcome;
    const char* next;
    long speed;
    int points;
  } cases[] = {
      {Outcome::Right, "Arcade", 5, 3},
      {Outcome::Wrong, "ArcadeResult", 10, 2},
      {Outcome::TimeUp, "ArcadeResult", 10, 2},
      {Outcome::Lift, "ArcadeResult", 10, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.outcome));
    ArcadeClock::curenttime = c.outcome == Outcome::TimeUp ? 1 : 60;
    ArcadePoints::correctAnswerCount = 2;  // the run's right answers so far
    engine->load("Arcade");
    EXPECT_EQ(play(c.outcome), c.speed);
    EXPECT_EQ(arrive(), c.next);
    EXPECT_EQ(ArcadePoints::correctAnswerCount, c.points);
    EXPECT_FALSE(ArcadeAnswer::done);
    EXPECT_TRUE(ArcadeAnswer::judjement);
  }
}

TEST_F(SequencingTest, TheArcadeClockRunsOnThroughTheFadeToTheNextPattern) {
  engine->load("Arcade");
  frames(20);
  std::vector<int> p = pattern();
  touchDown(p[0]);
  for (std::size_t i = 1; i + 1 < p.size(); ++i)
    slideTo(p[i]);
  float before = engine->find("Clock")->get<arcadecountdown::Arcade_Countdown_Script>()->timer;
  slideTo(p.back());
  lift();
  ASSERT_EQ(arrive(), "Arcade");
  // Twelve frames of fading out at speed 5; the new screen starts from the time before the last.
  EXPECT_NEAR(ArcadeClock::mainTimer, before - 11 * kFrame, 1e-4);
  EXPECT_EQ(ArcadePoints::correctAnswerCount, 1);
}

TEST_F(SequencingTest, TheQuestionNumberLabelFollowsTheLevel) {
  ClassicClock::mainTimer = 30;
  engine->load("gameScreen");
  for (const char* number : {"2", "3", "4"}) {
    frames(1);
    EXPECT_EQ(engine->find("QuestionNumber")->label()->text(), number);
    if (std::string(number) == "4") break;
    play(Outcome::Wrong);
    ASSERT_EQ(arrive(), "gameScreen");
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
  engine->load("Result");
  EXPECT_FALSE(GameScript::isGameOver);
  takeLog();
  engine->load("over");
  EXPECT_TRUE(GameScript::isGameOver);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{
                           "GAME OVER", "question_Count_debug needs a text label on its object"}));
  engine->load("Result");
  EXPECT_TRUE(GameScript::isGameOver);
}

}  // namespace
