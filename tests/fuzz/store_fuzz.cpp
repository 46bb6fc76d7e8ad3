// Fuzzes the store and the game's best-of rule over any values: plain and best-of writes, the
// game's own keepBest, values edited into the file by hand (any 64-bit integer, bytes), closing
// and reopening, and bytes of damage anywhere in the file. What must hold: a value reads back as
// written; a best-of write never lowers what is stored; the game's results stay within their
// range and never drop; the file holds one row a key; nothing crashes or trips a sanitizer.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "hosts/common/kept_writes.h"
#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_log.h"
#include "hosts/headless/simulated_ads.h"
#include "hosts/store/sqlite_store.h"
#include "platform/engine.h"
#include "progress/best_result.h"

namespace {

namespace fs = std::filesystem;

const std::string kKeys[] = {
    "mygame_level1", "mygame_level20", "highScore1", "highScore3", "", std::string("a\0b", 3)};

// Each key's range for a best-of write: a medal, an arcade score, or a wide one, below the 32-bit
// limit that a value edited in past it reads as, so such a value is out of range in the file and
// in memory alike.
std::int32_t mostFor(const std::string& key) {
  if (key.rfind("mygame_level", 0) == 0) return progress::kMostMedal;
  if (key.rfind("highScore", 0) == 0) return progress::kMostScore;
  return 1 << 30;
}

// On a memory file system where there is one, so the store's syncs cost nothing.
const fs::path& folder() {
  static const fs::path path = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("dotpattern-store-fuzz-" + std::to_string(::getpid()));
  }();
  return path;
}

[[noreturn]] void fail(const char* what, const std::string& key) {
  std::fprintf(stderr, "store fuzz: %s (key \"%s\")\n", what, key.c_str());
  std::abort();
}

// The game: a store on the file and an engine on it, so keepBest runs as it does in play.
struct Game {
  explicit Game(const std::string& path)
      : store(
            path, [](const std::string&) {},
            hosts::SqliteStore::Timing{0, std::chrono::milliseconds{0},
                                       std::chrono::milliseconds{0}, 0}),
        engine(platform::Services{store, device, ads, log}) {}
  hosts::headless::MemoryLog log;
  hosts::headless::HeadlessDevice device;
  hosts::headless::SimulatedAds ads;
  hosts::SqliteStore store;
  platform::Engine engine;
};

struct Edit {
  bool done = false;
  bool integer = false;  // else bytes, which read as 0 and give way to any write
  std::int32_t reads = 0;
};

// Writes a value into the file as a hand edit would, behind the store's back.
Edit edit(const std::string& path, const std::string& key, FuzzedDataProvider& in) {
  sqlite3* raw = nullptr;
  sqlite3_stmt* stmt = nullptr;
  Edit edited;
  if (sqlite3_open(path.c_str(), &raw) == SQLITE_OK &&
      sqlite3_prepare_v2(raw, "INSERT OR REPLACE INTO store(key, value) VALUES(?1, ?2)", -1, &stmt,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (in.ConsumeBool()) {
      const auto value = in.ConsumeIntegral<std::int64_t>();
      sqlite3_bind_int64(stmt, 2, value);
      edited.integer = true;
      edited.reads = static_cast<std::int32_t>(
          std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max()));
    } else {
      const std::string bytes = in.ConsumeBytesAsString(8);
      sqlite3_bind_blob(stmt, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    edited.done = sqlite3_step(stmt) == SQLITE_DONE;
  }
  sqlite3_finalize(stmt);
  sqlite3_close(raw);
  return edited;
}

// Rows beyond one a key, read through the table itself and not its key index.
int extraRows(const std::string& path) {
  sqlite3* raw = nullptr;
  sqlite3_stmt* stmt = nullptr;
  int extra = 0;
  if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(raw, "SELECT count(*) - count(DISTINCT key) FROM store NOT INDEXED", -1,
                         &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    extra = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(raw);
  return extra;
}

void damage(const std::string& path, FuzzedDataProvider& in) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size == 0) return;
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(in.ConsumeIntegralInRange<std::uint64_t>(0, size - 1)));
  const std::string bytes = in.ConsumeBytesAsString(in.ConsumeIntegralInRange(1, 64));
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  std::error_code ec;
  fs::remove_all(folder(), ec);
  fs::create_directories(folder());
  const std::string path = (folder() / "store.db").string();

  // What each key must read as, where that is known (damage makes it unknown).
  std::map<std::string, std::int32_t> model;
  auto game = std::make_unique<Game>(path);
  for (int step = 0; step < 48 && in.remaining_bytes() > 0; ++step) {
    const std::string& key = kKeys[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)];
    switch (in.ConsumeIntegralInRange(0, 5)) {
      case 0: {
        const auto value = in.ConsumeIntegral<std::int32_t>();
        game->store.set(key, value);
        model[key] = value;
        break;
      }
      case 1: {
        const std::int32_t most = mostFor(key);
        const auto value = in.ConsumeIntegral<std::int32_t>();
        game->store.keepAtLeast(key, value, most);
        const std::int32_t after = game->store.get(key);
        // A stored result only rises; anything else is written over. A key whose value is not
        // known (after damage) holds the value or a greater result.
        if (auto known = model.find(key); known != model.end()) {
          if (after != hosts::afterWrite(known->second, {value, true, most}))
            fail("a best-of write kept neither the best nor the new value", key);
        } else if (after != value && (after < value || after > most)) {
          fail("a best-of write was not kept", key);
        }
        model[key] = after;
        break;
      }
      case 2: {
        const int most = in.ConsumeBool() ? progress::kMostMedal : progress::kMostScore;
        const int value = in.ConsumeIntegralInRange(-5, most + 5);
        const int before = progress::storedResult(key, most);
        progress::keepBest(key, value, most);
        const int after = progress::storedResult(key, most);
        if (after < before) fail("keepBest lowered a result", key);
        if (after != std::max(before, std::clamp(value, 0, most)))
          fail("keepBest kept neither the best nor the new result", key);
        if (auto stored = game->store.read(key)) model[key] = *stored;
        break;
      }
      case 3: {
        game.reset();
        const Edit edited = edit(path, key, in);
        game = std::make_unique<Game>(path);
        model.erase(key);
        if (edited.done && !edited.integer && game->store.get(key) != 0)
          fail("bytes in the file did not read as 0", key);
        if (edited.done && edited.integer) model[key] = edited.reads;
        break;
      }
      case 4:
        game.reset();
        damage(path, in);
        model.clear();
        game = std::make_unique<Game>(path);
        break;
      default:
        game.reset();  // the game closes and starts again
        game = std::make_unique<Game>(path);
        break;
    }
    for (const auto& [known, value] : model) {
      if (game->store.get(known) != value) fail("a value did not read back as written", known);
    }
  }
  // Unless the store gave up on a medium that keeps getting damaged, the file it writes passed
  // its check when it opened, and what it wrote since holds one row a key.
  const bool inUse = game->store.trouble().empty();
  game.reset();
  if (inUse && extraRows(path) > 0) fail("the file holds a key twice", "");
  fs::remove_all(folder(), ec);
  return 0;
}
