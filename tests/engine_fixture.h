// A headless engine for tests, and a probe component whose steps a test writes as lambdas.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_log.h"
#include "hosts/headless/simulated_ads.h"
#include "hosts/store/sqlite_store.h"
#include "platform/engine.h"
#include "platform/game_field.h"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60.0f;

// A frame in which the back key is held.
inline platform::InputFrame backKey() {
  platform::InputFrame frame;
  frame.back = true;
  return frame;
}

// A component whose steps are set by the test; operations can be defined by name.
class Probe final : public platform::Component {
 public:
  std::function<void(Probe&)> create, start, frame;
  void onCreate() override {
    if (create) create(*this);
  }
  void onStart() override {
    if (start) start(*this);
  }
  void onFrame() override {
    if (frame) frame(*this);
  }
  void define(std::string name, std::function<void()> operation) {
    defineOperation(std::move(name), std::move(operation));
  }
};

class EngineTest : public ::testing::Test {
 protected:
  // Every test starts as a fresh process does: the game state at its initial values.
  EngineTest() { platform::game_state::resetAll(); }

  hosts::headless::MemoryLog log;
  hosts::headless::HeadlessDevice device;
  hosts::headless::SimulatedAds ads;
  hosts::SqliteStore store{":memory:", [this](const std::string& line) { log.write(line); }};
  std::unique_ptr<platform::Engine> engine =
      std::make_unique<platform::Engine>(platform::Services{store, device, ads, log});

  void frames(int count, const platform::InputFrame& input = {}) {
    for (int i = 0; i < count; ++i)
      engine->frame(kFrame, input);
  }
  platform::Vec2 pixels(platform::Vec2 design) const { return engine->designToScreen(design); }
  platform::PointerEvent at(platform::PointerEvent::Kind kind, platform::Vec2 design) const {
    return {kind, pixels(design)};
  }
  std::vector<std::string> takeLog() { return log.takeLines(); }
  // The text of the label on object `name`.
  std::string text(const std::string& name) { return engine->find(name)->label()->text(); }

  // A frame in which the player taps the widget of object `name`, as a finger would.
  void click(const std::string& name) {
    platform::Object* object = engine->find(name);
    ASSERT_TRUE(object && object->widget()) << "no widget on " << name;
    platform::Vec2 centre = object->widget()->rect.centre();
    platform::InputFrame tap;
    tap.pointer = {at(platform::PointerEvent::Kind::Down, centre),
                   at(platform::PointerEvent::Kind::Up, centre)};
    engine->frame(kFrame, tap);
  }
};

}  // namespace testing_support
