// How each question screen shows its pattern: the four classic chapters, the blinking advanced
// sub-chapter, and the arcade's drawn lengths.
#include <gtest/gtest.h>

#include <set>

#include "core/arcade_program.h"
#include "core/program.h"
#include "core/programx.h"
#include "core/scene_names.h"
#include "platform/random.h"
#include "tests/engine_fixture.h"
#include "tests/game_state_names.h"

namespace scene = core::scene;

using arcadePatternNumberGenerator::Arcade_Program;
using PatternGameNumberGenerator::Program;
using PatternNumberGenerator4x::Programx;
using testing_support::EngineTest;

using namespace testing_support::state;

namespace {

class PresentationTest : public EngineTest {
 protected:
  void SetUp() override {
    engine->scenes().add(scene::kQuestion, [](platform::Scene& scene) {
      auto& pattern = scene.add("Pattern");
      pattern.makeLabel({60, 100, 600, 120});
      pattern.add<Program>();
    });
    engine->scenes().add(scene::kAdvancedQuestion, [](platform::Scene& scene) {
      auto& pattern = scene.add("Pattern");
      pattern.add<Programx>().number = &pattern.makeLabel({60, 100, 600, 120});
    });
    engine->scenes().add(scene::kArcadeQuestion, [](platform::Scene& scene) {
      auto& pattern = scene.add("Pattern");
      pattern.makeLabel({60, 100, 600, 120});
      pattern.add<Arcade_Program>();
    });
  }

  // Seeds the random source so that the next classic pattern of three dots is 3, 5, 7.
  void nextClassicPatternIs357() {
    for (std::uint32_t seed = 0; seed < 100000; ++seed) {
      platform::seedRandom(seed);
      Program::SIZE = 3;
      Program::Compute();
      if (*Program::finalArray == std::vector<int>{3, 5, 7}) {
        platform::seedRandom(seed);
        platform::game_state::resetAll();
        Program::fqs = 3;
        takeLog();
        return;
      }
    }
    FAIL() << "no seed gives 3 5 7";
  }

  std::string shown() { return engine->find("Pattern")->label()->text(); }
  std::vector<std::string> conversionLines(const std::vector<std::string>& lines) {
    std::vector<std::string> found;
    for (const auto& line : lines) {
      if (line.starts_with("checking for converting ")) found.push_back(line);
    }
    return found;
  }
};

TEST_F(PresentationTest, EachClassicChapterShowsThePattern357ItsOwnWay) {
  struct Case {
    int chapter3, chapter4;
    const char* label;
    const char* finalNum;
    int conversions;
  } cases[] = {
      {0, 0, "3 5 7 ", "3 5 7 ", 0},
      {3, 0, " 7 5 3", " 7 5 3", 0},  // reversed
      {0, 4, "C E G ", "3 5 7 ", 6},  // letters; the digits stay in final_num
      {3, 4, " G E C", " 7 5 3", 6},  // reversed first, then letters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    nextClassicPatternIs357();
    Marker3::chapterNumber = c.chapter3;
    Marker4::chapterNumber = c.chapter4;
    engine->load(scene::kQuestion);
    EXPECT_EQ(shown(), c.label);
    EXPECT_EQ(Program::final_num.get(), c.finalNum);
    EXPECT_EQ(*Program::finalArray, (std::vector<int>{3, 5, 7}));  // the answer is unchanged
    EXPECT_EQ(Program::final_num1.get(), "");
    auto lines = takeLog();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "after awake num is3 5 7 "), lines.end());
    auto conversions = conversionLines(lines);
    ASSERT_EQ(conversions.size(), static_cast<std::size_t>(c.conversions));
    if (c.conversions && !c.chapter3) {
      EXPECT_EQ(conversions, (std::vector<std::string>{
                                 "checking for converting 3", "checking for converting  ",
                                 "checking for converting 5", "checking for converting  ",
                                 "checking for converting 7", "checking for converting  "}));
    }
  }
}

TEST_F(PresentationTest, MemorizeChapterClearsThePatternAfterDisappearTime) {
  Marker2::chapterNumber = 2;
  Program::fqs = 3;
  ClassicClock::mainTimer = 5;
  Program::disappearTime = 1;
  struct Step {
    float timer;
    bool shown;
  } steps[] = {{5, true}, {4.5f, true}, {4.01f, true}, {4, false}, {3, false}, {4.5f, false}};
  ClassicClock::timer = 5;
  engine->load(scene::kQuestion);
  std::string text = shown();
  ASSERT_FALSE(text.empty());
  for (const Step& step : steps) {
    ClassicClock::timer = step.timer;  // as the countdown leaves it each frame
    frames(1);
    EXPECT_EQ(shown(), step.shown ? text : "") << step.timer;
  }
}

TEST_F(PresentationTest, QuestionNumberChoosesTheLengthAndAdvances) {
  Program::fqs = 3;
  Program::sqs = 5;
  Program::tqs = 7;
  Programx::fqs = 4;
  Programx::sqs = 6;
  Programx::tqs = 8;
  struct Case {
    int questionCount;
    int classicLength, advancedLength;
  } cases[] = {{1, 3, 4}, {2, 5, 6}, {3, 7, 8}, {4, 7, 8}, {9, 7, 8}};
  for (const Case& c : cases) {
    display_Result::Result_displayState::questionCount = c.questionCount;
    resultDisplayX::Result_displayXState::questionCount = c.questionCount;
    engine->load(scene::kQuestion);
    engine->load(scene::kAdvancedQuestion);
    EXPECT_EQ(Program::finalArray->size(), static_cast<std::size_t>(c.classicLength));
    EXPECT_EQ(Programx::finalArray->size(), static_cast<std::size_t>(c.advancedLength));
    EXPECT_EQ(display_Result::Result_displayState::questionCount, c.questionCount + 1);
    EXPECT_EQ(resultDisplayX::Result_displayXState::questionCount, c.questionCount + 1);
  }
}

TEST_F(PresentationTest, SecondAdvancedSubChapterBlinksWithTheWholeSecondsLeft) {
  Programx::fqs = 3;
  struct Case {
    float countdown;
    std::vector<std::pair<float, bool>> steps;  // timer, shown
  } cases[] = {
      {10,
       {{10, false},
        {9.99f, true},
        {9, true},
        {8.5f, false},
        {7.2f, true},
        {2, false},
        {1.5f, true},
        {1, true},
        {0.99f, false},
        {0, false}}},
      {15,
       {{15, true},
        {14.5f, false},
        {14, false},
        {13.9f, true},
        {13, true},
        {1.5f, true},
        {0.4f, false},
        {0, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.countdown);
    Marker4x::chapterNumber4x = 4;
    resultDisplayX::Result_displayXState::questionCount = 1;
    ClassicClock::mainTimer = c.countdown;
    engine->load(scene::kAdvancedQuestion);
    // A copy, not a reference: the pattern as drawn at load, so that one redrawn during the
    // countdown shows as a fault.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    std::string pattern = Programx::final_num;
    for (auto [timer, visible] : c.steps) {
      ClassicClock::timer = timer;
      frames(1);
      EXPECT_EQ(shown(), visible ? pattern : "") << timer;
    }
  }
  // In sub-chapter 1 the pattern stays.
  Marker4x::chapterNumber4x = 0;
  engine->load(scene::kAdvancedQuestion);
  ClassicClock::timer = 8;
  frames(1);
  EXPECT_EQ(shown(), Programx::final_num.get());
}

TEST_F(PresentationTest, ArcadeDrawsEachLengthFromItsRangeWithoutTheTop) {
  Arcade_Program::minsize = 3;
  Arcade_Program::maxsize = 5;
  std::set<std::size_t> lengths;
  for (int run = 0; run < 60; ++run) {
    engine->load(scene::kArcadeQuestion);
    lengths.insert(Arcade_Program::finalArray->size());
    EXPECT_EQ(shown(), Arcade_Program::final_num.get());
    EXPECT_EQ(shown().find(' '), std::string::npos);
  }
  EXPECT_EQ(lengths, (std::set<std::size_t>{3, 4}));
}

}  // namespace
