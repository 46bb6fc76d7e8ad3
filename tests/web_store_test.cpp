// The web store over a stand-in for the browser's localStorage: writes the storage refuses are
// kept and written once it takes them, a best that cannot be read is never written over, and
// reads come from one read of the items, again after another tab wrote.
#include "hosts/web/web_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The page's localStorage as the web store sees it through its two JavaScript functions.
struct FakeStorage {
  std::map<std::string, int> items;
  bool refuseReads = false;
  bool refuseWrites = false;
  bool changed = false;  // another tab wrote
  int reads = 0;         // calls that asked the storage
  std::string rawRows;   // rows given as they are, ahead of the items'
};
FakeStorage storage;

}  // namespace

// The page's clock stands still: no refused write is tried again by time alone.
extern "C" double emscripten_get_now() {
  return 0;
}

extern "C" int dp_store_get(const char* key, int* out) {
  ++storage.reads;
  if (storage.refuseReads) return -1;
  auto it = storage.items.find(key);
  if (it == storage.items.end()) return 0;
  *out = it->second;
  return 1;
}

extern "C" int dp_store_set(const char* key, int value) {
  if (storage.refuseWrites) return 0;
  storage.items[key] = value;
  return 1;
}

extern "C" char* dp_store_rows() {
  ++storage.reads;
  if (storage.refuseReads) return nullptr;
  std::string text = storage.rawRows;
  for (const auto& [key, value] : storage.items)
    text += (text.empty() ? "" : "\n") + key + " " + std::to_string(value);
  // In memory of its own, which the store frees, as the page's is.
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  text.copy(out, text.size());
  out[text.size()] = '\0';
  return out;
}

extern "C" int dp_store_changed() {
  return std::exchange(storage.changed, false) ? 1 : 0;
}

extern "C" void dp_store_watch() {}

namespace {

// The lines the store logs.
struct Lines final : platform::LogSink {
  std::vector<std::string> lines;
  void write(std::string line) override { lines.push_back(std::move(line)); }
};

TEST(WebStore, RefusedWritesAreKeptAndWrittenOnceTheStorageTakesThem) {
  storage = {};
  storage.items["mygame_level1"] = 3;
  Lines log;
  hosts::web::WebStore store(log);

  storage.refuseWrites = storage.refuseReads = true;  // private browsing, or storage full
  EXPECT_EQ(store.read("mygame_level1"), std::nullopt) << "cannot read is not 0";
  store.keepAtLeast("mygame_level1", 1, 3);  // a worse medal played meanwhile
  EXPECT_EQ(store.get("mygame_level1"), 1) << "the screens show what was won meanwhile";
  store.set("highScore1", 500);
  EXPECT_EQ(store.read("highScore1"), 500);
  EXPECT_FALSE(store.trouble().empty());
  EXPECT_EQ(log.lines.size(), 1u);

  storage.refuseWrites = storage.refuseReads = false;
  store.set("mygame_level2", 2);  // the next write takes the kept ones with it
  EXPECT_TRUE(store.trouble().empty());
  EXPECT_EQ(storage.items, (std::map<std::string, int>{
                               {"highScore1", 500}, {"mygame_level1", 3}, {"mygame_level2", 2}}));
  EXPECT_EQ(log.lines.size(), 2u);
}

// A stored value that is no result (an edited item) is written over; a result is only raised.
TEST(WebStore, BestOfWritesRaiseResultsAndReplaceWhatIsNoResult) {
  storage = {};
  storage.items = {{"mygame_level1", 7}, {"mygame_level2", 3}, {"highScore1", -5}};
  Lines log;
  hosts::web::WebStore store(log);
  store.keepAtLeast("mygame_level1", 1, 3);
  store.keepAtLeast("mygame_level2", 1, 3);
  store.keepAtLeast("highScore1", 300, 60000);
  EXPECT_EQ(storage.items, (std::map<std::string, int>{
                               {"highScore1", 300}, {"mygame_level1", 1}, {"mygame_level2", 3}}));
}

// A screen's many reads ask the storage once; another tab's write is seen from the next frame, and
// a best-of write weighs what the storage holds at that moment, not what was read before.
TEST(WebStore, ReadsComeFromOneReadAndFollowAnotherTabsWrites) {
  storage = {};
  for (int level = 1; level <= 300; ++level)
    storage.items["mygame_level" + std::to_string(level)] = 2;
  Lines log;
  hosts::web::WebStore store(log);
  for (int level = 1; level <= 300; ++level)
    EXPECT_EQ(store.read("mygame_level" + std::to_string(level)), 2);
  EXPECT_EQ(store.read("highScore1"), 0);
  EXPECT_EQ(storage.reads, 1) << "one read of the items";

  storage.items["mygame_level1"] = 3;  // another tab won gold, and has not told yet
  store.keepAtLeast("mygame_level1", 1, 3);
  EXPECT_EQ(storage.items["mygame_level1"], 3) << "a silver here never lowers the gold there";
  EXPECT_EQ(store.read("mygame_level1"), 3);

  storage.items["highScore1"] = 900;
  EXPECT_EQ(store.read("highScore1"), 0);
  storage.changed = true;
  store.catchUp();  // the next frame
  EXPECT_EQ(store.read("highScore1"), 900);
}

// Only a plain decimal integer within 32 bits is a row's value: any other row reads as never
// written.
TEST(WebStore, RowsWithoutAPlainNumberAreNone) {
  storage = {};
  storage.rawRows =
      "least -2147483648\nmost 2147483647\nzero 0\nover 2147483648\nunder -2147483649\n"
      "long 00000000001\nletters 3abc\nsign -\nempty \nnospace";
  Lines log;
  hosts::web::WebStore store(log);
  const std::pair<const char*, int> expected[] = {{"least", -2147483647 - 1},
                                                  {"most", 2147483647},
                                                  {"zero", 0},
                                                  {"over", 0},
                                                  {"under", 0},
                                                  {"long", 0},
                                                  {"letters", 0},
                                                  {"sign", 0},
                                                  {"empty", 0},
                                                  {"nospace", 0}};
  for (const auto& [key, value] : expected)
    EXPECT_EQ(store.read(key), value) << key;
}

}  // namespace
