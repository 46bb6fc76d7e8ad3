// The cost of one engine frame on a screen of 40 objects that each have a per-frame step.
#include <benchmark/benchmark.h>

#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_log.h"
#include "hosts/headless/simulated_ads.h"
#include "hosts/store/sqlite_store.h"
#include "platform/engine.h"

namespace {

// Roughly what a dot does each frame: read the touch and a few fields.
class Ticker final : public platform::Component {
 public:
  static inline int ticks = 0;
  void onFrame() override {
    const auto& input = platform::input();
    if (input.touchCount() > 0 && input.touchPhase() == platform::TouchPhase::Ended) ++ticks;
    ticks += platform::deltaTime() > 0;
  }
};

void BM_FrameOf40Objects(benchmark::State& state) {
  hosts::headless::MemoryLog log;
  hosts::headless::HeadlessDevice device;
  hosts::headless::SimulatedAds ads;
  hosts::SqliteStore store(":memory:", [&](const std::string& line) { log.write(line); });
  platform::Engine engine({store, device, ads, log});
  engine.scenes().add("Bench", [](platform::Scene& scene) {
    for (int i = 0; i < 40; ++i) {
      auto& object = scene.add("Object" + std::to_string(i));
      const int column = i % 8, row = i / 8;
      object.makeButton({float(column) * 90, float(row) * 200, 80, 80});
      object.add<Ticker>();
    }
  });
  engine.load("Bench");
  platform::InputFrame input;
  input.pointer.push_back({platform::PointerEvent::Kind::Hover, {540, 960}});
  for (auto _ : state)
    engine.frame(1.0f / 60.0f, input);
  benchmark::DoNotOptimize(Ticker::ticks);
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_FrameOf40Objects);

}  // namespace
