// Progress while the store file cannot be used: what the player wins shows and opens levels and
// chapters at once, and what the file holds joins it as soon as the file can be read.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_log.h"
#include "hosts/headless/simulated_ads.h"
#include "hosts/store/sqlite_store.h"
#include "platform/engine.h"
#include "platform/game_field.h"
#include "screens/game_scenes.h"
#include "tests/game_state_names.h"
#include "tests/store_files.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support::state;
using store_files::TempFolder;

constexpr hosts::SqliteStore::Timing kRetryAtOnce{.busyMs = 10,
                                                  .firstRetry = std::chrono::milliseconds{0},
                                                  .lastRetry = std::chrono::milliseconds{0},
                                                  .closingBusyMs = 10};

// The game on a store at `path`, with its own screens.
struct Game {
  explicit Game(const fs::path& path)
      : store(
            path.string(), [this](std::string line) { log.write(std::move(line)); }, kRetryAtOnce) {
    platform::game_state::resetAll();
    screens::registerGameScenes(engine.scenes());
  }

  // The classic result screen of `level` with `medal` right answers, which keeps the medal.
  void finish(int level, int medal) {
    level_Progress::LevelProgressState::selectedLevel = level;
    statistics::statistics_setterState::correctAnswerCount = medal;
    ASSERT_TRUE(engine.load("Result"));
    engine.frame(1.0f / 60, {});
  }
  void open(const char* screen) {
    ASSERT_TRUE(engine.load(screen));
    engine.frame(1.0f / 60, {});
  }
  std::string badge(int level) {
    return std::string(
        engine.find("Level" + std::to_string(level) + "_medal")->image()->picture.name);
  }
  bool interactable(const std::string& button) {
    return engine.find(button)->button()->interactable;
  }

  hosts::headless::MemoryLog log;
  hosts::headless::HeadlessDevice device;
  hosts::headless::SimulatedAds ads;
  hosts::SqliteStore store;
  platform::Engine engine{platform::Services{store, device, ads, log}};
};

// A folder where the file should be: nothing can ever be kept, and the game plays on as one that
// keeps its progress, saying once that it does not.
TEST(StoreUnusable, AFolderAtTheFilesPathStillShowsAndOpensWhatWasWon) {
  TempFolder dir;
  Game game(dir.path);
  game.finish(1, 3);
  game.finish(2, 1);
  game.open("chapterScreen");
  EXPECT_EQ(game.badge(1), "childGold");
  EXPECT_EQ(game.badge(2), "childBronze");
  EXPECT_TRUE(game.interactable("Level3_btn"));
  EXPECT_FALSE(game.interactable("Level4_btn"));

  for (int level = 1; level <= 18; ++level)
    game.finish(level, 3);
  game.open("Classic_screen");
  EXPECT_TRUE(game.interactable("memorize")) << "18 golds open chapter 2";
  EXPECT_FALSE(game.interactable("reverse"));
  EXPECT_FALSE(game.store.trouble().empty());
  int said = 0;
  for (const std::string& line : game.log.takeLines())
    said += line.find(dir.path.string()) != std::string::npos;
  EXPECT_EQ(said, 1) << "the trouble is logged once";
}

// Another program holds the file's lock from the start: the returning player's medals are not
// there yet, the one won meanwhile is; once the lock goes, the next screen shows both, the
// better of the two where both have a level.
TEST(StoreUnusable, ALockHeldFromTheStartJoinsTheFilesMedalsOnceItGoes) {
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  store_files::seed_store(db, {{"mygame_level1", 1}, {"mygame_level2", 2}, {"mygame_level3", 3}});
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  Game game(db);
  game.finish(1, 3);
  game.finish(2, 1);
  game.open("chapterScreen");
  EXPECT_EQ(game.badge(1), "childGold");
  EXPECT_EQ(game.badge(2), "childBronze") << "the file's silver cannot be read yet";
  EXPECT_EQ(game.badge(3), "noMedal");
  EXPECT_FALSE(game.interactable("Level4_btn"));

  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  game.engine.frame(1.0f / 60, {});  // the store tries the file again once a frame
  game.open("chapterScreen");
  EXPECT_EQ(game.badge(1), "childGold");
  EXPECT_EQ(game.badge(2), "childSilver");
  EXPECT_EQ(game.badge(3), "childGold");
  EXPECT_TRUE(game.interactable("Level4_btn"));
  EXPECT_TRUE(game.store.trouble().empty());

  hosts::SqliteStore beside(db.string(), [](const std::string&) {});
  EXPECT_EQ(beside.get("mygame_level1"), 3);
  EXPECT_EQ(beside.get("mygame_level2"), 2) << "the bronze won under the lock lowers nothing";
}

}  // namespace
