// Scenes and components: step order, delayed calls, kept and destroyed objects, the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine_fixture.h"

using testing_support::EngineTest;
using testing_support::kFrame;
using testing_support::Probe;

namespace {

// Pins down the order in which the engine works and what outlives a screen. Each test registers
// scenes, loads one and runs frames, and probes or listeners record what happened in lists and
// counters for comparison. Creation steps run within the load; input, frame steps, delayed calls
// and the fader follow in that order within a frame, so a faded scene change lands at a frame's
// end. A scene has to be registered before it can be loaded or faded to.
TEST_F(EngineTest, CreationStepsRunBeforeStartStepsBeforeFrameSteps) {
  std::vector<std::string> steps;
  engine->scenes().add("S", [&](platform::Scene& scene) {
    for (std::string name : {"first", "second"}) {
      auto& probe = scene.add(name).add<Probe>();
      // The name is captured by value because the loop variable is gone by the time the step runs;
      // the list is shared by reference.
      probe.create = [&, name](Probe&) { steps.push_back("create " + name); };
      probe.start = [&, name](Probe&) { steps.push_back("start " + name); };
      probe.frame = [&, name](Probe&) { steps.push_back("frame " + name); };
    }
  });
  engine->load("S");
  frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"create first", "create second", "start first",
                                             "start second", "frame first", "frame second"}));
}

TEST_F(EngineTest, FrameRunsInputThenFrameStepsThenDelayedCallsThenTheFader) {
  std::vector<std::string> steps;
  engine->scenes().add("Next", [&](platform::Scene& scene) {
    scene.add("n").add<Probe>().create = [&](Probe&) { steps.push_back("next scene"); };
  });
  engine->scenes().add("S", [&](platform::Scene& scene) {
    auto& object = scene.add("button");
    object.makeButton({0, 0, 720, 1280});
    auto& probe = object.add<Probe>();
    probe.define("Later", [&] { steps.push_back("delayed call"); });
    probe.create = [&](Probe& self) {
      self.button()->addClickListener([&] { steps.push_back("click"); });
      // A delay of 0 does not mean at once: the call is queued here, during creation, and runs
      // only after the first frame step.
      self.invoke("Later", 0);
    };
    probe.frame = [&](Probe&) {
      steps.push_back("frame step");
      // A speed of 1000 finishes the fade-out within one frame of 1/60 s, so the next scene is
      // created in the very frame that asked for it.
      engine->fade("Next", platform::kBlack, 1000);
    };
  });
  engine->load("S");
  platform::InputFrame tap;
  tap.pointer = {at(platform::PointerEvent::Kind::Down, {10, 10}),
                 at(platform::PointerEvent::Kind::Up, {10, 10})};
  engine->frame(kFrame, tap);
  EXPECT_EQ(steps, (std::vector<std::string>{"click", "frame step", "delayed call", "next scene"}));
}

TEST_F(EngineTest, DelayedCallsRunAfterTheirGameTimeAndDieWithTheScreen) {
  int calls = 0;
  engine->scenes().add("Other", [](platform::Scene&) {});
  engine->scenes().add("S", [&](platform::Scene& scene) {
    auto& probe = scene.add("p").add<Probe>();
    probe.define("EnableInput", [&] { ++calls; });
    probe.create = [](Probe& self) { self.invoke("EnableInput", 0.3f); };
  });
  engine->load("S");
  frames(17);
  EXPECT_EQ(calls, 0);
  frames(1);  // 18 frames of 1/60 s are 0.3 s of game time
  EXPECT_EQ(calls, 1);
  frames(30);
  EXPECT_EQ(calls, 1);

  // A call still pending when its screen ends is dropped.
  engine->load("S");
  // Only 5 of the 18 frames pass here, so the call is still waiting when the screen goes; a
  // surviving one would raise the count to 2 within the next 60 frames.
  frames(5);
  engine->load("Other");
  frames(60);
  EXPECT_EQ(calls, 1);

  // A name the component does not have is reported, not ignored.
  engine->scenes().add("Typo", [&](platform::Scene& scene) {
    scene.add("p").add<Probe>().create = [](Probe& self) { self.invoke("EnableInptu", 0); };
  });
  engine->load("Typo");
  // Clears the log up to here. The name is looked up when the call falls due, so the message
  // belongs to the next frame.
  takeLog();
  frames(1);
  EXPECT_EQ(takeLog(), std::vector<std::string>{
                           "No operation \"EnableInptu\" on this component; the call is dropped"});
}

TEST_F(EngineTest, NothingIsDueOnlyWithNoDelayedCallWaitingAndNoFadeUnderWay) {
  engine->scenes().add("S", [&](platform::Scene& scene) {
    auto& probe = scene.add("p").add<Probe>();
    probe.define("Later", [] {});
    probe.create = [](Probe& self) { self.invoke("Later", 0.3f); };
  });
  engine->scenes().add("Still", [](platform::Scene&) {});
  engine->load("S");
  EXPECT_FALSE(engine->nothingDue());
  frames(17);
  EXPECT_FALSE(engine->nothingDue());
  frames(1);
  EXPECT_TRUE(engine->nothingDue());

  ASSERT_TRUE(engine->fade("Still", platform::kBlack, 10));
  EXPECT_FALSE(engine->nothingDue());
  frames(60);
  EXPECT_TRUE(engine->nothingDue());
  EXPECT_EQ(engine->sceneName(), "Still");
}

TEST_F(EngineTest, DueCallsRunInTheOrderTheyFallDueAndACallTheyMakeWaitsAFrame) {
  std::vector<std::string> steps;
  engine->scenes().add("S", [&](platform::Scene& scene) {
    auto& first = scene.add("first").add<Probe>();
    auto& second = scene.add("second").add<Probe>();
    first.define("A", [&] { steps.push_back("A"); });
    first.define("C", [&] { steps.push_back("C"); });
    second.define("B", [&] {
      steps.push_back("B");
      // A call made while the due ones are being run is left for the next frame even with no
      // delay; otherwise a call that renews itself could keep one frame going forever.
      second.invoke("Again", 0);
    });
    second.define("Again", [&] { steps.push_back("again"); });
    first.create = [](Probe& self) {
      // One frame is about 0.0167 s, so this call is due in the first frame too, but at 0.01 s,
      // behind the two at 0. The due time decides first and the order of making second, which
      // gives A, B, C.
      self.invoke("C", 0.01f);  // falls due after B, though made first
      self.invoke("A", 0);
    };
    // Made after A and due with it: runs after it.
    second.create = [](Probe& self) { self.invoke("B", 0); };
  });
  engine->load("S");
  frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"A", "B", "C"}));
  frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"A", "B", "C", "again"}));
}

TEST_F(EngineTest, AKeptObjectsCallOutlivesTheScreenWhereTheOthersAreDropped) {
  std::vector<std::string> steps;
  engine->scenes().add("Other", [](platform::Scene&) {});
  engine->scenes().add("S", [&](platform::Scene& scene) {
    // The kept object stands between two that are dropped, so removing its neighbours' calls must
    // neither skip one nor take the wrong one.
    for (const char* name : {"left", "kept", "also left"}) {
      auto& probe = scene.add(name).add<Probe>();
      probe.define("Later", [&steps, name] { steps.emplace_back(name); });
      probe.create = [this, name](Probe& self) {
        if (std::string_view(name) == "kept") engine->keep(self.object());
        self.invoke("Later", 0.5f);
      };
    }
  });
  engine->load("S");
  frames(5);
  engine->load("Other");
  frames(60);
  EXPECT_EQ(steps, std::vector<std::string>{"kept"});
}

TEST_F(EngineTest, KeptObjectSurvivesAndItsLaterCopiesAreDestroyedAtOnce) {
  // The music keeper: the first copy keeps itself, every later copy destroys its own object.
  static platform::Object* kept = nullptr;
  // A static keeps its value when the test is repeated in one process, and would then point into
  // an engine that is gone.
  kept = nullptr;
  int musicFrames = 0, copiesCreatedAfterDestroy = 0;
  auto build = [&](platform::Scene& scene) {
    auto& music = scene.add("AudioManager");
    music.add<Probe>().create = [&](Probe& self) {
      // On the first load kept is null, so the object keeps itself. On the second it points to
      // that object, so the copy destroys itself while its own creation step is still running.
      if (kept && kept != &self.object()) {
        engine->destroy(self.object());
      } else {
        kept = &self.object();
        engine->keep(self.object());
      }
    };
    auto& second = music.add<Probe>();
    second.create = [&](Probe&) { ++copiesCreatedAfterDestroy; };
    second.frame = [&](Probe&) { ++musicFrames; };
    scene.add("Switch").add<Probe>().create = [&](Probe&) {
      // Found by name while the copy is still in the list: it must be the kept object.
      EXPECT_EQ(engine->find("AudioManager"), kept);
    };
  };
  engine->scenes().add("S", build);
  engine->load("S");
  frames(1);
  EXPECT_EQ(musicFrames, 1);
  engine->fade("S", platform::kBlack, 1000);
  frames(1);  // the new screen is created at the end of this frame
  // The count stays at the 1 from the first load: the copy was destroyed in its first component's
  // creation step, so its second component's creation step did not run.
  EXPECT_EQ(copiesCreatedAfterDestroy, 1);
  int named = 0;
  for (const auto& object : engine->objects())
    named += object->name() == "AudioManager";
  EXPECT_EQ(named, 1);
  EXPECT_EQ(engine->objects().front().get(), kept);
  frames(1);
  // One frame before the change, one during it and one after make 3; the destroyed copy adds none.
  EXPECT_EQ(musicFrames, 3);  // the kept object ran through the change without a break
}

TEST_F(EngineTest, DestroyedObjectStopsAtOnceAndIsGoneByTheNextFrame) {
  int victimFrames = 0;
  engine->scenes().add("S", [&](platform::Scene& scene) {
    // Added before the victim, so its frame step runs first and the victim's is already skipped in
    // the same frame.
    scene.add("killer").add<Probe>().frame = [&](Probe&) {
      if (auto* victim = engine->find("victim")) engine->destroy(*victim);
    };
    scene.add("victim").add<Probe>().frame = [&](Probe&) { ++victimFrames; };
  });
  engine->load("S");
  frames(1);
  EXPECT_EQ(victimFrames, 0);
  EXPECT_EQ(engine->find("victim"), nullptr);
  EXPECT_EQ(engine->objects().size(), 1u);
}

TEST_F(EngineTest, ReplacingTheSceneEndsItsComponents) {
  platform::Shared<Probe> survivor;
  engine->scenes().add("Other", [](platform::Scene&) {});
  engine->scenes().add("S", [&](platform::Scene& scene) {
    scene.add("p").add<Probe>().create = [&](Probe& self) {
      survivor = self.object().share<Probe>();
    };
  });
  engine->load("S");
  engine->load("Other");
  // The game may keep a component after its screen (a holder reached from the game state); it is
  // ended, and it no longer reaches the object that was destroyed.
  ASSERT_TRUE(survivor);
  EXPECT_TRUE(survivor->ended());
  EXPECT_EQ(survivor->button(), nullptr);
}

// Stands at namespace scope, so the lambda given to setLikelyNext can raise it without a capture.
// The test sets it to 0 before use.
int readySteps = 0;

TEST_F(EngineTest, RehearsalBuildsTheLikelyChangeOnceAVisitAndChangesNothing) {
  std::vector<std::string> steps;
  int homeBuilds = 0, nextBuilds = 0;
  auto probed = [&](platform::Scene& scene, const char* name) {
    auto& probe = scene.add(name).add<Probe>();
    probe.create = [&, name](Probe&) { steps.push_back(std::string("create ") + name); };
    probe.start = [&, name](Probe&) { steps.push_back(std::string("start ") + name); };
  };
  engine->scenes().add("Home", [&](platform::Scene& scene) {
    ++homeBuilds;
    probed(scene, "home");
  });
  engine->scenes().add("Next", [&](platform::Scene& scene) {
    ++nextBuilds;
    probed(scene, "next");
  });
  readySteps = 0;
  engine->scenes().setLikelyNext({"Home", "Next", [] { ++readySteps; }});
  engine->scenes().setLikelyNext({"Next", "Nowhere"});
  engine->load("Home");
  // The load itself created the home object; with the list cleared, any entry found later comes
  // from the rehearsal.
  steps.clear();

  // The next scene built, then the current one, then the game's step; each built scene is
  // dropped with nothing of it created or started.
  struct Step {
    int homeBuilds, nextBuilds, readySteps;
  } const expected[] = {{1, 1, 0}, {2, 1, 0}, {2, 1, 1}};
  // Each call does one piece of the work and returns true. homeBuilds starts at 1 from the load,
  // so the second piece brings it to 2. With the three pieces done, the fourth call returns false.
  for (const Step& step : expected) {
    EXPECT_TRUE(engine->rehearseNext());
    EXPECT_EQ(homeBuilds, step.homeBuilds);
    EXPECT_EQ(nextBuilds, step.nextBuilds);
    EXPECT_EQ(readySteps, step.readySteps);
  }
  EXPECT_FALSE(engine->rehearseNext());
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(engine->sceneName(), "Home");
  EXPECT_EQ(engine->objects().size(), 1u);
  EXPECT_NE(engine->find("home"), nullptr);
  EXPECT_EQ(engine->find("next"), nullptr);

  // A new visit rehearses again; a fade under way does not.
  engine->load("Home");
  EXPECT_TRUE(engine->rehearseNext());
  // Only one of this visit's three pieces has been used, so the false below comes from the fade
  // and not from running out of work. Speed 1 leaves the fade unfinished after one frame.
  ASSERT_TRUE(engine->fade("Next", platform::kBlack, 1));
  frames(1);
  EXPECT_FALSE(engine->rehearseNext());

  // A likely scene that is not registered is said, and nothing is built.
  engine->load("Next");
  takeLog();
  EXPECT_TRUE(engine->rehearseNext());
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{"Scene \"Nowhere\" is not registered; it is not rehearsed"}));
}

TEST_F(EngineTest, FrameTimeIsClampedAndNeverNegative) {
  engine->scenes().add("S", [](platform::Scene&) {});
  engine->load("S");
  // A long frame is cut to a third of a second, while a negative, NaN or infinite one counts as no
  // time at all; infinity does not get the cap.
  struct Case {
    float host;
    float game;
  } cases[] = {{kFrame, kFrame},
               {1.0f, 1.0f / 3.0f},
               {-0.5f, 0},
               {std::numeric_limits<float>::quiet_NaN(), 0},
               {std::numeric_limits<float>::infinity(), 0}};
  for (const Case& c : cases) {
    double before = engine->time();
    engine->frame(c.host);
    EXPECT_FLOAT_EQ(engine->deltaTime(), c.game) << c.host;
    EXPECT_FLOAT_EQ(static_cast<float>(engine->time() - before), c.game) << c.host;
  }
}

TEST_F(EngineTest, ShownInterstitialHoldsGameTimeAndInputUntilClosed) {
  int frameSteps = 0, clicks = 0;
  engine->scenes().add("S", [&](platform::Scene& scene) {
    auto& object = scene.add("button");
    object.makeButton({0, 0, 720, 1280});
    auto& probe = object.add<Probe>();
    probe.create = [&](Probe& self) { self.button()->addClickListener([&] { ++clicks; }); };
    probe.frame = [&](Probe&) { ++frameSteps; };
  });
  engine->load("S");
  auto interstitial = ads.createInterstitial("unit");
  interstitial->load(ads.defaultRequest());
  frames(60);  // the simulated network fills after 1 s of game time
  ASSERT_TRUE(interstitial->isLoaded());
  bool closed = false;
  interstitial->onClosed([&] { closed = true; });
  interstitial->show();

  double heldAt = engine->time();
  platform::InputFrame tap;
  tap.pointer = {at(platform::PointerEvent::Kind::Down, {10, 10}),
                 at(platform::PointerEvent::Kind::Up, {10, 10})};
  int stepsBefore = frameSteps;
  for (int i = 0; i < 30; ++i)
    engine->frame(kFrame, tap);
  EXPECT_EQ(engine->time(), heldAt);
  EXPECT_EQ(frameSteps, stepsBefore);
  EXPECT_EQ(clicks, 0);

  EXPECT_TRUE(ads.closeShown());
  EXPECT_TRUE(closed);
  engine->frame(kFrame, tap);
  // The count is 1, not 31: the taps of the 30 held frames are discarded, not saved up for later.
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(engine->time(), heldAt);
}

}  // namespace
