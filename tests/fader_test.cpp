// The fade contract: timing at each speed, dropped requests, the hand-over between screens.
#include <gtest/gtest.h>

#include "tests/engine_fixture.h"

using platform::Fader;
using testing_support::EngineTest;
using testing_support::Probe;

namespace {

class FaderTest : public EngineTest {
 protected:
  // Screens "A" and "B": each counts its frames; "A" may request a fade from its frame step.
  int framesOfA = 0, framesOfB = 0;
  std::function<void()> onFrameOfA;
  int resets = 0;

  void SetUp() override {
    engine->scenes().add("A", [this](platform::Scene& scene) {
      scene.add("a").add<Probe>().frame = [this](Probe&) {
        ++framesOfA;
        if (onFrameOfA) onFrameOfA();
      };
    });
    engine->scenes().add("B", [this](platform::Scene& scene) {
      scene.add("b").add<Probe>().frame = [this](Probe&) { ++framesOfB; };
    });
    engine->load("A");
  }

  // Frames until `done` holds, at most 200; returns the number of frames run.
  int framesUntil(const std::function<bool()>& done) {
    int count = 0;
    while (!done() && count < 200) {
      frames(1);
      ++count;
    }
    return count;
  }
};

TEST_F(FaderTest, FadeOutLoadAndFadeInTakeOneOverTheSpeedEach) {
  struct Case {
    float speed;
    int framesEachWay;  // 0.2 s, 0.1 s, 0.05 s of 1/60 s frames
  } cases[] = {{5, 12}, {10, 6}, {20, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    engine->load("A");
    engine->fade("B", platform::kBlack, c.speed);
    EXPECT_EQ(engine->fader().phase(), Fader::Phase::Out);
    // The scene is ordered in the frame in which the overlay becomes opaque and has replaced
    // the old one by the next frame.
    EXPECT_EQ(framesUntil([&] { return engine->sceneName() == "B"; }), c.framesEachWay);
    EXPECT_EQ(engine->fader().phase(), Fader::Phase::In);
    EXPECT_FLOAT_EQ(engine->fader().opacity(), 1);
    EXPECT_EQ(framesUntil([&] { return engine->fader().opacity() == 0; }), c.framesEachWay);
    // One frame after the overlay is clear it goes, and the fader takes requests again.
    EXPECT_EQ(engine->fader().phase(), Fader::Phase::In);
    frames(1);
    EXPECT_TRUE(engine->fader().idle());
  }
}

TEST_F(FaderTest, RequestsWhileFadingAreDroppedButTheirResetsStay) {
  EXPECT_TRUE(engine->fade("B", platform::kBlack, 5));
  // Fading out: the old screen still runs, resets, and asks again; only the first request counts,
  // and the fader says which it took.
  onFrameOfA = [this] {
    ++resets;
    engine->fade("A", platform::kGrey, 20);
  };
  framesUntil([&] { return engine->sceneName() == "B"; });
  EXPECT_EQ(framesOfA, 12);
  EXPECT_EQ(resets, 12);
  EXPECT_EQ(engine->fader().colour(), platform::kBlack);

  // Fading in: the new screen runs from its first frame, and requests are still dropped up to and
  // including the frame in which the overlay goes.
  int frameOfB = 0;
  while (!engine->fader().idle()) {
    EXPECT_FALSE(engine->fade("A", platform::kBlack, 5));
    frames(1);
    ++frameOfB;
  }
  EXPECT_EQ(frameOfB, 13);
  EXPECT_EQ(framesOfB, 13);
  EXPECT_EQ(engine->sceneName(), "B");

  // The frame after the fade-in has ended takes a request again.
  EXPECT_TRUE(engine->fade("A", platform::kBlack, 20));
  EXPECT_EQ(engine->fader().phase(), Fader::Phase::Out);
}

TEST_F(FaderTest, SceneIsOrderedOncePerRequest) {
  int created = 0;
  engine->scenes().add("B", [&](platform::Scene& scene) {
    scene.add("b").add<Probe>().create = [&](Probe&) { ++created; };
  });
  engine->fade("B", platform::kBlack, 20);
  frames(30);
  EXPECT_EQ(created, 1);
}

TEST_F(FaderTest, UnregisteredSceneIsLoggedAndLeavesTheFaderIdle) {
  takeLog();
  EXPECT_FALSE(engine->fade("Nowhere", platform::kBlack, 10));
  EXPECT_TRUE(engine->fader().idle());
  EXPECT_EQ(takeLog(), std::vector<std::string>{
                           "Scene \"Nowhere\" is not registered; the fade request is dropped"});
  engine->fade("B", platform::kBlack, 10);
  EXPECT_EQ(engine->fader().phase(), Fader::Phase::Out);
}

TEST_F(FaderTest, OldScreenTakesClicksUntilTheReplacement) {
  int clicks = 0;
  engine->scenes().add("A", [&](platform::Scene& scene) {
    auto& object = scene.add("button");
    object.makeButton({0, 0, 720, 1280});
    object.add<Probe>().create = [&](Probe& probe) {
      probe.button()->addClickListener([&] { ++clicks; });
    };
  });
  engine->load("A");
  engine->fade("B", platform::kBlack, 5);
  platform::InputFrame tap;
  tap.pointer = {at(platform::PointerEvent::Kind::Down, {360, 640}),
                 at(platform::PointerEvent::Kind::Up, {360, 640})};
  for (int i = 0; i < 12; ++i)
    engine->frame(testing_support::kFrame, tap);
  EXPECT_EQ(clicks, 12);
  EXPECT_EQ(engine->sceneName(), "B");
}

}  // namespace
