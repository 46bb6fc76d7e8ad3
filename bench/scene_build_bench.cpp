// The cost of building a screen of the game as a tap brings it, over a store held in memory as the
// page holds its own (every result of the classic and advanced chapters written).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/chapter.h"
#include "core/rules.h"
#include "core/scene_names.h"
#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_log.h"
#include "hosts/headless/simulated_ads.h"
#include "platform/engine.h"
#include "platform/game_field.h"
#include "platform/store.h"
#include "screens/game_scenes.h"

namespace {

// The page's store answers from the rows it read once: an ordered map of its keys.
class MemoryStore final : public platform::Store {
 public:
  std::optional<std::int32_t> read(std::string_view key) override {
    auto row = rows_.find(key);
    return row != rows_.end() ? row->second : 0;
  }
  void set(std::string_view key, std::int32_t value) override { rows_[std::string(key)] = value; }
  void keepAtLeast(std::string_view key, std::int32_t value, std::int32_t most) override {
    const std::int32_t stored = *read(key);
    set(key, stored >= 0 && stored <= most && stored > value ? stored : value);
  }

 private:
  std::map<std::string, std::int32_t, std::less<>> rows_;
};

// Every level of every chapter with a medal: a third of them gold (only the first chapter open),
// or all gold (every chapter open, every count shown).
void seed(platform::Store& store, bool allGold) {
  auto fill = [&](const char* prefix) {
    for (int level = 1; level <= core::kLevelsPerChapter; ++level)
      store.set(prefix + std::to_string(level), allGold ? 3 : level % 3 + 1);
  };
  for (const char* prefix : core::kClassicPrefixes)
    fill(prefix);
  for (const char* prefix : core::kAdvancedPrefixes)
    fill(prefix);
}

void BM_BuildScreen(benchmark::State& state, const char* screen, bool allGold) {
  platform::game_state::resetAll();
  hosts::headless::MemoryLog log;
  hosts::headless::HeadlessDevice device;
  hosts::headless::SimulatedAds ads;
  MemoryStore store;
  seed(store, allGold);
  platform::Engine engine({store, device, ads, log});
  screens::registerGameScenes(engine.scenes());
  for (auto _ : state)
    benchmark::DoNotOptimize(engine.load(screen));
}
BENCHMARK_CAPTURE(BM_BuildScreen, chapter_choice, core::scene::kChapterChoice, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildScreen, chapter_choice_all_open, core::scene::kChapterChoice, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildScreen, home, core::scene::kHome, false)->Unit(benchmark::kMicrosecond);

}  // namespace
