// Level setup through the level choice screens: classic and advanced level buttons, the next-level
// step, and the arcade difficulty buttons with the back key.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/scene_names.h"
#include "levels/advanced_levels.h"
#include "levels/arcade_difficulty.h"
#include "levels/classic_levels.h"
#include "progress/level_progress.h"
#include "tests/engine_fixture.h"
#include "tests/game_state_names.h"

namespace scene = core::scene;

using testing_support::EngineTest;

using namespace testing_support::state;

namespace {

using Classic = PatternGameNumberGenerator::ProgramState;
using Advanced = PatternNumberGenerator4x::ProgramxState;
using ArcadeLengths = arcadePatternNumberGenerator::Arcade_ProgramState;
using HighScore = highScoresetting::highScoreSetterState;
using ArcadeScore = arcadestatistics::Arcaade_Statistics_SetterState;
using ArcadeTouch = arcadedetecttouch::Arcade_Touch_DetectState;
using level_Progress::LevelProgress;
using ProgressX = levelProgressX::levelProgressX;

// What a classic level sets, compared as a whole.
struct ClassicValues {
  // Dots in the first, second and third question. The order of the members matters, since
  // classicNow() and the tables of cases fill them by position.
  int fqs, sqs, tqs;
  float countdown, disappearTime;
  // Compares member by member, the floats exactly. That works because the expected times are whole
  // seconds, which a float holds without rounding.
  bool operator==(const ClassicValues&) const = default;
  // GoogleTest finds this function by its argument type and uses it to print both sides when a
  // comparison fails, instead of the raw bytes.
  friend void PrintTo(const ClassicValues& v, std::ostream* os) {
    *os << "{" << v.fqs << ", " << v.sqs << ", " << v.tqs << ", countdown " << v.countdown
        << ", disappear " << v.disappearTime << "}";
  }
};

// Copies the live fields into plain values, so a result taken before a step stays as it was when
// the step changes the fields. The countdown comes from the clock and not from the level's own
// state.
ClassicValues classicNow() {
  return {Classic::fqs, Classic::sqs, Classic::tqs, ClassicClock::mainTimer,
          Classic::disappearTime};
}

// Has no disappear time, unlike the classic values. The countdown is read from the same clock
// field as in classicNow(), so choosing a level of one kind also changes the countdown seen by the
// other.
struct AdvancedValues {
  int fqs, sqs, tqs;
  float countdown;
  bool operator==(const AdvancedValues&) const = default;
  friend void PrintTo(const AdvancedValues& v, std::ostream* os) {
    *os << "{" << v.fqs << ", " << v.sqs << ", " << v.tqs << ", countdown " << v.countdown << "}";
  }
};

AdvancedValues advancedNow() {
  return {Advanced::fqs, Advanced::sqs, Advanced::tqs, ClassicClock::mainTimer};
}

std::string levelButton(int level) {
  return "Level" + std::to_string(level) + "_btn";
}

// Names a level button must not answer to.
constexpr const char* kStrayNames[] = {"Level21_btn", "LevelX_btn", "Level05_btn", "Level0_btn"};

// Loads small screens that carry the real level and difficulty setters, taps their buttons and
// compares the fields the setters have written. The screens hold no marker holders, so a test that
// needs a chapter sets its marker by hand.
class LevelsTest : public EngineTest {
 protected:
  void SetUp() override {
    engine->scenes().add(
        "levelChoice", [](platform::Scene& scene) { addLevelButtons<question_sizeSetter>(scene); });
    engine->scenes().add("levelChoice_4x", [](platform::Scene& scene) {
      addLevelButtons<question_size_setterX>(scene);
    });
    engine->scenes().add("arcadeChoice", [](platform::Scene& scene) {
      // The fourth name differs from the first only in its capital letter and must choose nothing.
      const char* names[] = {"easy", "medium", "hard", "Easy"};
      float y = 100;
      for (const char* name : names) {
        auto& object = scene.add(name);
        object.makeButton({160, y, 400, 120}, name);
        object.add<Arcade_difficulty_time_Setter>();
        y += 160;
      }
    });
    // These two are only destinations: a test reads the scene's name to see that the fade has
    // arrived, so they can stay empty.
    engine->scenes().add(scene::kArcadeQuestion, [](platform::Scene&) {});
    engine->scenes().add(scene::kHomeFromArcade, [](platform::Scene&) {});
  }

  // Buttons for levels 1 to 20 and the stray names, side by side so each tap hits one button.
  template <class Setter>
  static void addLevelButtons(platform::Scene& scene) {
    // Counts places, not levels, because the stray names follow on: levels 1 to 20 take slots 0 to
    // 19 and the four strays 20 to 23, a sixth row at y 520.
    int slot = 0;
    auto add = [&](const std::string& name) {
      auto& object = scene.add(name);
      const int column = slot % 4, row = slot / 4;
      object.makeButton({20.0f + column * 175, 20.0f + row * 100, 150, 80}, name);
      // The setter is added after the button has been made and named. On an object without a
      // button it only logs a complaint, as LevelSetterWithoutAButtonSaysSo shows.
      object.add<Setter>();
      ++slot;
    };
    for (int level = 1; level <= 20; ++level)
      add(levelButton(level));
    for (const char* name : kStrayNames)
      add(name);
  }

  // A failed ASSERT returns from this helper only; the test that called it goes on.
  void load(const char* scene) { ASSERT_TRUE(engine->load(scene)); }
};

// Level 16 has a different countdown in each chapter, 7, 6, 9 and 12 seconds, so it shows which
// column was used. Level 5 alone could not do that: chapters 2 and 3 both give 6 seconds there.
TEST_F(LevelsTest, ClassicLevelButtonSetsTheLevelInTheChapterInUse) {
  struct Case {
    int level;
    int marker2, marker3, marker4;
    ClassicValues expected;
  } cases[] = {
      {1, 0, 0, 0, {3, 3, 3, 5.0f, 1.0f}},
      {5, 0, 0, 0, {4, 4, 5, 5.0f, 2.0f}},
      {5, 2, 0, 0, {4, 4, 5, 6.0f, 2.0f}},
      {5, 0, 3, 0, {4, 4, 5, 6.0f, 2.0f}},
      {5, 0, 0, 4, {4, 4, 5, 9.0f, 2.0f}},
      {16, 0, 0, 0, {8, 8, 8, 7.0f, 4.0f}},
      {16, 2, 0, 0, {8, 8, 8, 6.0f, 4.0f}},
      {16, 0, 3, 0, {8, 8, 8, 9.0f, 4.0f}},
      {16, 0, 0, 4, {8, 8, 8, 12.0f, 4.0f}},
      // With several markers set, the first of 2, 3, 4 decides.
      {16, 2, 3, 0, {8, 8, 8, 6.0f, 4.0f}},
      {16, 0, 3, 4, {8, 8, 8, 9.0f, 4.0f}},
      {19, 0, 3, 0, {9, 9, 9, 6.0f, 4.0f}},
      {20, 0, 3, 0, {9, 9, 9, 6.0f, 4.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " markers " + std::to_string(c.marker2) +
                 std::to_string(c.marker3) + std::to_string(c.marker4));
    // Clears the level and the markers of the previous case, so a tap that did nothing cannot pass
    // on old values.
    platform::game_state::resetAll();
    load("levelChoice");
    // The markers change after the screen is built: the column is the one in use at the tap.
    setClassicMarkers(c.marker2, c.marker3, c.marker4);
    click(levelButton(c.level));
    EXPECT_EQ(LevelProgress::selectedLevel.get(), c.level);
    EXPECT_EQ(classicNow(), c.expected);
  }
}

// Guards the table against a typing slip: from level 2 to 19 each level lengthens one question by
// one dot, in the repeating order third, second, first; level 20 repeats level 19.
TEST_F(LevelsTest, ClassicLengthsGrowOneDotPerLevelInTurn) {
  load("levelChoice");
  click(levelButton(1));
  ClassicValues previous = classicNow();
  EXPECT_EQ(previous.fqs, 3);
  EXPECT_EQ(previous.sqs, 3);
  EXPECT_EQ(previous.tqs, 3);
  for (int level = 2; level <= 20; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    click(levelButton(level));
    ASSERT_EQ(LevelProgress::selectedLevel.get(), level);
    ClassicValues now = classicNow();
    ClassicValues expected = previous;
    // Level 20 skips the step and is expected to equal level 19. The 18 steps of levels 2 to 19
    // give each question six more dots, from 3, 3, 3 to 9, 9, 9.
    if (level < 20) {
      // Level 2 gives index 0 and lengthens the third question, level 3 the second, level 4 the
      // first, and level 5 the third again. That makes 4, 4, 5 at level 5, as in the table of
      // cases above.
      int* grown[] = {&expected.tqs, &expected.sqs, &expected.fqs};
      *grown[(level - 2) % 3] += 1;
    }
    EXPECT_EQ(now.fqs, expected.fqs);
    EXPECT_EQ(now.sqs, expected.sqs);
    EXPECT_EQ(now.tqs, expected.tqs);
    // Whole-number division drops the half: 5 dots stay for 2 seconds, 7 for 3 and 9 for 4.
    const int wholeSeconds = now.tqs / 2;
    EXPECT_EQ(now.disappearTime, static_cast<float>(wholeSeconds));
    // Goes on from the values found, not from those expected, so one wrong row in the table is
    // reported at its own level and the next instead of at all that follow.
    previous = now;
  }
  EXPECT_EQ(previous.countdown, 5.0f);  // level 20, chapter 1
}

// Reaches level 11 of chapter 3 in two ways, by a step up from level 10 and by its own button, and
// expects the same values from both.
TEST_F(LevelsTest, NextLevelStepSetsTheRaisedLevelAsItsButtonDoes) {
  Marker3::chapterNumber = 3;
  load("levelChoice");
  click(levelButton(10));
  // The step does not raise the level itself. It sets the sizes for whatever level is selected, so
  // the selection has to be raised before the call.
  LevelProgress::selectedLevel += 1;
  nextLevelQuestionSizeSetter::SetQuestionSize();
  ClassicValues stepped = classicNow();
  EXPECT_EQ(stepped, (ClassicValues{6, 6, 7, 8.0f, 3.0f}));
  EXPECT_EQ(LevelProgress::selectedLevel.get(), 11);

  // Without this reset the second half would start with the values of level 11 already in place,
  // and a button that did nothing would pass.
  platform::game_state::resetAll();
  Marker3::chapterNumber = 3;
  load("levelChoice");
  click(levelButton(11));
  EXPECT_EQ(classicNow(), stepped);
}

// 0 and 21 are the nearest values outside levels 1 to 20. A real level is chosen first so that
// there are values to lose, and the selection itself must also stay as it was, neither clamped nor
// wrapped.
TEST_F(LevelsTest, NextLevelStepOutsideTheLevelsChangesNothing) {
  for (int outside : {0, 21}) {
    SCOPED_TRACE("selected level " + std::to_string(outside));
    platform::game_state::resetAll();
    load("levelChoice");
    click(levelButton(7));
    ClassicValues before = classicNow();
    LevelProgress::selectedLevel = outside;
    nextLevelQuestionSizeSetter::SetQuestionSize();
    EXPECT_EQ(classicNow(), before);
    EXPECT_EQ(LevelProgress::selectedLevel.get(), outside);

    load("levelChoice_4x");
    click(levelButton(12));
    // Taken only after the tap on level 12, since that tap has changed the countdown shared with
    // the classic levels.
    AdvancedValues advancedBefore = advancedNow();
    ProgressX::selectedLevel = outside;
    nextLevelQuestionSizeSetterX::SetQuestionSize();
    EXPECT_EQ(advancedNow(), advancedBefore);
    EXPECT_EQ(ProgressX::selectedLevel.get(), outside);
  }
  // Covers both passes and both kinds of level: a step outside the range is ignored without a
  // message.
  EXPECT_TRUE(takeLog().empty());
}

// Starting from level 7 makes a loosely read name visible. If "Level05_btn" were taken as 5, for
// example, the selection would change from 7 to 5.
TEST_F(LevelsTest, ButtonsWithOtherNamesChooseNoLevel) {
  // After level 7 on `screen`, no stray name changes the level or what it set.
  auto strayNamesLeaveLevelSeven = [&](const char* screen, platform::Field<int>& selected,
                                       auto valuesNow) {
    SCOPED_TRACE(screen);
    load(screen);
    click(levelButton(7));
    auto before = valuesNow();
    for (const char* name : kStrayNames) {
      SCOPED_TRACE(name);
      click(name);
      EXPECT_EQ(selected.get(), 7);
      EXPECT_EQ(valuesNow(), before);
    }
  };
  strayNamesLeaveLevelSeven("levelChoice", LevelProgress::selectedLevel, classicNow);
  strayNamesLeaveLevelSeven("levelChoice_4x", ProgressX::selectedLevel, advancedNow);
}

TEST_F(LevelsTest, AdvancedLevelsFollowTheirRangesInBothSubChapters) {
  struct Range {
    // The ranges join without a gap from 1 to 20. Only the third question's length is listed, as
    // the other two are one and two dots shorter: level 6 has 4, 5 and 6 dots and 8 seconds.
    int first, last, tqs, countdown;
  } ranges[] = {
      {1, 1, 5, 15},  {2, 2, 5, 10},  {3, 5, 5, 8},   {6, 9, 6, 8},   {10, 13, 7, 8},
      {14, 17, 8, 8}, {18, 18, 9, 8}, {19, 19, 9, 6}, {20, 20, 9, 5},
  };
  // The same table is expected with and without the second sub-chapter's marker, so the marker
  // must not influence the sizes or the countdown.
  for (int marker : {0, 4}) {
    platform::game_state::resetAll();
    // Sentinels: the advanced levels must leave the classic ones alone.
    Classic::fqs = 1;
    Classic::disappearTime = 7.5f;
    LevelProgress::selectedLevel = 3;
    load("levelChoice_4x");
    Marker4x::chapterNumber4x = marker;
    for (const Range& range : ranges) {
      for (int level = range.first; level <= range.last; ++level) {
        SCOPED_TRACE("level " + std::to_string(level) + " marker " + std::to_string(marker));
        click(levelButton(level));
        EXPECT_EQ(ProgressX::selectedLevel.get(), level);
        EXPECT_EQ(advancedNow(), (AdvancedValues{range.tqs - 2, range.tqs - 1, range.tqs,
                                                 static_cast<float>(range.countdown)}));
      }
    }
    // The classic countdown is not among the sentinels, because the advanced levels write to that
    // same clock.
    EXPECT_EQ(Classic::fqs.get(), 1);
    EXPECT_EQ(Classic::disappearTime.get(), 7.5f);
    EXPECT_EQ(LevelProgress::selectedLevel.get(), 3);
  }
}

// Levels 18 and 19 have the same lengths, 7, 8 and 9, and differ only in the countdown, 8 and 6
// seconds. The 6 therefore proves that the step took the raised level.
TEST_F(LevelsTest, AdvancedNextLevelStepSetsTheRaisedLevel) {
  load("levelChoice_4x");
  click(levelButton(18));
  ProgressX::selectedLevel += 1;
  nextLevelQuestionSizeSetterX::SetQuestionSize();
  EXPECT_EQ(advancedNow(), (AdvancedValues{7, 8, 9, 6.0f}));
  EXPECT_EQ(ProgressX::selectedLevel.get(), 19);
}

TEST_F(LevelsTest, LevelSetterWithoutAButtonSaysSo) {
  engine->scenes().add("broken", [](platform::Scene& scene) {
    auto& object = scene.add("Level1_btn");
    object.makeLabel({0, 0, 100, 100});
    object.add<question_sizeSetter>();
  });
  // Drops earlier lines so that the count of one below covers just the loading of this screen.
  takeLog();
  load("broken");
  auto lines = takeLog();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("question_sizeSetter"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("Level1_btn"), std::string::npos) << lines[0];
}

TEST_F(LevelsTest, DifficultyButtonSetsTheRangeAndFadesGreyIntoTheRun) {
  struct Case {
    const char* button;
    int difficulty, minsize, maxsize;
  } cases[] = {{"easy", 1, 3, 5}, {"medium", 2, 5, 8}, {"hard", 3, 8, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    platform::game_state::resetAll();
    load("arcadeChoice");
    click(c.button);
    EXPECT_EQ(HighScore::selectedDifficulty.get(), c.difficulty);
    EXPECT_EQ(ArcadeLengths::minsize.get(), c.minsize);
    EXPECT_EQ(ArcadeLengths::maxsize.get(), c.maxsize);
    // Checked directly after the tap, while the fade is still running; the screen changes only at
    // its end.
    EXPECT_EQ(engine->fader().phase(), platform::Fader::Phase::Out);
    EXPECT_EQ(engine->fader().colour(), platform::kGrey);
    // Speed 5: opaque after 0.2 s, the tap's frame included.
    int frame = 1;
    // The limit of 60 ends the loop if the fade never replaces the screen. The count starts at 1
    // for the tap's own frame, and 12 frames at 60 a second make the 0.2 seconds.
    while (engine->sceneName() != scene::kArcadeQuestion && frame < 60) {
      frames(1);
      ++frame;
    }
    EXPECT_EQ(engine->sceneName(), scene::kArcadeQuestion);
    EXPECT_EQ(frame, 12);
  }

  platform::game_state::resetAll();
  load("arcadeChoice");
  click("Easy");
  // After the reset, zeros and an idle fader mean that the tap on "Easy" neither chose a
  // difficulty nor left the screen.
  EXPECT_EQ(HighScore::selectedDifficulty.get(), 0);
  EXPECT_EQ(ArcadeLengths::minsize.get(), 0);
  EXPECT_EQ(ArcadeLengths::maxsize.get(), 0);
  EXPECT_TRUE(engine->fader().idle());
}

TEST_F(LevelsTest, HeldBackKeyPutsTheRunBackAndGoesHome) {
  load("arcadeChoice");
  HighScore::selectedDifficulty = 2;
  ArcadeLengths::minsize = 5;
  ArcadeLengths::maxsize = 8;
  // Puts every field that the back key resets at a value other than its reset value, so each reset
  // can be seen. The difficulty and its range are left out because they must survive the key.
  auto midRun = [] {
    ArcadeScore::correctAnswerCount = 7;
    ArcadeTouch::input_enabled = true;
    ArcadeTouch::judjement = false;
    ArcadeTouch::done = true;
    ArcadeClock::curenttime = 23.5f;
  };
  midRun();
  // A frame without the key comes first. The clock stays at 23.5, so the resets below are due to
  // the key and not to the screen merely running.
  frames(1);
  EXPECT_EQ(ArcadeClock::curenttime.get(), 23.5f);
  EXPECT_TRUE(engine->fader().idle());

  const platform::InputFrame back = testing_support::backKey();
  // Every held frame puts the run back, not only the one in which the key goes down.
  for (int held = 1; held <= 2; ++held) {
    SCOPED_TRACE("held frame " + std::to_string(held));
    // Spoils the fields again before each held frame; otherwise the second pass would only see
    // what the first had already put back.
    midRun();
    frames(1, back);
    EXPECT_EQ(ArcadeScore::correctAnswerCount.get(), 0);
    EXPECT_FALSE(ArcadeTouch::input_enabled.get());
    EXPECT_TRUE(ArcadeTouch::judjement.get());
    EXPECT_FALSE(ArcadeTouch::done.get());
    EXPECT_EQ(ArcadeClock::curenttime.get(), 60.0f);
    EXPECT_EQ(engine->fader().colour(), platform::kGrey);
    EXPECT_EQ(engine->sceneName(), "arcadeChoice");
  }
  // Speed 20: opaque after 0.05 s, three frames.
  frames(1, back);
  EXPECT_EQ(engine->sceneName(), scene::kHomeFromArcade);
  EXPECT_EQ(HighScore::selectedDifficulty.get(), 2);
  EXPECT_EQ(ArcadeLengths::minsize.get(), 5);
  EXPECT_EQ(ArcadeLengths::maxsize.get(), 8);
}

}  // namespace
