// The frame painter on the game's own screens, for tests: a screen shown at a size, its frame
// recorded call by call, and the geometry to compare the calls with.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "hosts/common/scene_painter.h"
#include "platform/object.h"
#include "screens/game_scenes.h"
#include "tests/engine_fixture.h"
#include "tests/recording_painter.h"

namespace testing_support {

using platform::Rect;
using platform::Vec2;
using Kind = PaintCall::Kind;

inline constexpr float kTolerance = 0.5f;

inline bool near(Vec2 a, Vec2 b) {
  return std::fabs(a.x - b.x) <= kTolerance && std::fabs(a.y - b.y) <= kTolerance;
}

inline bool near(const Rect& a, const Rect& b) {
  return near(Vec2{a.x, a.y}, Vec2{b.x, b.y}) && near(Vec2{a.w, a.h}, Vec2{b.w, b.h});
}

inline bool inside(const Rect& inner, const Rect& outer, float tolerance = kTolerance) {
  return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
         inner.x + inner.w <= outer.x + outer.w + tolerance &&
         inner.y + inner.h <= outer.y + outer.h + tolerance;
}

inline bool draws(const PaintCall& call) {
  return call.kind != Kind::Clear && call.kind != Kind::Clip && call.kind != Kind::Unclip;
}

inline std::string describe(const Rect& r) {
  return "{" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) +
         ", " + std::to_string(r.h) + "}";
}

class PainterTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { screens::registerGameScenes(engine->scenes()); }

  void show(const std::string& scene, int width = 1080, int height = 1920) {
    device.setScreen(width, height);
    ASSERT_TRUE(engine->load(scene)) << scene;
    // The screen's components fill in their labels and pictures in their first frames.
    frames(2);
  }
  std::vector<PaintCall> paint(hosts::FrameOptions options = {}) {
    RecordingPainter painter(device.screenSize());
    hosts::paintFrame(*engine, painter, options);
    return std::move(painter.calls);
  }

  // A design rectangle in screen pixels, as the engine maps the pointer.
  Rect pixelRect(const Rect& design) const {
    Vec2 from = pixels({design.x, design.y});
    Vec2 to = pixels({design.x + design.w, design.y + design.h});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
  }
  Rect widgetPixels(const std::string& name) const {
    return pixelRect(engine->find(name)->widget()->rect);
  }
  Rect viewportPixels() const {
    return pixelRect({0, 0, platform::kDesignWidth, platform::kDesignHeight});
  }
};

}  // namespace testing_support
