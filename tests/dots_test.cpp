// The dots of the question screens: when they take entries, how they judge the dots the finger
// enters, and what a lifted finger does, on the classic, advanced and arcade boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "tests/game_state_names.h"
#include "tests/question_screens.h"

namespace scene = core::scene;

using testing_support::Mode;
using testing_support::modeOf;
using testing_support::questionScreen;

using namespace testing_support::state;

namespace {

// One mode's answer flags, so the three variants are checked alike.
struct Answer {
  platform::Field<bool>& done;
  platform::Field<bool>& judjement;
  platform::Field<bool>& input_enabled;
  platform::Field<bool>& oneButtonTouched;
  platform::Field<int>& index;
  platform::Field<platform::IntArray>& presentArray;
  platform::Field<platform::IntArray>& pattern;  // the generator's
  platform::Field<bool>& canCount;               // the countdown a wrong dot stops
};

template <class State>
Answer answerOf(platform::Field<platform::IntArray>& pattern, platform::Field<bool>& canCount) {
  return {State::done,
          State::judjement,
          State::input_enabled,
          State::oneButtonTouched,
          State::index,
          State::presentArray,
          pattern,
          canCount};
}

Answer answer(Mode mode) {
  switch (mode) {
    case Mode::Classic:
      return answerOf<detect_touch::Touch_detectState>(
          PatternGameNumberGenerator::ProgramState::finalArray, ClassicClock::canCount);
    case Mode::Advanced:
      return answerOf<detectTouchx::Touch_detectXState>(
          PatternNumberGenerator4x::ProgramxState::finalArray, ClassicClock::canCount);
    case Mode::Arcade:
      break;
  }
  return answerOf<arcadedetecttouch::Arcade_Touch_DetectState>(
      arcadePatternNumberGenerator::Arcade_ProgramState::finalArray, ArcadeClock::canCount);
}

struct ScreenChange {
  std::string scene;
  long speed;
  bool operator==(const ScreenChange&) const = default;
  friend void PrintTo(const ScreenChange& c, std::ostream* os) {
    *os << c.scene << " at " << c.speed;
  }
};

class DotsTest : public testing_support::QuestionTest {
 protected:
  void SetUp() override {
    // Without their sequencers, so the judged answer stays for the test to read; the clock steps
    // before the dots, as on the game's own screens.
    testing_support::addQuestionScreens(engine->scenes(), {.clockFirst = true});
    testing_support::addEmptyScreens(
        engine->scenes(), {scene::kResult, scene::kAdvancedResult, scene::kArcadeResult});
    testing_support::setPatternLengths({{4, 4, 4}, {5, 5, 5}, 4, 5});
    ClassicClock::mainTimer = 30;
  }

  // Loads the question screen; its pattern is then known.
  std::vector<int> load(const char* scene) {
    engine->load(scene);
    return *answer(modeOf(scene)).pattern;
  }
  void waitForInput() { frames(20); }  // a third of a second

  std::string look(int dot) {
    return std::string(engine->find("Dot" + std::to_string(dot))->button()->picture.name);
  }

  // The screen change requested in the frame just run, followed until the new screen is there;
  // empty when none was requested.
  ScreenChange followFade() {
    if (engine->fader().phase() != platform::Fader::Phase::Out) return {"", 0};
    long speed = fadeSpeed();
    return {arrive(), speed};
  }
};

TEST_F(DotsTest, EntriesBeforeInputOpensAreIgnoredButMarkTheTouch) {
  std::vector<int> pattern = load(scene::kQuestion);
  Answer a = answer(Mode::Classic);
  touchDown(pattern[0]);
  frames(14);  // 0.25 s in
  EXPECT_FALSE(a.input_enabled);
  EXPECT_TRUE(a.oneButtonTouched);
  EXPECT_EQ(a.index, 0);
  EXPECT_EQ(*a.presentArray, std::vector<int>(pattern.size(), 0));
  EXPECT_EQ(look(pattern[0]), "default");

  frames(4);  // past 0.3 s
  EXPECT_TRUE(a.input_enabled);
  EXPECT_FALSE(a.oneButtonTouched);
  // No dot entered since input opened: lifting the finger that lies on the first dot does nothing.
  lift();
  EXPECT_EQ(followFade(), (ScreenChange{"", 0}));
  EXPECT_FALSE(a.done);

  touchDown(pattern[0]);
  EXPECT_EQ(a.index, 1);
  EXPECT_EQ(look(pattern[0]), "drawn");
}

TEST_F(DotsTest, RightDotsCompleteTheAnswerAndSlidingBackIsAllowed) {
  for (Mode mode : {Mode::Classic, Mode::Advanced, Mode::Arcade}) {
    SCOPED_TRACE(questionScreen(mode));
    std::vector<int> pattern = load(questionScreen(mode));
    Answer a = answer(mode);
    waitForInput();
    draw({pattern[0], pattern[1], pattern[0]});  // back over the first dot
    EXPECT_EQ(a.index, 2);
    EXPECT_FALSE(a.done);
    EXPECT_TRUE(a.judjement);
    for (std::size_t i = 2; i < pattern.size(); ++i) {
      EXPECT_FALSE(a.done) << "before dot " << i;
      slideTo(pattern[i]);
    }
    EXPECT_TRUE(a.done);
    EXPECT_TRUE(a.judjement);
    EXPECT_FALSE(a.input_enabled);
    EXPECT_TRUE(a.oneButtonTouched);
    EXPECT_EQ(a.index, static_cast<int>(pattern.size()));
    EXPECT_EQ(*a.presentArray, pattern);
    for (int dot = 1; dot <= (mode == Mode::Advanced ? 16 : 9); ++dot) {
      bool drawn = std::find(pattern.begin(), pattern.end(), dot) != pattern.end();
      EXPECT_EQ(look(dot), drawn ? "drawn" : "default") << dot;
    }
    // Input is closed now: another dot keeps its look.
    int other = notIn(pattern);
    slideTo(other);
    EXPECT_EQ(look(other), "default");
    // The countdown runs on.
    std::string clock = engine->find("Clock")->label()->text();
    frames(90);
    EXPECT_TRUE(a.canCount);
    EXPECT_NE(engine->find("Clock")->label()->text(), clock);
    EXPECT_TRUE(a.done);
    lift();
  }
}

TEST_F(DotsTest, TheExpectedAnswerIsTheGeneratorsOwnArray) {
  load(scene::kQuestion);
  EXPECT_EQ(detect_touch::Touch_detect::originalArray.get(),
            PatternGameNumberGenerator::Program::finalArray.get());
  EXPECT_NE(detect_touch::Touch_detect::presentArray.get(),
            PatternGameNumberGenerator::Program::finalArray.get());
}

TEST_F(DotsTest, AWrongDotEndsTheClassicAnswerWhereverItFalls) {
  struct Case {
    const char* what;
    std::vector<std::size_t> rightFirst;  // positions drawn right before the wrong dot
    bool laterDot;                        // the wrong dot is one further on in the pattern
  } cases[] = {
      {"first dot not in the pattern", {}, false},
      {"a dot that comes later", {0}, true},
      {"the last position", {0, 1, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> pattern = load(scene::kQuestion);
    Answer a = answer(Mode::Classic);
    waitForInput();
    std::vector<int> drawn;
    for (std::size_t position : c.rightFirst)
      drawn.push_back(pattern[position]);
    int wrong = c.laterDot ? pattern[c.rightFirst.size() + 1] : notIn(pattern);
    drawn.push_back(wrong);
    takeLog();
    device.takeCalls();
    std::string clock = engine->find("Clock")->label()->text();

    draw(drawn);
    EXPECT_EQ(takeLog(), std::vector<std::string>{"wrong answer"});
    EXPECT_EQ(device.takeCalls(), std::vector<std::string>{"vibrate"});
    EXPECT_TRUE(a.done);
    EXPECT_FALSE(a.judjement);
    EXPECT_FALSE(a.input_enabled);
    EXPECT_FALSE(a.oneButtonTouched);
    EXPECT_FALSE(a.canCount);
    EXPECT_EQ(a.index, static_cast<int>(drawn.size()));
    EXPECT_EQ((*a.presentArray)[drawn.size() - 1], wrong);
    EXPECT_EQ(look(wrong), "drawn");

    // The answer stays wrong and the countdown's label stays where it was; lifting the finger
    // (its touch flag was cleared) and further dots change nothing.
    frames(60);
    lift();
    EXPECT_EQ(followFade(), (ScreenChange{"", 0}));
    int expected = pattern[c.rightFirst.size()];
    touchDown(expected);
    EXPECT_EQ(look(expected), "default");
    EXPECT_EQ(takeLog(), std::vector<std::string>{});
    EXPECT_TRUE(a.done);
    EXPECT_FALSE(a.judjement);
    EXPECT_EQ(a.index, static_cast<int>(drawn.size()));
    EXPECT_EQ(engine->find("Clock")->label()->text(), clock);
    lift();
  }
}

TEST_F(DotsTest, TheArcadeTakesAWrongDotQuietlyAndStopsItsOwnClock) {
  struct Case {
    Mode mode;
    bool reported;  // logged, vibrated and the touch flag cleared
    ScreenChange onLift;
  } cases[] = {
      {Mode::Classic, true, {"", 0}},
      {Mode::Advanced, true, {"", 0}},
      {Mode::Arcade, false, {scene::kArcadeResult, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(questionScreen(c.mode));
    std::vector<int> pattern = load(questionScreen(c.mode));
    Answer a = answer(c.mode);
    waitForInput();
    platform::Field<bool>& otherClock =
        c.mode == Mode::Arcade ? ClassicClock::canCount : ArcadeClock::canCount;
    const bool otherClockBefore = otherClock;
    takeLog();
    device.takeCalls();
    touchDown(notIn(pattern));
    EXPECT_TRUE(a.done);
    EXPECT_FALSE(a.judjement);
    EXPECT_EQ(takeLog().size(), c.reported ? 1u : 0u);
    EXPECT_EQ(device.takeCalls().size(), c.reported ? 1u : 0u);
    EXPECT_EQ(a.oneButtonTouched, !c.reported);
    EXPECT_FALSE(a.canCount);
    EXPECT_EQ(otherClock, otherClockBefore);
    lift();
    EXPECT_EQ(followFade(), c.onLift);
  }
}

TEST_F(DotsTest, LiftingTheFingerAfterADotMovesOn) {
  using Questions = display_Result::Result_displayState;
  using QuestionsX = resultDisplayX::Result_displayXState;
  struct Case {
    const char* scene;
    int chapter2Marker;
    int questionCount;  // before the screen is created
    bool inputOpen;
    ScreenChange next;
  } cases[] = {
      // First, while input is still closed as a fresh start leaves it: a dot entered then counts.
      {scene::kQuestion, 0, 1, false, {scene::kQuestion, 5}},
      {scene::kQuestion, 0, 2, true, {scene::kQuestion, 5}},
      {scene::kQuestion2, 2, 1, true, {scene::kQuestion2, 5}},
      {scene::kQuestion, 0, 3, true, {scene::kResult, 10}},
      {scene::kAdvancedQuestion, 0, 1, true, {scene::kAdvancedQuestion, 5}},
      {scene::kAdvancedQuestion, 0, 3, true, {scene::kAdvancedResult, 10}},
      {scene::kArcadeQuestion, 0, 1, true, {scene::kArcadeResult, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " question " + std::to_string(c.questionCount));
    chapterNumber2::chapterNumberHolder2State::chapterNumber = c.chapter2Marker;
    Questions::questionCount = c.questionCount;
    QuestionsX::questionCount = c.questionCount;
    std::vector<int> pattern = load(c.scene);
    Answer a = answer(modeOf(c.scene));
    if (c.inputOpen) waitForInput();
    draw({pattern[0], pattern[1]});
    EXPECT_EQ(a.index, c.inputOpen ? 2 : 0);
    lift();
    EXPECT_FALSE(a.done);
    EXPECT_TRUE(a.judjement);
    EXPECT_EQ(followFade(), c.next);
  }
}

TEST_F(DotsTest, ANewScreenStartsWithTheFlagsThePreviousOneLeft) {
  // A classic question completed with the finger still down: the next screen keeps the touch
  // flag, so lifting the finger before its input opens ends that question too. The arcade clears
  // the flag for every pattern.
  for (Mode mode : {Mode::Classic, Mode::Arcade}) {
    SCOPED_TRACE(questionScreen(mode));
    std::vector<int> pattern = load(questionScreen(mode));
    waitForInput();
    draw(pattern);
    ASSERT_TRUE(answer(mode).done);
    slideOff();  // a finger on a dot would enter the new screen's dot too
    load(questionScreen(mode));
    lift();
    EXPECT_EQ(followFade().scene, mode == Mode::Classic ? scene::kQuestion : "");
  }

  // A question left by lifting the finger leaves input open: the next screen takes dots at once.
  display_Result::Result_displayState::questionCount = 1;
  std::vector<int> pattern = load(scene::kQuestion);
  waitForInput();
  touchDown(pattern[0]);
  lift();
  ASSERT_EQ(followFade().scene, scene::kQuestion);
  pattern = *PatternGameNumberGenerator::Program::finalArray;
  touchDown(pattern[0]);
  EXPECT_EQ(detect_touch::Touch_detect::index, 1);
}

TEST_F(DotsTest, ADotWithoutAButtonOrAPatternSaysSo) {
  engine->scenes().add("bare", [](platform::Scene& scene) {
    scene.add("Dot1").add<detect_touch::Touch_detect>().number = 1;
  });
  engine->load("bare");
  auto lines = takeLog();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "Touch_detect found no pattern; the pattern must be made before the dots are "
            "created");
  EXPECT_EQ(lines[1], "Touch_detect on \"Dot1\" needs a button; the finger cannot enter this dot");
  frames(30);
  EXPECT_TRUE(detect_touch::Touch_detect::input_enabled);
  EXPECT_EQ(detect_touch::Touch_detect::presentArray->size(), 0u);
}

}  // namespace
