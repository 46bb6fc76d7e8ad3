// The chapter choice screen: gold medals of each classic chapter open the chapters after it, one
// after another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene_names.h"
#include "progress/chapter_lock.h"
#include "screens/game_scenes.h"
#include "tests/engine_fixture.h"
#include "tests/recording_store.h"

namespace scene = core::scene;

using testing_support::EngineTest;

namespace {

constexpr const char* kButtons[] = {"memorize", "reverse", "alfabeto", "advanced"};
constexpr const char* kLocks[] = {"lock1", "lock2", "lock3", "lock4"};

// The picture the lock images have before the screen is brought up to date.
const platform::Picture kBlankLock{"blank", ""};

class ChapterUnlockTest : public EngineTest {
 protected:
  // A button or lock image the screen leaves out.
  std::string without;

  void SetUp() override {
    engine->scenes().add(scene::kChapterChoice, [this](platform::Scene& scene) {
      scene.add("normal").makeButton({100, 100, 500, 120});
      for (int k = 0; k < 4; ++k) {
        float y = 260.0f + k * 160;
        if (without != kButtons[k]) scene.add(kButtons[k]).makeButton({100, y, 500, 120});
        if (without != kLocks[k]) scene.add(kLocks[k]).makeImage({520, y, 80, 80}, kBlankLock);
      }
      scene.add("chapterLock").add<chapterLock>();
    });
  }

  // Levels 1 to `golds` gold, the next `silvers` silver, the rest nothing: all 20 keys written.
  void seed(const std::string& prefix, int golds, int silvers = 0) {
    for (int level = 1; level <= 20; ++level) {
      int medal = level <= golds ? 3 : level <= golds + silvers ? 2 : 0;
      store.set(prefix + std::to_string(level), medal);
    }
  }

  chapterLock& lock() { return *engine->find("chapterLock")->get<chapterLock>(); }

  // The row in force: how many of the four chapters after chapter 1 are open, plus one. Checks
  // that open chapters have their lock hidden and closed ones show the lock picture.
  int row() {
    int open = 0;
    while (open < 4 && engine->find(kButtons[open])->button()->interactable)
      ++open;
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(kButtons[k]);
      const platform::Image& image = *engine->find(kLocks[k])->image();
      if (k < open) {
        EXPECT_FALSE(image.visible);
        EXPECT_EQ(image.picture.name, "blank");
      } else {
        EXPECT_FALSE(engine->find(kButtons[k])->button()->interactable);
        EXPECT_TRUE(image.visible);
        EXPECT_EQ(image.picture.name, "lockSymbol");
      }
    }
    EXPECT_TRUE(engine->find("normal")->button()->interactable);
    return open + 1;
  }
};

TEST_F(ChapterUnlockTest, GoldsOfEachChapterOpenTheNextInTurn) {
  struct Case {
    const char* what;
    int golds1, golds2, golds3, golds4;
    int row;
    int silvers1 = 0;
  } cases[] = {
      {"fresh install", 0, 0, 0, 0, 1},
      {"17 golds and 3 silvers in chapter 1", 17, 0, 0, 0, 1, 3},
      {"18 golds in chapter 1", 18, 0, 0, 0, 2},
      {"chapter 2 at 14", 18, 14, 20, 20, 2},
      {"chapter 2 at 15, chapter 3 at 14", 20, 15, 14, 0, 3},
      {"chapter 3 at 15, chapter 4 at 14", 18, 15, 15, 14, 4},
      {"every chapter through", 18, 15, 15, 15, 5},
      {"everything gold", 20, 20, 20, 20, 5},
      {"chapter 1 short of 18 stops the rest", 17, 20, 20, 20, 1},
      {"chapter 3 short stops chapter 4", 20, 20, 14, 20, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seed("mygame_level", c.golds1, c.silvers1);
    seed("mygame_level2", c.golds2);
    seed("mygame_level3", c.golds3);
    seed("mygame_level4", c.golds4);
    ASSERT_TRUE(engine->load(scene::kChapterChoice));
    EXPECT_EQ(row(), c.row);
    EXPECT_EQ(lock().chapter1Golds, c.golds1);
    EXPECT_EQ(lock().chapter2Golds, c.golds2);
    EXPECT_EQ(lock().chapter3Golds, c.golds3);
    EXPECT_EQ(lock().chapter4Golds, c.golds4);
  }
}

TEST_F(ChapterUnlockTest, AdvancedGoldsCountForNothingAndGoldsNeedNoRun) {
  seed("mygame_level", 18);
  seed("mygame_level2", 15);
  seed("mygame_level3", 15);
  seed("mygame_level4", 14);
  seed("mygame_levelx", 20);
  seed("mygame_levelx2", 20);
  ASSERT_TRUE(engine->load(scene::kChapterChoice));
  EXPECT_EQ(lock().chapter4Golds, 14);
  EXPECT_EQ(row(), 4);

  // Golds anywhere in the chapter count, not only a run from level 1.
  for (int level = 1; level <= 20; ++level)
    store.set("mygame_level4" + std::to_string(level), level % 4 == 1 ? 1 : 3);
  ASSERT_TRUE(engine->load(scene::kChapterChoice));
  EXPECT_EQ(lock().chapter4Golds, 15);
  EXPECT_EQ(row(), 5);
}

TEST_F(ChapterUnlockTest, MissingButtonOrLockIsReportedAndTheOthersStillLocked) {
  for (const char* missing : {"reverse", "lock3"}) {
    SCOPED_TRACE(missing);
    without = missing;
    takeLog();
    ASSERT_TRUE(engine->load(scene::kChapterChoice));
    std::vector<std::string> log = takeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(missing), std::string::npos);
    for (int k = 0; k < 4; ++k) {
      if (kButtons[k] != without) {
        EXPECT_FALSE(engine->find(kButtons[k])->button()->interactable) << kButtons[k];
      }
      if (kLocks[k] != without) {
        EXPECT_EQ(engine->find(kLocks[k])->image()->picture.name, "lockSymbol") << kLocks[k];
      }
    }
  }
}

// The game's own chapter choice screen: its gold labels agree with its locks, and each progress key
// is read once per visit, the locks' classic counts serving the labels too.
class ChapterScreenTest : public testing_support::RecordingEngineTest {
 protected:
  ChapterScreenTest() { screens::registerGameScenes(engine->scenes()); }
  void seed(const char* prefix, int golds) {
    for (int level = 1; level <= 20; ++level)
      store.set(prefix + std::to_string(level), level <= golds ? 3 : 2);
  }
};

TEST_F(ChapterScreenTest, LabelsCountEachChapterFromOneReadOfEachKey) {
  struct Case {
    const char* what;
    int golds[6];
    const char* labels[5];
    int reads;
  } cases[] = {
      {"fresh install",
       {0, 0, 0, 0, 0, 0},
       {"0/20 gold", "Needs 18 gold in Normal", "Needs 15 gold in Memorize",
        "Needs 15 gold in Reverse", "Needs 15 gold in Alfabeto"},
       80},
      {"two chapters open",
       {19, 14, 20, 0, 0, 0},
       {"19/20 gold", "14/20 gold", "Needs 15 gold in Memorize", "Needs 15 gold in Reverse",
        "Needs 15 gold in Alfabeto"},
       80},
      {"everything open, the advanced chapters counted together",
       {18, 15, 16, 17, 3, 20},
       {"18/20 gold", "15/20 gold", "16/20 gold", "17/20 gold", "23/40 gold"},
       120},
  };
  const char* prefixes[] = {"mygame_level",  "mygame_level2", "mygame_level3",
                            "mygame_level4", "mygame_levelx", "mygame_levelx2"};
  const char* labels[] = {"normal_golds", "memorize_golds", "reverse_golds", "alfabeto_golds",
                          "advanced_golds"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int chapter = 0; chapter < 6; ++chapter)
      seed(prefixes[chapter], c.golds[chapter]);
    recording.reads = 0;
    ASSERT_TRUE(engine->load(scene::kChapterChoice));
    EXPECT_EQ(recording.reads, c.reads);
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(text(labels[k]), c.labels[k]) << labels[k];
  }
}

}  // namespace
