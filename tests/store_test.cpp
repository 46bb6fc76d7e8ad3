// Tests for the SQLite store: round trips, awkward keys, tampered and bad files, unwritable media.
#include "hosts/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::SqliteStore;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A fresh folder under the system temp folder, removed with everything in it.
struct TempFolder {
  TempFolder() {
    static std::atomic<int> counter{0};
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("dotpattern-store-") + test->name() + "-" +
                       std::to_string(::getpid()) + "-" + std::to_string(counter++);
    for (char& c : name) {
      if (c == '/') c = '_';  // parameterised test names carry a slash
    }
    path = fs::temp_directory_path() / name;
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
  }
  fs::path path;
};

struct Log {
  std::function<void(std::string)> sink() {
    return [this](std::string line) { lines.push_back(std::move(line)); };
  }
  std::vector<std::string> lines;
};

std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(file, std::ios::binary | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Files the store moved aside next to the database.
std::vector<fs::path> moved_aside(const fs::path& db) {
  std::vector<fs::path> found;
  const std::string prefix = db.filename().string() + ".corrupt-";
  for (const auto& entry : fs::directory_iterator(db.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.find("-journal") == std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// Runs SQL against the file directly, the way someone editing it by hand would.
void edit_file(const fs::path& db, const std::string& sql) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(raw);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// ---------------------------------------------------------------------------------------------
// Reading and writing

class StoreRoundTrip : public ::testing::TestWithParam<bool> {};  // true: a file, false: memory

TEST_P(StoreRoundTrip, ReadsWhatWasLastWritten) {
  TempFolder dir;
  Log log;
  SqliteStore store(GetParam() ? (dir.path / "store.db").string() : ":memory:", log.sink());

  EXPECT_EQ(store.get("best"), 0);
  store.set("best", 12);
  store.set("level", 3);
  EXPECT_EQ(store.get("best"), 12);
  store.set("best", -7);
  EXPECT_EQ(store.get("best"), -7);
  EXPECT_EQ(store.get("level"), 3);
  EXPECT_EQ(store.get("Best"), 0) << "keys are case-sensitive";
  store.set("low", kMin);
  store.set("high", kMax);
  EXPECT_EQ(store.get("low"), kMin);
  EXPECT_EQ(store.get("high"), kMax);
  EXPECT_TRUE(log.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(FileAndMemory, StoreRoundTrip, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(Store, ValuesSurviveReopening) {
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  Log log;
  {
    SqliteStore store(db.string(), log.sink());
    store.set("best", 41);
    store.set("best", 42);
    store.set("sound", 1);
  }
  SqliteStore store(db.string(), log.sink());
  EXPECT_EQ(store.get("best"), 42);
  EXPECT_EQ(store.get("sound"), 1);
  EXPECT_EQ(store.get("never"), 0);
  EXPECT_TRUE(log.lines.empty());
}

TEST(Store, AwkwardKeysAreStoredAsData) {
  const std::vector<std::string> keys = {
      "it's\"; DROP TABLE store; --",
      "' OR '1'='1",
      "%",
      "_",
      "?1",
      "",
      std::string("a\0b", 3),
      "a",
      "ключ ★",
      std::string(10000, 'k'),
  };
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  Log log;
  {
    SqliteStore store(db.string(), log.sink());
    store.set("plain", 99);
    for (std::size_t i = 0; i < keys.size(); ++i)
      store.set(keys[i], static_cast<int>(i) + 1);
    store.set(std::string_view{}, 500);  // an empty view with no storage is the key ""
  }
  SqliteStore store(db.string(), log.sink());
  EXPECT_EQ(store.get("plain"), 99);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int expected = keys[i].empty() ? 500 : static_cast<int>(i) + 1;
    EXPECT_EQ(store.get(keys[i]), expected) << "key #" << i;
  }
  EXPECT_EQ(store.get("b"), 0);
  EXPECT_TRUE(log.lines.empty());
}

TEST(Store, TamperedValuesReadClampedOrAsZero) {
  struct Case {
    const char* key;
    const char* stored;  // an SQL literal
    std::int32_t expected;
  };
  const Case cases[] = {
      {"huge", "5000000000", kMax},
      {"tiny", "-5000000000", kMin},
      {"int64 max", "9223372036854775807", kMax},
      {"edge", "2147483647", kMax},
      {"digits as text", "'42'", 42},  // the column's integer affinity makes this a number
      {"words", "'lots'", 0},
      {"fraction", "2.5", 0},
      {"bytes", "x'0102'", 0},
  };
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  Log log;
  { SqliteStore create(db.string(), log.sink()); }
  for (const Case& c : cases) {
    edit_file(db, std::string("INSERT INTO store VALUES('") + c.key + "', " + c.stored + ")");
  }
  SqliteStore store(db.string(), log.sink());
  for (const Case& c : cases)
    EXPECT_EQ(store.get(c.key), c.expected) << c.key;
  EXPECT_TRUE(log.lines.empty());
}

// ---------------------------------------------------------------------------------------------
// Files that are not a readable database

const std::string kGarbage = [] {
  std::string bytes = "these bytes were never a database\n";
  for (int i = 0; i < 200; ++i)
    bytes += static_cast<char>((i * 37) % 256);
  return bytes;
}();

TEST(StoreRecovery, GarbageFileIsMovedAsideAndANewStoreStarts) {
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  write_bytes(db, kGarbage);
  Log log;
  {
    SqliteStore store(db.string(), log.sink());
    EXPECT_EQ(store.get("best"), 0);
    store.set("best", 8);
    EXPECT_EQ(store.get("best"), 8);
  }
  const auto aside = moved_aside(db);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(read_bytes(aside[0]), kGarbage);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(db.string()), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find(aside[0].string()), std::string::npos) << log.lines[0];

  SqliteStore reopened(db.string(), log.sink());
  EXPECT_EQ(reopened.get("best"), 8) << "the new store is a real file";
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(StoreRecovery, EachBadFileGetsItsOwnName) {
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  Log log;
  for (const char* bytes : {"first bad file", "second bad file", "third bad file"}) {
    write_bytes(db, std::string(bytes) + kGarbage);  // over whatever the store made
    SqliteStore store(db.string(), log.sink());
    store.set("best", 1);
  }
  const auto aside = moved_aside(db);
  ASSERT_EQ(aside.size(), 3u);  // same second or not, nothing was overwritten
  std::vector<std::string> contents;
  contents.reserve(aside.size());
  for (const auto& file : aside)
    contents.push_back(read_bytes(file).substr(0, 14));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents,
            (std::vector<std::string>{"first bad file", "second bad fil", "third bad file"}));
  EXPECT_EQ(log.lines.size(), 3u);
}

TEST(StoreRecovery, DamageFoundWhileReadingIsMovedAside) {
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  Log log;
  {
    SqliteStore store(db.string(), log.sink());
    store.set("best", 5);
  }
  // Keep the header and schema page intact, so the file opens and only reading the table fails.
  const auto size = fs::file_size(db);
  ASSERT_GT(size, 4096u);
  write_bytes(db, std::string(size - 4096, '\xAB'), 4096);
  const std::string damaged = read_bytes(db);

  SqliteStore store(db.string(), log.sink());
  EXPECT_EQ(store.get("best"), 0);
  EXPECT_EQ(log.lines.size(), 1u);
  const auto aside = moved_aside(db);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(read_bytes(aside[0]), damaged);
  store.set("best", 6);
  EXPECT_EQ(store.get("best"), 6);
  EXPECT_EQ(log.lines.size(), 1u);
}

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

class StoreRefusingWrites : public ::testing::TestWithParam<Refusal> {};

TEST_P(StoreRefusingWrites, KeepsWritesForTheSessionAndSaysSoOnce) {
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  Log log;
  {
    SqliteStore store(db.string(), log.sink());
    store.set("best", 10);
    store.set("level", 4);
  }

  std::int32_t best_before = 0;
  std::unique_ptr<SqliteStore> store;
  {
    RefuseWrites refusal(GetParam(), db);
    if (!refusal.cannot_force().empty()) GTEST_SKIP() << refusal.cannot_force();
    store = std::make_unique<SqliteStore>(db.string(), log.sink());
    best_before = store->get("best");
    store->set("best", 11);
    store->set("new", 1);
    store->set("new", 2);
    store->set("best", 12);
  }  // checked after the refusal is lifted, so a failing check can still be reported

  EXPECT_EQ(best_before, 10);
  EXPECT_EQ(store->get("best"), 12);
  EXPECT_EQ(store->get("new"), 2);
  EXPECT_EQ(store->get("level"), 4) << "values on file still read";
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(db.string()), std::string::npos) << log.lines[0];

  store->set("later", 3);  // still the same session: kept in memory, no second line
  EXPECT_EQ(store->get("later"), 3);
  EXPECT_EQ(log.lines.size(), 1u);
  store.reset();

  SqliteStore reopened(db.string(), log.sink());
  EXPECT_EQ(reopened.get("best"), 10) << "the refused writes never reached the file";
  EXPECT_EQ(reopened.get("new"), 0);
  EXPECT_TRUE(moved_aside(db).empty());
}

INSTANTIATE_TEST_SUITE_P(Refusals, StoreRefusingWrites,
                         ::testing::Values(Refusal::kReadOnly, Refusal::kLocked,
                                           Refusal::kDiskFull),
                         [](const auto& info) { return name_of(info.param); });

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
