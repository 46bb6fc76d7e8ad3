// A headless engine whose store notes every write, for tests of what the game keeps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store.h"
#include "tests/engine_fixture.h"

namespace testing_support {

// The device's store, with every write noted: "writes nothing", "writes the same value again" and
// "writes 0" cannot be told from the values alone.
class RecordingStore final : public platform::Store {
 public:
  explicit RecordingStore(platform::Store& inner) : inner_(inner) {}
  std::int32_t get(std::string_view key) override { return inner_.get(key); }
  void set(std::string_view key, std::int32_t value) override {
    writes.emplace_back(std::string(key), value);
    inner_.set(key, value);
  }
  std::vector<std::pair<std::string, int>> writes;

 private:
  platform::Store& inner_;
};

// The engine runs on `recording`; `store` holds the values and takes the test's own writes
// without noting them.
class RecordingEngineTest : public EngineTest {
 protected:
  RecordingEngineTest() {
    engine = std::make_unique<platform::Engine>(platform::Services{recording, device, ads, log});
  }

  RecordingStore recording{store};
};

}  // namespace testing_support
