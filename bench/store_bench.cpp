// What the store costs the game: a frame of the arcade screen while another program holds the
// store file's lock (taken before or after the game opened it), and one durable best-of write.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_log.h"
#include "hosts/headless/simulated_ads.h"
#include "hosts/store/sqlite_store.h"
#include "platform/engine.h"
#include "platform/game_field.h"
#include "progress/best_result.h"
#include "screens/game_scenes.h"

namespace {

namespace fs = std::filesystem;

fs::path benchFile(const char* name) {
  fs::path path = fs::temp_directory_path() /
                  (std::string("dotpattern-bench-") + name + "-" + std::to_string(::getpid()));
  fs::remove(path);
  fs::remove(path.string() + "-journal");
  return path;
}

struct Game {
  explicit Game(const fs::path& db) : store(db.string(), [](const std::string&) {}) {
    screens::registerGameScenes(engine.scenes());
  }
  hosts::headless::MemoryLog log;
  hosts::headless::HeadlessDevice device;
  hosts::headless::SimulatedAds ads;
  hosts::SqliteStore store;
  platform::Engine engine{{store, device, ads, log}};
};

// Arg 0: the lock is taken while the game runs; 1: the game starts under it.
void BM_ArcadeFrameUnderHeldLock(benchmark::State& state) {
  const fs::path db = benchFile("lock");
  {
    hosts::SqliteStore(db.string(), [](const std::string&) {}).set("highScore1", 700);
  }
  platform::game_state::resetAll();
  highScoresetting::highScoreSetterState::selectedDifficulty = 1;
  sqlite3* holder = nullptr;
  sqlite3_open(db.c_str(), &holder);
  const bool startsUnderLock = state.range(0) == 1;
  if (startsUnderLock) sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  {
    Game game(db);
    if (!startsUnderLock) sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    game.engine.load("Arcade");
    for (auto _ : state)
      game.engine.frame(1.0f / 60.0f, {});
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_close(holder);
  fs::remove(db);
}
BENCHMARK(BM_ArcadeFrameUnderHeldLock)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One medal kept on the disk before the game goes on: journal, data and directory synced.
void BM_DurableBestOfWrite(benchmark::State& state) {
  const fs::path db = benchFile("write");
  platform::game_state::resetAll();
  {
    Game game(db);
    for (auto _ : state)
      progress::keepBest("mygame_level1", 3, progress::kMostMedal);  // an equal medal is written
  }
  fs::remove(db);
}
BENCHMARK(BM_DurableBestOfWrite)->Unit(benchmark::kMillisecond);

}  // namespace
