// A crash and a lock while the game plays: another program holds the store file's lock and dies
// with it (a hot journal left behind) while the player finishes a level worse than before; the
// better medal stays on file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_log.h"
#include "hosts/headless/simulated_ads.h"
#include "hosts/store/sqlite_store.h"
#include "platform/engine.h"
#include "platform/game_field.h"
#include "progress/level_progress.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kKey = "mygame_level1";

struct Trial {
  bool openedBeforeTheLock;  // the game was running when the lock was taken, or starts under it
  int holdMs;                // how long the other program holds the lock before it dies
};

// Another program takes the file's exclusive lock, starts overwriting every medal, tells the
// parent it holds the lock, and is killed before it commits.
pid_t holdLockThenCrash(const fs::path& db, int holdMs, int& readyFd) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    sqlite3* raw = nullptr;
    char ok = 0;
    if (sqlite3_open(db.c_str(), &raw) == SQLITE_OK &&
        sqlite3_exec(raw, "BEGIN EXCLUSIVE; UPDATE store SET value = 0", nullptr, nullptr,
                     nullptr) == SQLITE_OK)
      ok = 1;
    if (::write(fds[1], &ok, 1) != 1) ::_exit(2);
    ::usleep(static_cast<useconds_t>(holdMs) * 1000);
    ::kill(::getpid(), SIGKILL);
  }
  ::close(fds[1]);
  readyFd = fds[0];
  return child;
}

class CrashAndLock : public ::testing::TestWithParam<Trial> {};

TEST_P(CrashAndLock, TheBetterMedalStaysWhenAWorseOneIsPlayedUnderTheLock) {
  const Trial trial = GetParam();
  const fs::path db = fs::temp_directory_path() /
                      ("dotpattern-lock-" + std::to_string(::getpid()) + "-" +
                       std::to_string(trial.holdMs) + (trial.openedBeforeTheLock ? "a" : "b"));
  fs::remove_all(db.string() + "-journal");
  fs::remove(db);
  auto quiet = [](const std::string&) {};
  hosts::SqliteStore(db.string(), quiet).set(kKey, 3);

  platform::game_state::resetAll();
  hosts::headless::MemoryLog log;
  hosts::headless::HeadlessDevice device;
  hosts::headless::SimulatedAds ads;
  std::unique_ptr<hosts::SqliteStore> store;
  std::unique_ptr<platform::Engine> engine;
  auto startGame = [&] {
    store = std::make_unique<hosts::SqliteStore>(db.string(), quiet);
    engine = std::make_unique<platform::Engine>(platform::Services{*store, device, ads, log});
  };
  if (trial.openedBeforeTheLock) startGame();

  int readyFd = -1;
  const pid_t holder = holdLockThenCrash(db, trial.holdMs, readyFd);
  ASSERT_GT(holder, 0);
  char ok = 0;
  ASSERT_EQ(::read(readyFd, &ok, 1), 1);
  ::close(readyFd);
  ASSERT_EQ(ok, 1) << "the other program could not take the lock";

  if (!trial.openedBeforeTheLock) startGame();
  level_Progress::LevelProgress::selectedLevel = 1;
  statistics::statistics_setterState::correctAnswerCount = 1;  // a bronze, under the lock
  level_Progress::LevelProgress::CompleteLevel();
  // The game plays on for a second after the other program died.
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);
  for (const auto end = Clock::now() + std::chrono::seconds(1); Clock::now() < end;) {
    engine->frame(1.0f / 60, {});
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  engine.reset();
  store.reset();

  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT value FROM store WHERE key = ?1", -1, &stmt, nullptr),
            SQLITE_OK);
  sqlite3_bind_text(stmt, 1, kKey, -1, SQLITE_STATIC);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(stmt, 0), 3) << "the gold on file was lowered";
  sqlite3_finalize(stmt);
  sqlite3_close(raw);
  fs::remove(db);
  fs::remove(db.string() + "-journal");
}

// Held shorter than one wait for the lock, across a read's wait and into the write's, and long
// enough for the game to give up and try again later.
INSTANTIATE_TEST_SUITE_P(Trials, CrashAndLock,
                         ::testing::Values(Trial{true, 5}, Trial{true, 350}, Trial{false, 5},
                                           Trial{false, 350}),
                         [](const auto& info) {
                           return std::string(info.param.openedBeforeTheLock ? "Running"
                                                                             : "Starting") +
                                  "Held" + std::to_string(info.param.holdMs) + "ms";
                         });

}  // namespace
