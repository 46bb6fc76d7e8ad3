// Tests for the SQLite store on media that refuse it: read-only, locked by another program, full,
// unopenable; what it keeps meanwhile and writes once the medium takes it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "hosts/store/sqlite_store.h"
#include "tests/store_files.h"

namespace {

using namespace store_files;
using hosts::SqliteStore;

// ---------------------------------------------------------------------------------------------
// Media that refuse writes

enum class Refusal { kReadOnly, kLocked, kDiskFull };

const char* name_of(Refusal how) {
  switch (how) {
    case Refusal::kReadOnly:
      return "ReadOnly";
    case Refusal::kLocked:
      return "Locked";
    case Refusal::kDiskFull:
      return "DiskFull";
  }
  return "Unknown";
}

void PrintTo(Refusal how, std::ostream* out) {
  *out << name_of(how);
}

// Makes the store file refuse writes for as long as it lives.
class RefuseWrites {
 public:
  RefuseWrites(Refusal how, const fs::path& db) : how_(how), db_(db) {
    switch (how_) {
      case Refusal::kReadOnly:
        fs::permissions(db_, fs::perms::owner_read | fs::perms::group_read);
        fs::permissions(db_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        // Root (or CAP_DAC_OVERRIDE) writes through file modes; the other refusals still run.
        if (::access(db_.c_str(), W_OK) == 0 || ::access(db_.parent_path().c_str(), W_OK) == 0) {
          cannot_force_ = "file modes do not stop this user from writing (running as root?)";
        }
        break;
      case Refusal::kLocked:
        // Another program holding the write lock, as a second copy of the game would.
        if (sqlite3_open(db_.c_str(), &holder_) != SQLITE_OK ||
            sqlite3_exec(holder_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
          cannot_force_ = "could not take the write lock";
        }
        break;
      case Refusal::kDiskFull:
        // A file size limit of 0 makes every write that grows a file fail, as a full disk does.
        old_signal_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_limit_);
        rlimit none = old_limit_;
        none.rlim_cur = 0;
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0) cannot_force_ = "could not limit file size";
        break;
    }
  }
  ~RefuseWrites() {
    switch (how_) {
      case Refusal::kReadOnly:
        fs::permissions(db_.parent_path(), fs::perms::owner_all);
        fs::permissions(db_, fs::perms::owner_read | fs::perms::owner_write);
        break;
      case Refusal::kLocked:
        sqlite3_exec(holder_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder_);
        break;
      case Refusal::kDiskFull:
        ::setrlimit(RLIMIT_FSIZE, &old_limit_);
        ::signal(SIGXFSZ, old_signal_);
        break;
    }
  }
  const std::string& cannot_force() const { return cannot_force_; }

 private:
  Refusal how_;
  fs::path db_;
  std::string cannot_force_;
  sqlite3* holder_ = nullptr;
  rlimit old_limit_{};
  void (*old_signal_)(int) = SIG_DFL;
};

// Retries on every call, so a test sees the file taken up again as soon as it mends.
constexpr SqliteStore::Timing kRetryAtOnce{.busyMs = 10,
                                           .firstRetry = std::chrono::milliseconds{0},
                                           .lastRetry = std::chrono::milliseconds{0},
                                           .closingBusyMs = 10};

class StoreRefusingWrites : public ::testing::TestWithParam<Refusal> {};

TEST_P(StoreRefusingWrites, KeepsWritesUntilTheFileTakesThemAgainAndSaysSoOnce) {
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  Log log;
  seed_store(db, {{"best", 10}, {"level", 4}});

  std::int32_t best_before = 0;
  std::string trouble;
  std::unique_ptr<SqliteStore> store;
  {
    RefuseWrites refusal(GetParam(), db);
    if (!refusal.cannot_force().empty()) GTEST_SKIP() << refusal.cannot_force();
    store = std::make_unique<SqliteStore>(db.string(), log.sink(), kRetryAtOnce);
    best_before = store->get("best");
    store->set("best", 11);
    store->set("new", 1);
    store->set("new", 2);
    store->set("best", 12);
    store->catchUp();
    trouble = store->trouble();
  }  // checked after the refusal is lifted, so a failing check can still be reported

  EXPECT_EQ(best_before, 10);
  EXPECT_EQ(store->get("best"), 12);
  EXPECT_EQ(store->get("new"), 2);
  EXPECT_EQ(store->get("level"), 4) << "values on file still read";
  EXPECT_FALSE(trouble.empty()) << "the player is told while the file refuses";
  ASSERT_EQ(log.lines.size(), 1u) << "one line for the whole spell of refusals";
  EXPECT_NE(log.lines[0].find(db.string()), std::string::npos) << log.lines[0];

  store->catchUp();  // the file takes writes again: what was kept goes out
  EXPECT_TRUE(store->trouble().empty());
  EXPECT_EQ(log.lines.size(), 2u);
  store->set("later", 3);
  EXPECT_EQ(log.lines.size(), 2u);
  {
    SqliteStore beside(db.string(), log.sink());  // another copy of the game reads the file
    EXPECT_EQ(beside.get("best"), 12);
    EXPECT_EQ(beside.get("new"), 2);
    EXPECT_EQ(beside.get("later"), 3);
    EXPECT_EQ(beside.get("level"), 4);
  }
  EXPECT_TRUE(moved_aside(db).empty());
}

INSTANTIATE_TEST_SUITE_P(Refusals, StoreRefusingWrites,
                         ::testing::Values(Refusal::kReadOnly, Refusal::kLocked,
                                           Refusal::kDiskFull),
                         [](const auto& info) { return name_of(info.param); });

// Another program holding the file's lock as the game starts (a backup, the sqlite3 shell): the
// rows cannot be read, which is not the same as no rows, and nothing is written over them.
TEST(StoreLockedAtOpening, CannotReadIsNotZeroAndKeptBestsNeverLowerTheFile) {
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  Log log;
  seed_store(db, {{"gold", 3}, {"bronze", 1}});
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  SqliteStore store(db.string(), log.sink(), kRetryAtOnce);
  EXPECT_EQ(store.read("gold"), std::nullopt);
  EXPECT_EQ(store.get("gold"), 0) << "the screens' plain read";
  store.keepAtLeast("gold", 1, 3);    // a worse medal, played while the best cannot be read
  store.keepAtLeast("bronze", 2, 3);  // a better one
  store.keepAtLeast("fresh", 2, 3);
  store.set("plain", 7);
  EXPECT_EQ(store.read("plain"), 7) << "a plain write is its own value";
  EXPECT_EQ(store.read("gold"), std::nullopt) << "a kept best is no stored value";
  EXPECT_EQ(store.get("gold"), 1) << "the screens show what this session won";
  EXPECT_FALSE(store.trouble().empty());
  EXPECT_EQ(log.lines.size(), 1u);

  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  store.catchUp();
  EXPECT_TRUE(store.trouble().empty());
  EXPECT_EQ(store.read("gold"), 3);
  EXPECT_EQ(store.read("bronze"), 2);
  EXPECT_EQ(store.read("fresh"), 2);
  SqliteStore beside(db.string(), log.sink());
  EXPECT_EQ(beside.get("gold"), 3) << "the gold on file stays";
  EXPECT_EQ(beside.get("bronze"), 2);
  EXPECT_EQ(beside.get("fresh"), 2);
  EXPECT_EQ(beside.get("plain"), 7);
}

// The lock outlives the game: the last chance to write is when it closes, and a lock let go
// while it waits there still lets the kept writes out.
TEST(StoreLockedAtOpening, KeptWritesGoOutAsTheGameClosesWhenTheLockGoesMidWait) {
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  Log log;
  seed_store(db, {{"gold", 3}});
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread release;
  {
    SqliteStore::Timing timing;
    timing.closingBusyMs = 5000;
    SqliteStore store(db.string(), log.sink(), timing);
    store.keepAtLeast("gold", 2, 3);
    store.set("other", 5);
    release = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    });
  }  // waits here for the lock, which goes while it waits
  release.join();
  sqlite3_close(holder);
  SqliteStore beside(db.string(), log.sink());
  EXPECT_EQ(beside.get("gold"), 3);
  EXPECT_EQ(beside.get("other"), 5);
}

TEST(StoreUnopenable, KeepsValuesInMemoryAndSaysSoOnce) {
  TempFolder dir;
  for (const fs::path& path : {dir.path / "missing folder" / "store.db", dir.path}) {
    SCOPED_TRACE(path.string());
    Log log;
    SqliteStore store(path.string(), log.sink());
    EXPECT_EQ(store.get("best"), 0);
    store.set("best", 3);
    store.set("best", 4);
    store.set("other", 5);
    EXPECT_EQ(store.get("best"), 4);
    EXPECT_EQ(store.get("other"), 5);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path.string()), std::string::npos) << log.lines[0];
  }
  EXPECT_FALSE(fs::exists(dir.path / "missing folder"));
}

}  // namespace
