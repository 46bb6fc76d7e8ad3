// The next-level rule of both result screens: it moves on only from a level with a medal in the
// chapter in use, and sets up the questions of the new level.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/scene_names.h"
#include "tests/navigation_fixture.h"

namespace scene = core::scene;

namespace {

using namespace testing_support::navigation;

// Every field in the snapshot is compared, not just the level, so a tap that should do nothing
// also fails if it resets a count. Level 19 moves on to 20, while 20 and 0 stay put even with a 3
// stored.
TEST_F(NavigationTest, NextLevelMovesOnOnlyFromAMedalledLevelBelowTwenty) {
  struct Case {
    const char* name;
    int level;
    std::array<int, 3> markers;  // 2, 3, 4
    // Values 1 to 3 count as medals; 0 and a missing key both count as none. Level 7 of chapter 3
    // is kept under mygame_level37, so a medal under mygame_level8 does not help level 8 of
    // chapter 3.
    std::vector<std::pair<std::string, int>> stored;
    const char* target;  // null: the button does nothing
  } cases[] = {
      {"level 19 with bronze", 19, {}, {{"mygame_level19", 1}}, scene::kQuestion},
      {"level 1 with gold", 1, {}, {{"mygame_level1", 3}}, scene::kQuestion},
      {"the last level", 20, {}, {{"mygame_level20", 3}}, nullptr},
      {"no level chosen", 0, {}, {{"mygame_level0", 3}}, nullptr},
      {"no medal stored", 5, {}, {}, nullptr},
      {"stored as none", 5, {}, {{"mygame_level5", 0}}, nullptr},
      // The key of the chapter in use decides, not chapter 1's.
      {"chapter 3 medal", 7, {0, 3, 0}, {{"mygame_level37", 2}}, scene::kQuestion3},
      {"chapter 1 medal in chapter 3", 8, {0, 3, 0}, {{"mygame_level8", 2}}, nullptr},
  };
  // Each case has keys of its own: the store lasts the whole test.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::game_state::resetAll();
    load(scene::kResult);
    for (const auto& [key, value] : c.stored)
      store.set(key, value);
    Fields before = kInPlay;
    before.selectedLevel = c.level;
    std::copy(c.markers.begin(), c.markers.end(), before.markers);
    // Written after the load, so nothing the screen sets as it comes up can replace the case's
    // values.
    setFields(before);

    click("Next_btn");
    Fields expected = before;
    if (c.target) {
      resetClassicCounts(expected);
      expected.selectedLevel = c.level + 1;
    }
    // Compared before the fade runs out: the counts and the level change with the tap, not with
    // the arrival of the next screen.
    EXPECT_EQ(fieldsNow(), expected);
    settle();
    EXPECT_EQ(engine->sceneName(), c.target ? c.target : scene::kResult);
    EXPECT_EQ(takeLog(), std::vector<std::string>{});
  }
}

TEST_F(NavigationTest, NextLevelSetsUpTheQuestionsOfTheNewLevel) {
  load(scene::kResult);
  store.set("mygame_level19", 2);
  Level::selectedLevel = 19;
  // Zeroed so that the 9 expected below can only come from the tap.
  Classic::fqs = 0;
  click("Next_btn");
  EXPECT_EQ(engine->fader().colour(), platform::kBlack);
  EXPECT_NEAR(engine->fader().opacity(), 5 * testing_support::kFrame, 1e-4);
  // Level 20 of chapter 1: nine dots in every question, five seconds each.
  EXPECT_EQ(Classic::fqs.get(), 9);
  EXPECT_EQ(Classic::tqs.get(), 9);
  EXPECT_FLOAT_EQ(ClassicClock::mainTimer, 5);

  load(scene::kAdvancedResult);
  // With the marker at 4, level 4 is looked up as mygame_levelx24, the only advanced key this test
  // stores.
  Marker4x::chapterNumber4x = 4;
  store.set("mygame_levelx24", 1);
  LevelX::selectedLevel = 4;
  Advanced::fqs = 0;
  click("Next_btn");
  settle();
  EXPECT_EQ(engine->sceneName(), scene::kAdvancedQuestion);
  EXPECT_EQ(LevelX::selectedLevel.get(), 5);
  EXPECT_GT(Advanced::fqs.get(), 0);
}

TEST_F(NavigationTest, AdvancedNextLevelReadsTheSubChapterInUse) {
  struct Case {
    const char* name;
    int marker4x;
    const char* key;
    bool movesOn;
  } cases[] = {
      {"second sub-chapter, its own medal", 4, "mygame_levelx23", true},
      {"second sub-chapter, only the first's medal", 4, "mygame_levelx3", false},
      {"first sub-chapter", 0, "mygame_levelx3", true},
      {"first sub-chapter, only the second's medal", 0, "mygame_levelx23", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::game_state::resetAll();
    load(scene::kAdvancedResult);
    // Both keys go back to no medal first, as the store outlives a case: the first case leaves
    // mygame_levelx23 at 2, which would let the second move on wrongly.
    store.set("mygame_levelx3", 0);
    store.set("mygame_levelx23", 0);
    store.set(c.key, 2);
    Fields before = kInPlay;
    before.selectedLevelX = 3;
    // Index 3 is the 4x marker; the classic markers 2, 3 and 4 come before it.
    before.markers[3] = c.marker4x;
    setFields(before);

    click("Next_btn");
    Fields expected = before;
    if (c.movesOn) {
      resetAdvancedCounts(expected);
      expected.selectedLevelX = 4;
    }
    EXPECT_EQ(fieldsNow(), expected);
    settle();
    EXPECT_EQ(engine->sceneName(), c.movesOn ? scene::kAdvancedQuestion : scene::kAdvancedResult);
  }
}

}  // namespace
