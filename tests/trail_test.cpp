// The finger trail: hidden until the finger first moves, then sliding to the point under it in
// the plane that faces the camera.
#include <gtest/gtest.h>

#include "core/scene_names.h"
#include "play/particle_movement.h"
#include "tests/engine_fixture.h"

namespace scene = core::scene;

using testing_support::EngineTest;
using Kind = platform::PointerEvent::Kind;

namespace {

class TrailTest : public EngineTest {
 protected:
  platform::Vec3 forward{0, 0, 1};

  void SetUp() override {
    engine->scenes().add(scene::kQuestion, [this](platform::Scene& scene) {
      auto& camera = scene.add("MainCamera");
      camera.position = {0, 0, -10};
      camera.add<platform::Camera>().forward = forward;
      auto& trail = scene.add("Trail");
      trail.position = {360, 640, 0};
      trail.add<particle_Movement>();
      trail.add<platform::TrailRenderer>();
    });
  }
  platform::Object& trail() { return *engine->find("Trail"); }
  bool shown() { return trail().get<platform::TrailRenderer>()->enabled; }
  void step(platform::PlainRow<platform::PointerEvent> events) {
    platform::InputFrame frame;
    frame.pointer = std::move(events);
    frames(1, frame);
  }
  std::size_t trailLines() {
    auto lines = takeLog();
    return std::count(lines.begin(), lines.end(), "Trail enabled");
  }
};

TEST_F(TrailTest, StillTouchShowsNothingAndTheFirstMoveShowsTheTrailOnce) {
  engine->load(scene::kQuestion);
  step({at(Kind::Down, {100, 200})});
  step({});
  EXPECT_FALSE(shown());
  EXPECT_FLOAT_EQ(trail().position.x, 360);
  EXPECT_EQ(trailLines(), 0u);

  step({at(Kind::Move, {100, 300})});
  EXPECT_TRUE(shown());
  // The object keeps its depth and comes to the point under the finger.
  EXPECT_NEAR(trail().position.x, 100, 1e-3);
  EXPECT_NEAR(trail().position.y, 300, 1e-3);
  EXPECT_FLOAT_EQ(trail().position.z, 0);
  step({at(Kind::Move, {500, 900})});
  EXPECT_NEAR(trail().position.x, 500, 1e-3);
  EXPECT_EQ(trailLines(), 1u);

  // Every load of the screen starts hidden again.
  engine->load(scene::kQuestion);
  EXPECT_FALSE(shown());
}

TEST_F(TrailTest, HeldMouseMovesTheObjectEveryFrameMovedOrNot) {
  engine->load(scene::kQuestion);
  platform::PointerEvent press = at(Kind::Down, {200, 400});
  press.mouse = true;
  step({press});
  EXPECT_TRUE(shown());
  EXPECT_NEAR(trail().position.x, 200, 1e-3);
  trail().position = {0, 0, 0};
  step({});
  EXPECT_NEAR(trail().position.x, 200, 1e-3);
  EXPECT_NEAR(trail().position.y, 400, 1e-3);
}

TEST_F(TrailTest, CameraAlongThePlaneLeavesTheObjectButStillShowsTheTrail) {
  // A camera with no viewing direction gives the plane no normal: every ray runs along it.
  forward = {0, 0, 0};
  engine->load(scene::kQuestion);
  step({at(Kind::Down, {100, 200})});
  step({at(Kind::Move, {150, 250})});
  EXPECT_FLOAT_EQ(trail().position.x, 360);
  EXPECT_FLOAT_EQ(trail().position.y, 640);
  EXPECT_TRUE(shown());
  EXPECT_EQ(trailLines(), 1u);
}

}  // namespace
