// Tests for the SQLite store: round trips, awkward keys, tampered, bad and damaged files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "hosts/store/sqlite_store.h"
#include "tests/store_files.h"

namespace {

using namespace store_files;
using hosts::SqliteStore;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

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

// Two copies of the game on one file, both open before either keeps its result: whichever keeps
// the worse one, and in whichever order, the better stays on file and in both copies' memory.
TEST(StoreTwoCopies, AWorseResultFromEitherCopyNeverLowersTheBetterOne) {
  struct Case {
    const char* key;
    std::int32_t most, better, worse;
    bool worseFirst;
  };
  const Case cases[] = {{"mygame_level1", 3, 3, 1, false},
                        {"mygame_level1", 3, 3, 1, true},
                        {"highScore1", 60000, 900, 500, false},
                        {"highScore1", 60000, 900, 500, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.worseFirst ? ", the worse kept first" : ""));
    TempFolder dir;
    const fs::path db = dir.path / "store.db";
    SqliteStore first(db.string(), [](const std::string&) {});
    SqliteStore second(db.string(), [](const std::string&) {});
    if (c.worseFirst) {
      second.keepAtLeast(c.key, c.worse, c.most);
      first.keepAtLeast(c.key, c.better, c.most);
    } else {
      second.keepAtLeast(c.key, c.better, c.most);
      first.keepAtLeast(c.key, c.worse, c.most);
    }
    EXPECT_EQ(first.get(c.key), c.better);
    EXPECT_EQ(SqliteStore(db.string(), [](const std::string&) {}).get(c.key), c.better);
  }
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

// A damaged header byte, the file format's version for reading or for writing, fails every open
// or every write, which no retry mends; what can still be read is carried over.
TEST(StoreRecovery, FileOfAFormatThisLibraryWillNotUseIsMovedAsideAndANewStoreStarts) {
  struct Case {
    std::streamoff at;
    std::int32_t carried;  // what the new store holds of the old "best"
  } cases[] = {{19, 0}, {18, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    TempFolder dir;
    const fs::path db = dir.path / "store.db";
    Log log;
    seed_store(db, {{"best", 5}, {"other", 1}});
    write_bytes(db, "\x07", c.at);
    {
      SqliteStore store(db.string(), log.sink());
      EXPECT_EQ(store.get("best"), c.carried);
      store.set("other", 2);
      EXPECT_TRUE(store.trouble().empty());
    }
    EXPECT_EQ(moved_aside(db).size(), 1u);
    SqliteStore reopened(db.string(), log.sink());
    EXPECT_EQ(reopened.get("best"), c.carried);
    EXPECT_EQ(reopened.get("other"), 2);
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

// A store file of `count` keys, prefix and number, each holding value(number).
template <class Value>
void fill_store(const fs::path& db, const std::string& prefix, int count, Value value) {
  SqliteStore store(db.string(), [](const std::string&) {});
  for (int i = 0; i < count; ++i)
    store.set(prefix + std::to_string(i), value(i));
}

// Garbage over page `number` (counted from 1) of the file.
void garble_page(const fs::path& db, int number) {
  const int page = query_int(db, "PRAGMA page_size");
  write_bytes(db, std::string(static_cast<std::size_t>(page), '\x5A'),
              static_cast<std::streamoff>(number - 1) * page);
}

// Garbage over one page where the key index lives: the table itself still holds every row, and
// every one of them is carried into the new store.
TEST(StoreRecovery, DamagedKeyIndexIsMovedAsideAndEveryRowCarriedOver) {
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  Log log;
  constexpr int kKeys = 300;
  fill_store(db, "mygame_level", kKeys, [](int i) { return i % 4; });
  const int index_root =
      query_int(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_store_1'");
  ASSERT_GT(index_root, 1);
  garble_page(db, index_root);
  const std::string damaged = read_bytes(db);

  {
    SqliteStore store(db.string(), log.sink());
    for (int i = 0; i < kKeys; ++i)
      ASSERT_EQ(store.get("mygame_level" + std::to_string(i)), i % 4) << i;
    store.set("mygame_level7", 3);
  }
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(std::to_string(kKeys) + " value(s)"), std::string::npos)
      << log.lines[0];
  const auto aside = moved_aside(db);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(read_bytes(aside[0]), damaged) << "the damaged file is kept as it was";

  SqliteStore reopened(db.string(), log.sink());
  EXPECT_EQ(reopened.get("mygame_level7"), 3);
  EXPECT_EQ(reopened.get("mygame_level299"), 299 % 4);
  EXPECT_EQ(log.lines.size(), 1u) << "the new store is sound";
}

// One byte of a key changed in the key index alone: every page is still well formed, but the
// index no longer finds the key, and a write that trusted it would add a second row for the key,
// which the next start reads over the first. The file is moved aside like any damaged one.
TEST(StoreRecovery, KeyIndexThatDisagreesWithTheTableIsMovedAside) {
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  Log log;
  seed_store(db, {{"mygame_level1", 3}, {"mygame_level20", 2}});
  const int page = query_int(db, "PRAGMA page_size");
  const int index_root =
      query_int(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_store_1'");
  ASSERT_GT(index_root, 1);
  const std::string bytes = read_bytes(db);
  const std::size_t at =
      bytes.find("mygame_level1", static_cast<std::size_t>(index_root - 1) * page);
  ASSERT_NE(at, std::string::npos);
  write_bytes(db, "X", static_cast<std::streamoff>(at + 12));
  ASSERT_EQ(query_int(db, "SELECT count(*) FROM pragma_quick_check WHERE quick_check = 'ok'"), 1)
      << "the pages themselves are sound";

  {
    SqliteStore store(db.string(), log.sink());
    store.keepAtLeast("mygame_level1", 1, 3);
    EXPECT_EQ(store.get("mygame_level1"), 3);
  }
  EXPECT_EQ(moved_aside(db).size(), 1u);
  SqliteStore reopened(db.string(), log.sink());
  EXPECT_EQ(reopened.get("mygame_level1"), 3) << "the gold stays";
  EXPECT_EQ(reopened.get("mygame_level20"), 2);
  EXPECT_EQ(query_int(db, "SELECT count(*) FROM store WHERE key = 'mygame_level1'"), 1);
}

// Garbage over one page of the table: the rows on the other pages are carried over, read from
// both ends past the damage.
TEST(StoreRecovery, DamagedTablePageLosesOnlyItsOwnRows) {
  TempFolder dir;
  const fs::path db = dir.path / "store.db";
  Log log;
  constexpr int kKeys = 600;
  fill_store(db, "key", kKeys, [](int i) { return 1000 + i; });
  const int page = query_int(db, "PRAGMA page_size");
  const int pages = query_int(db, "PRAGMA page_count");
  ASSERT_GT(pages, 6);
  const std::string bytes = read_bytes(db);
  // The table leaf (page type 0x0D) holding the row of a key in the middle.
  int damaged_page = 0;
  for (int p = 2; p <= pages && damaged_page == 0; ++p) {
    const std::string body = bytes.substr(static_cast<std::size_t>(p - 1) * page, page);
    if (body[0] == 0x0D && body.find("key300") != std::string::npos) damaged_page = p;
  }
  ASSERT_NE(damaged_page, 0);
  garble_page(db, damaged_page);

  SqliteStore store(db.string(), log.sink());
  int carried = 0;
  for (int i = 0; i < kKeys; ++i) {
    const std::int32_t value = store.get("key" + std::to_string(i));
    if (value != 0) {
      EXPECT_EQ(value, 1000 + i);
      ++carried;
    }
  }
  EXPECT_EQ(store.get("key300"), 0) << "its page is gone";
  EXPECT_GT(carried, kKeys / 2) << "the pages on both sides of the damage are read";
  EXPECT_EQ(store.get("key0"), 1000);
  EXPECT_EQ(store.get("key599"), 1599);
  EXPECT_EQ(moved_aside(db).size(), 1u);
}

}  // namespace
