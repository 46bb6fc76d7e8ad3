// The level choice screens: each level's best medal on its button, and the levels closed after
// the first one without a medal.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "progress/level_select.h"
#include "tests/engine_fixture.h"
#include "tests/game_state_names.h"

namespace scene = core::scene;

using testing_support::EngineTest;
using testing_support::Probe;

using namespace testing_support::state;

namespace {

// Stored medal values of levels 1 to 20 (0: none).
using Medals = std::array<int, 20>;

// Levels count from 1 and the array from 0, so {4, 2} is written to medals[3]. Levels that are not
// listed keep the 0 of the empty braces, which means no medal. The index is not checked, so a
// level must lie in 1 to 20.
Medals medalsOf(std::initializer_list<std::pair<int, int>> levelAndMedal) {
  Medals medals{};
  for (auto [level, medal] : levelAndMedal)
    medals[level - 1] = medal;
  return medals;
}

// Gives levels 1 to count the same medal and leaves the rest at 0: firstLevels(19, 3) fills
// indexes 0 to 18, so level 20 alone has none. A count above 20 would write past the array.
Medals firstLevels(int count, int medal) {
  Medals medals{};
  for (int level = 1; level <= count; ++level)
    medals[level - 1] = medal;
  return medals;
}

std::string levelButton(int level) {
  return "Level" + std::to_string(level) + "_btn";
}
std::string levelBadge(int level) {
  return "Level" + std::to_string(level) + "_badge";
}

// The picture a level's badge image has before the screen is brought up to date.
const platform::Picture kNoBadge{"noBadge", "badge-empty"};

class LevelSelectTest : public EngineTest {
 protected:
  // Levels whose badge image or button the screen leaves out.
  int withoutBadge = 0, withoutButton = 0;

  void SetUp() override {
    // Each screen's own marker holder stands last here: the badges and the locks must still see
    // the marker it sets while the screen is created.
    addLevelChoice<checkLevelCompletion, levelLocking>(scene::kLevelChoice, [] {});
    addLevelChoice<checkLevelCompletion, levelLocking>(scene::kLevelChoice2,
                                                       [] { Marker2::chapterNumber = 2; });
    addLevelChoice<checkLevelCompletion, levelLocking>(scene::kLevelChoice3,
                                                       [] { Marker3::chapterNumber = 3; });
    addLevelChoice<checkLevelCompletion, levelLocking>(scene::kLevelChoice4,
                                                       [] { Marker4::chapterNumber = 4; });
    addLevelChoice<checkLevelCompletionX, levelLockingX>(scene::kAdvancedLevelChoice, [] {});
    addLevelChoice<checkLevelCompletionX, levelLockingX>(scene::kAdvancedLevelChoice2,
                                                         [] { Marker4x::chapterNumber4x = 4; });
  }

  template <class Badges, class Locks>
  void addLevelChoice(const char* name, void (*setMarker)()) {
    // The builder runs when the screen is loaded, not here. It reads withoutBadge and
    // withoutButton through the captured this, so a test may still set them after SetUp as long as
    // it does so before the load.
    engine->scenes().add(name, [this, setMarker](platform::Scene& scene) {
      std::array<platform::Image*, 20> slots{};
      for (int level = 1; level <= 20; ++level) {
        // Four columns and five rows: level 6 has column 1 and row 1, so its button stands at x
        // 195, y 220. The badge starts 10 below the 120 high button and ends 10 above the next
        // row.
        const int column = (level - 1) % 4, row = (level - 1) / 4;
        float x = 20.0f + column * 175, y = 20.0f + row * 200;
        if (level != withoutButton) scene.add(levelButton(level)).makeButton({x, y, 150, 120});
        if (level != withoutBadge)
          slots[level - 1] =
              &scene.add(levelBadge(level)).makeImage({x, y + 130, 60, 60}, kNoBadge);
      }
      auto& progress = scene.add("LevelProgress");
      // The slots are indexed by level - 1 and handed over once the loop has filled them. A badge
      // that was left out stays a null pointer in its own slot, so the later levels do not move
      // up.
      progress.add<Badges>().lvlC = slots;
      // Badges and locks share one object, badges first. The logs expected below have the badges'
      // lines before those of the locks.
      progress.add<Locks>();
      scene.add("chapterNumberHolder").add<Probe>().create = [setMarker](Probe&) { setMarker(); };
    });
  }

  // Writes all 20 keys of the prefix, so a case starts from exactly these medals.
  void seed(const std::string& prefix, const Medals& medals) {
    for (int level = 1; level <= 20; ++level)
      store.set(prefix + std::to_string(level), medals[level - 1]);
  }

  // The reset clears the markers a previous screen has set, which would otherwise choose the
  // chapter of this one. Seed the store first: no frame is run after the load, so what the tests
  // read was settled during it. A failed ASSERT here leaves only this helper, not the calling
  // test.
  void open(const char* screen) {
    platform::game_state::resetAll();
    ASSERT_TRUE(engine->load(screen));
  }

  // The badge each level shows: the picture's name, "noBadge" where it is unchanged.
  std::vector<std::string> badges() {
    // Looks up all 20 badges and uses each result unchecked, so this cannot be called on a screen
    // built with withoutBadge set to a level.
    std::vector<std::string> names;
    for (int level = 1; level <= 20; ++level)
      names.emplace_back(engine->find(levelBadge(level))->image()->picture.name);
    return names;
  }
  // Turns stored medals into the names badges() should return, in level order: 1 is bronze, 2
  // silver, 3 gold. Values such as 99 or -4 are tested before they index the table and give
  // "noBadge", like 0.
  static std::vector<std::string> badgesFor(const Medals& medals) {
    std::vector<std::string> names;
    for (int medal : medals) {
      const char* byMedal[] = {"noBadge", "childBronze", "childSilver", "childGold"};
      names.push_back(medal >= 0 && medal <= 3 ? byMedal[medal] : "noBadge");
    }
    return names;
  }

  // How many levels from level 1 on can be played; checks the rest are all closed.
  int openLevels() {
    // Counts up to the first closed button; the test for 20 comes first so that no button 21 is
    // looked up. With levels 1 to 4 open the second loop checks 5 to 20, so an open level behind a
    // closed one fails the test. Every button must exist.
    int open = 0;
    while (open < 20 && engine->find(levelButton(open + 1))->button()->interactable)
      ++open;
    for (int level = open + 1; level <= 20; ++level)
      EXPECT_FALSE(engine->find(levelButton(level))->button()->interactable) << level;
    return open;
  }
};

// In each case, run is the number of levels completed without a gap from level 1 on. Medals on 1,
// 2 and 4 give a run of 2: level 3 is open, level 4 is closed but still shows its silver badge.
TEST_F(LevelSelectTest, BadgesShowTheMedalsAndLocksOpenTheLevelAfterTheCompletedRun) {
  struct Case {
    const char* what;
    Medals medals;
    int run;
  } cases[] = {
      {"no progress", Medals{}, 0},
      {"levels 1 to 3", medalsOf({{1, 3}, {2, 1}, {3, 2}}), 3},
      {"levels 1 to 19", firstLevels(19, 3), 19},
      {"all 20", firstLevels(20, 2), 20},
      // Badges do not depend on the locks: level 4 shows its medal behind the lock.
      {"levels 1, 2 and 4", medalsOf({{1, 3}, {2, 3}, {4, 2}}), 2},
      {"bronze counts as gold", firstLevels(6, 1), 6},
      {"only later levels", medalsOf({{2, 3}, {3, 3}}), 0},
      // A value outside 0..3 (a damaged or edited file) is no medal: the level is not completed.
      {"a value that is no medal", medalsOf({{1, 3}, {2, 4}, {3, 1}}), 1},
      {"a medal of 99", medalsOf({{1, 99}, {2, 3}}), 0},
      {"a negative medal", medalsOf({{1, 2}, {2, -4}}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seed("mygame_level", c.medals);
    open(scene::kLevelChoice);
    EXPECT_EQ(badges(), badgesFor(c.medals));
    EXPECT_EQ(engine->find("LevelProgress")->get<levelLocking>()->i, c.run);
    // One level more than the run is open, so a run of 3 opens 4. After all 20 there is no further
    // level, hence the limit.
    EXPECT_EQ(openLevels(), std::min(c.run + 1, 20));
  }
}

// On the classic screens the three chapter number lines come twice, once from the badges and once
// from the locks. The advanced screens log no such lines and end with their own marker's value, 0
// or 4.
TEST_F(LevelSelectTest, EachScreenReadsItsOwnChapterAndLogsWhatItFinds) {
  struct Case {
    const char* screen;
    const char* prefix;
    std::vector<std::string> log;
  } cases[] = {
      {scene::kLevelChoice,
       "mygame_level",
       {"chapternumber 2 is 0", "chapternumber 3 is 0", "chapternumber 4 is 0",
        "You got Gold medal Before in nor", "You got Silver medal Before in nor",
        "You got Bronze medal Before in nor", "chapternumber 2 is 0", "chapternumber 3 is 0",
        "chapternumber 4 is 0"}},
      {scene::kLevelChoice2,
       "mygame_level2",
       {"chapternumber 2 is 2", "chapternumber 3 is 0", "chapternumber 4 is 0",
        "You got Gold medal Before in mem", "You got Silver medal Before in mem",
        "You got Bronze medal Before in mem", "chapternumber 2 is 2", "chapternumber 3 is 0",
        "chapternumber 4 is 0"}},
      {scene::kLevelChoice3,
       "mygame_level3",
       {"chapternumber 2 is 0", "chapternumber 3 is 3", "chapternumber 4 is 0",
        "You got Gold medal Before in rev", "You got Silver medal Before in rev",
        "You got Bronze medal Before in rev", "chapternumber 2 is 0", "chapternumber 3 is 3",
        "chapternumber 4 is 0"}},
      {scene::kLevelChoice4,
       "mygame_level4",
       {"chapternumber 2 is 0", "chapternumber 3 is 0", "chapternumber 4 is 4",
        "cheking chapter 4 in levelcompletion", "You got Gold medal Before in alfa",
        "You got Silver medal Before in alfa", "You got Bronze medal Before in alfa",
        "chapternumber 2 is 0", "chapternumber 3 is 0", "chapternumber 4 is 4"}},
      {scene::kAdvancedLevelChoice,
       "mygame_levelx",
       {"You got Gold medal Before", "You got Silver medal Before", "You got Bronze medal Before",
        "0"}},
      {scene::kAdvancedLevelChoice2,
       "mygame_levelx2",
       {"You got Gold medal Before", "You got Silver medal Before", "You got Bronze medal Before",
        "4"}},
  };
  // One medal of each kind, so each of the three medal lines is expected exactly once in the log.
  const Medals theirs = medalsOf({{1, 3}, {2, 2}, {3, 1}});
  const Medals others = firstLevels(20, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // Every other chapter is complete; only this one's three medals may show.
    for (const char* prefix : {"mygame_level", "mygame_level2", "mygame_level3", "mygame_level4",
                               "mygame_levelx", "mygame_levelx2"})
      seed(prefix, others);
    // Must follow the loop, which has just filled this prefix with gold too. A screen reading a
    // wrong prefix would then show 20 gold badges and 20 open levels instead of three medals and
    // four open levels.
    seed(c.prefix, theirs);
    open(c.screen);
    EXPECT_EQ(badges(), badgesFor(theirs));
    EXPECT_EQ(openLevels(), 4);
    EXPECT_EQ(takeLog(), c.log);
  }
}

// The screen's own holder sets marker 3 while marker 2 is already set. The two chapters are seeded
// differently to tell them apart: chapter 2 gives 5 silver badges and 6 open levels, chapter 3
// would give 9 gold and 10 open.
TEST_F(LevelSelectTest, WithTwoMarkersSetAClassicScreenShowsChapter2) {
  seed("mygame_level2", firstLevels(5, 2));
  seed("mygame_level3", firstLevels(9, 3));
  // The steps of open() are written out here because its reset would clear marker 2 again just
  // before the load.
  platform::game_state::resetAll();
  Marker2::chapterNumber = 2;  // left set on the way in
  ASSERT_TRUE(engine->load(scene::kLevelChoice3));
  EXPECT_EQ(badges(), badgesFor(firstLevels(5, 2)));
  EXPECT_EQ(openLevels(), 6);
}

// The badge and the button are missing at different levels, so each report can be counted by
// itself. openLevels() and badges() are no use here, since both need all 20 objects.
TEST_F(LevelSelectTest, MissingBadgeOrButtonIsReportedAndTheRestStillDone) {
  withoutBadge = 2;
  withoutButton = 9;
  seed("mygame_level", medalsOf({{1, 3}, {2, 3}, {3, 1}}));
  open(scene::kLevelChoice);
  std::vector<std::string> log = takeLog();
  EXPECT_EQ(std::count_if(
                log.begin(), log.end(),
                [](const std::string& line) { return line.find("level 2") != std::string::npos; }),
            1);
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) {
                            return line.find("Level9_btn") != std::string::npos;
                          }),
            1);
  // Level 3 comes after the missing badge of level 2, and level 20 after the missing button of
  // level 9, so these checks show that neither pass stopped at the gap. Three medals in a row
  // leave level 4 open and 5 closed.
  EXPECT_EQ(engine->find(levelBadge(3))->image()->picture.name, "childBronze");
  EXPECT_TRUE(engine->find(levelButton(4))->button()->interactable);
  EXPECT_FALSE(engine->find(levelButton(5))->button()->interactable);
  EXPECT_FALSE(engine->find(levelButton(20))->button()->interactable);
}

}  // namespace
