// The web store over a stand-in for the browser's localStorage: writes the storage refuses are
// kept and written once it takes them, and a best that cannot be read is never written over.
#include "hosts/web/web_store.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The page's localStorage as the web store sees it through its two JavaScript functions.
struct FakeStorage {
  std::map<std::string, int> items;
  bool refuseReads = false;
  bool refuseWrites = false;
};
FakeStorage storage;

}  // namespace

extern "C" int dp_store_get(const char* key, int* out) {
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

namespace {

TEST(WebStore, RefusedWritesAreKeptAndWrittenOnceTheStorageTakesThem) {
  storage = {};
  storage.items["mygame_level1"] = 3;
  std::vector<std::string> log;
  hosts::web::WebStore store([&](std::string line) { log.push_back(std::move(line)); });

  storage.refuseWrites = storage.refuseReads = true;  // private browsing, or storage full
  EXPECT_EQ(store.read("mygame_level1"), std::nullopt) << "cannot read is not 0";
  store.keepAtLeast("mygame_level1", 1, 3);  // a worse medal played meanwhile
  EXPECT_EQ(store.get("mygame_level1"), 1) << "the screens show what was won meanwhile";
  store.set("highScore1", 500);
  EXPECT_EQ(store.read("highScore1"), 500);
  EXPECT_FALSE(store.trouble().empty());
  EXPECT_EQ(log.size(), 1u);

  storage.refuseWrites = storage.refuseReads = false;
  store.set("mygame_level2", 2);  // the next write takes the kept ones with it
  EXPECT_TRUE(store.trouble().empty());
  EXPECT_EQ(storage.items, (std::map<std::string, int>{
                               {"highScore1", 500}, {"mygame_level1", 3}, {"mygame_level2", 2}}));
  EXPECT_EQ(log.size(), 2u);
}

// A stored value that is no result (an edited item) is written over; a result is only raised.
TEST(WebStore, BestOfWritesRaiseResultsAndReplaceWhatIsNoResult) {
  storage = {};
  storage.items = {{"mygame_level1", 7}, {"mygame_level2", 3}, {"highScore1", -5}};
  hosts::web::WebStore store([](const std::string&) {});
  store.keepAtLeast("mygame_level1", 1, 3);
  store.keepAtLeast("mygame_level2", 1, 3);
  store.keepAtLeast("highScore1", 300, 60000);
  EXPECT_EQ(storage.items, (std::map<std::string, int>{
                               {"highScore1", 300}, {"mygame_level1", 1}, {"mygame_level2", 3}}));
}

}  // namespace
