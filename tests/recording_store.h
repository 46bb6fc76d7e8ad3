// A headless engine whose store notes every write, for tests of what the game keeps.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store.h"
#include "tests/engine_fixture.h"

namespace testing_support {

// The device's store, with every write noted: "writes nothing", "writes the same value again" and
// "writes 0" cannot be told from the values alone; reads are counted.
class RecordingStore final : public platform::Store {
 public:
  explicit RecordingStore(platform::Store& inner) : inner_(inner) {}
  std::optional<std::int32_t> read(std::string_view key) override {
    ++reads;
    return inner_.read(key);
  }
  void set(std::string_view key, std::int32_t value) override {
    writes.emplace_back(std::string(key), value);
    inner_.set(key, value);
  }
  void keepAtLeast(std::string_view key, std::int32_t value, std::int32_t most) override {
    writes.emplace_back(std::string(key), value);
    inner_.keepAtLeast(key, value, most);
  }
  std::int32_t unsaved(std::string_view key) const override { return inner_.unsaved(key); }
  void catchUp() override { inner_.catchUp(); }
  std::string trouble() const override { return inner_.trouble(); }
  std::vector<std::pair<std::string, int>> writes;
  int reads = 0;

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
