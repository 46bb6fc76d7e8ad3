// Touches, strokes, pointer-enter along the finger's path, clicks, switches and the back key.
#include <gtest/gtest.h>

#include "tests/engine_fixture.h"

using platform::InputFrame;
using platform::PointerEvent;
using platform::TouchPhase;
using platform::Vec2;
using testing_support::EngineTest;
using testing_support::Probe;
using Kind = platform::PointerEvent::Kind;

namespace {

// Three round dots in a row at y 640, and a button at the bottom.
class InputTest : public EngineTest {
 protected:
  // Dot numbers in the order they were entered. Neither this nor the click count is cleared
  // between steps or when a scene is loaded again, so the expected lists below are running totals
  // for the whole test.
  std::vector<std::string> entered;
  int clicks = 0;

  void SetUp() override {
    engine->scenes().add("Board", [this](platform::Scene& scene) { addBoard(scene); });
    engine->load("Board");
  }

  void addBoard(platform::Scene& scene) {
    // The dots span x 100 to 200, 300 to 400 and 500 to 600, each with a radius of 50, so a stroke
    // between neighbours crosses 100 units of empty board.
    for (int dot = 1; dot <= 3; ++dot) {
      auto& object = scene.add("Dot" + std::to_string(dot));
      object.makeButton({100.0f + (dot - 1) * 200, 590, 100, 100}).hitShape =
          platform::HitShape::Circle;
      // The dot number is captured by value because the listener runs long after the loop variable
      // is gone.
      object.add<Probe>().create = [this, dot](Probe& self) {
        self.button()->addPointerEnterListener(
            [this, dot] { entered.push_back(std::to_string(dot)); });
      };
    }
    auto& ok = scene.add("Ok");
    ok.makeButton({200, 1000, 320, 120}, "OK");
    ok.add<Probe>().create = [this](Probe& self) {
      self.button()->addClickListener([this] { ++clicks; });
    };
  }

  // Plays one frame holding all the given events in order. An empty list is a frame in which the
  // pointer reports nothing, and `back` is the key's state during that frame, not a press.
  void step(const std::vector<std::pair<Kind, Vec2>>& events, bool back = false) {
    InputFrame frame;
    for (auto [kind, where] : events)
      frame.pointer.push_back(at(kind, where));
    frame.back = back;
    frames(1, frame);
  }
  // Centre of dot n, counted from 1: dot(2) is {350, 640}.
  static Vec2 dot(int n) { return {150.0f + (n - 1) * 200, 640}; }
};

TEST_F(InputTest, PointerEntersOnceUntilItLeavesAndComesBack) {
  step({{Kind::Down, dot(1)}});  // going down over a dot enters it
  // About 14 units from the centre, well inside the radius of 50, so the finger is still on the
  // dot and no second entry is logged.
  step({{Kind::Move, {160, 650}}});
  step({{Kind::Move, {150, 800}}});  // off the dot
  step({{Kind::Move, dot(1)}});      // and back
  EXPECT_EQ(entered, (std::vector<std::string>{"1", "1"}));
}

TEST_F(InputTest, FastStrokeEntersEveryDotItCrossesInOrder) {
  step({{Kind::Down, {20, 640}}});
  // Neither end of this move lies on a dot, so the entries can only come from testing the whole
  // segment, in the direction of travel.
  step({{Kind::Move, {700, 640}}});  // one frame across all three
  step({{Kind::Move, {20, 640}}});   // and back
  EXPECT_EQ(entered, (std::vector<std::string>{"1", "2", "3", "3", "2", "1"}));
}

TEST_F(InputTest, StrokeCuttingPastACircleCornerDoesNotEnterIt) {
  // The segment passes through the dot's rectangle but outside its inscribed circle.
  step({{Kind::Down, {100, 610}}});
  // Both ends lie on the edge of dot 1's rectangle, beside its corner {100, 590}. The segment runs
  // along x + y = 710, about 57 units from the centre {150, 640}, just beyond the radius of 50.
  step({{Kind::Move, {120, 590}}});
  EXPECT_TRUE(entered.empty());
}

TEST_F(InputTest, MouseMovementWithoutAStrokeEntersNothing) {
  step({{Kind::Hover, dot(1)}});
  step({{Kind::Hover, dot(3)}});
  EXPECT_TRUE(entered.empty());
  EXPECT_EQ(engine->input().touchCount(), 0);
  EXPECT_FALSE(engine->input().mouseHeld());
}

TEST_F(InputTest, TouchPhasesFollowTheStroke) {
  // The rows are one continuous sequence, each starting from the state the row before left, so
  // they can't be reordered. The touch still counts in the frame of its lift and is gone in the
  // next one. A press and lift within one frame shows only as Ended.
  struct Case {
    std::vector<std::pair<Kind, Vec2>> events;
    int count;
    TouchPhase phase;
  } cases[] = {
      {{{Kind::Down, dot(1)}}, 1, TouchPhase::Began},
      {{}, 1, TouchPhase::Stationary},
      {{{Kind::Move, dot(1)}}, 1, TouchPhase::Stationary},  // reported, but not moved
      {{{Kind::Move, dot(2)}}, 1, TouchPhase::Moved},
      {{{Kind::Up, dot(2)}}, 1, TouchPhase::Ended},
      {{}, 0, TouchPhase::Stationary},
      {{{Kind::Down, dot(3)}, {Kind::Up, dot(3)}}, 1, TouchPhase::Ended},
  };
  int row = 0;
  for (const Case& c : cases) {
    step(c.events);
    SCOPED_TRACE(row++);
    EXPECT_EQ(engine->input().touchCount(), c.count);
    // With no touch there is no phase to check; the phase in the row with count 0 is only a
    // filler.
    if (c.count) {
      EXPECT_EQ(engine->input().touchPhase(), c.phase);
    }
    EXPECT_FALSE(engine->input().mouseHeld());  // a finger is not the mouse
  }
}

TEST_F(InputTest, MouseStrokePlaysAsTheFirstTouchAndHoldsTheButton) {
  // Builds its own frame because step() has no way to set the mouse flag on an event.
  auto mouse = [this](Kind kind, Vec2 where) {
    platform::PointerEvent event = at(kind, where);
    event.mouse = true;
    platform::InputFrame frame;
    frame.pointer = {event};
    frames(1, frame);
  };
  mouse(Kind::Down, {20, 640});
  EXPECT_TRUE(engine->input().mouseHeld());
  EXPECT_EQ(engine->input().touchPhase(), TouchPhase::Began);
  mouse(Kind::Move, dot(2));
  EXPECT_EQ(engine->input().touchCount(), 1);
  EXPECT_EQ(engine->input().touchPhase(), TouchPhase::Moved);
  mouse(Kind::Up, dot(2));
  EXPECT_FALSE(engine->input().mouseHeld());
  // The move from x 20 to dot 2 passes over dot 1, so the mouse enters dots along its path just as
  // a finger does.
  EXPECT_EQ(entered, (std::vector<std::string>{"1", "2"}));
}

TEST_F(InputTest, ClickNeedsPressAndReleaseOverTheSameVisibleInteractableButton) {
  Vec2 ok{360, 1060};
  // Press and release arrive in the same frame and must still make a click.
  step({{Kind::Down, ok}, {Kind::Up, ok}});
  EXPECT_EQ(clicks, 1);
  step({{Kind::Down, ok}});
  step({{Kind::Up, {360, 200}}});  // released elsewhere
  EXPECT_EQ(clicks, 1);
  step({{Kind::Down, {360, 200}}});
  step({{Kind::Up, ok}});  // pressed elsewhere
  EXPECT_EQ(clicks, 1);

  auto* button = engine->find("Ok")->button();
  button->interactable = false;
  step({{Kind::Down, ok}, {Kind::Up, ok}});
  EXPECT_EQ(clicks, 1);
  // Interactable is restored before the button is hidden, so each condition is shown to block the
  // click by itself.
  button->interactable = true;
  button->visible = false;
  step({{Kind::Down, ok}, {Kind::Up, ok}});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, RehearsedPressReachesNoWidgetAndLeavesTheStrokeAsItWas) {
  engine->rehearsePointer();
  // Runs a frame after the rehearsal, so an entry or touch left behind by it would show up in the
  // checks.
  frames(1);
  EXPECT_TRUE(entered.empty());
  EXPECT_EQ(engine->input().touchCount(), 0);
  Vec2 ok{360, 1060};
  step({{Kind::Down, ok}, {Kind::Up, ok}});
  EXPECT_EQ(clicks, 1);

  // A finger on the glass: its stroke goes on from where it was.
  step({{Kind::Down, dot(1)}});
  engine->rehearsePointer();
  step({{Kind::Move, dot(2)}});
  step({{Kind::Up, dot(2)}});
  // A single "1" shows that the rehearsal did not make the held finger enter its dot again.
  EXPECT_EQ(entered, (std::vector<std::string>{"1", "2"}));

  // A widget that stretches far past the screen is neither entered nor clicked.
  engine->scenes().add("Everywhere", [this](platform::Scene& scene) {
    auto& all = scene.add("All");
    all.makeButton({-1e9f, -1e9f, 2e9f, 2e9f});
    all.add<Probe>().create = [this](Probe& self) {
      self.button()->addPointerEnterListener([this] { entered.push_back("all"); });
      self.button()->addClickListener([this] { ++clicks; });
    };
  });
  engine->load("Everywhere");
  engine->rehearsePointer();
  frames(1);
  // Still the totals from before this scene was loaded: the rehearsal added neither "all" nor a
  // click.
  EXPECT_EQ(entered, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, TopmostVisibleButtonTakesTheClick) {
  int coverClicks = 0;
  engine->scenes().add("Stack", [&](platform::Scene& scene) {
    auto& under = scene.add("Under");
    under.makeButton({0, 0, 720, 1280});
    under.add<Probe>().create = [&](Probe& self) {
      self.button()->addClickListener([&] { ++clicks; });
    };
    scene.add("Badge").makeImage({0, 0, 720, 1280});  // pictures do not catch the finger
    auto& cover = scene.add("Cover");
    // Covers only y 0 to 640, so the tap at y 300 lies over both buttons and the one at y 900 over
    // Under alone, with the Badge picture between.
    cover.makeButton({0, 0, 720, 640});
    cover.add<Probe>().create = [&](Probe& self) {
      self.button()->addClickListener([&] { ++coverClicks; });
    };
  });
  engine->load("Stack");
  step({{Kind::Down, {360, 300}}, {Kind::Up, {360, 300}}});
  step({{Kind::Down, {360, 900}}, {Kind::Up, {360, 900}}});
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(clicks, 1);
  engine->find("Cover")->button()->visible = false;
  step({{Kind::Down, {360, 300}}, {Kind::Up, {360, 300}}});
  // With Cover hidden, the same spot at y 300 now falls through to Under.
  EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, SwitchNotifiesOnlyWhenItsValueChanges) {
  std::vector<bool> heard;
  engine->scenes().add("Sound", [&](platform::Scene& scene) {
    auto& object = scene.add("Sound_toggle");
    object.makeSwitch({200, 200, 200, 100});
    object.add<Probe>().create = [&](Probe& self) {
      // The listener is added before the values are set, so that it would hear both calls. Only
      // the change to true is logged, then false from the tap.
      self.toggle()->addValueChangedListener([&](bool value) { heard.push_back(value); });
      self.toggle()->setValue(false);  // no change, no notification
      self.toggle()->setValue(true);   // code changes notify as well
    };
  });
  engine->load("Sound");
  step({{Kind::Down, {300, 250}}, {Kind::Up, {300, 250}}});  // the player flips it
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(engine->find("Sound_toggle")->toggle()->value());
}

TEST_F(InputTest, BackKeyGoesDownOnceAndIsHeldWhileDown) {
  // Each row is the key's state in one frame, following on from the row before. The second row is
  // held without going down again; the fourth goes down anew because the third released it.
  struct Case {
    bool key, wentDown, held;
  } cases[] = {{true, true, true}, {true, false, true}, {false, false, false}, {true, true, true}};
  for (const Case& c : cases) {
    step({}, c.key);
    EXPECT_EQ(engine->input().backWentDown(), c.wentDown);
    EXPECT_EQ(engine->input().backHeld(), c.held);
  }
}

TEST_F(InputTest, DotOfANewScreenUnderAHeldFingerIsEnteredOnlyByComingBackToIt) {
  step({{Kind::Down, dot(2)}});
  ASSERT_EQ(entered, std::vector<std::string>{"2"});
  // Fading to the scene already shown runs its builder again, so the finger now rests on a new
  // Dot2 that has never been entered.
  engine->fade("Board", platform::kBlack, 1000);
  frames(1);  // the board is created again under the held finger
  frames(1);
  // About 14 units from the dot's centre, so the finger has not left it.
  step({{Kind::Move, {360, 650}}});  // moving within the dot does not enter it
  EXPECT_EQ(entered, std::vector<std::string>{"2"});
  step({{Kind::Move, {350, 800}}});
  step({{Kind::Move, dot(2)}});
  EXPECT_EQ(entered, (std::vector<std::string>{"2", "2"}));
}

TEST_F(InputTest, HeldFingerLiesWhereTheNewScreensCameraPutsIt) {
  // The new screen's camera starts 200 design units left of the screen: the finger's pixels,
  // over dot 1 before, are over dot 2 now.
  engine->scenes().add("Shifted", [this](platform::Scene& scene) {
    scene.add("MainCamera").add<platform::Camera>().viewport = {-200.0f / 720, 0, 1, 1};
    // The same board in the same design positions, so only the camera differs between the two
    // screens.
    addBoard(scene);
  });
  step({{Kind::Down, dot(1)}});
  engine->fade("Shifted", platform::kBlack, 1000);
  frames(2);
  step({{Kind::Move, dot(3)}});  // from dot 2 to dot 3: only dot 3 is entered
  // If the finger had kept its old design position, on dot 1, the move to dot 3 would have crossed
  // dot 2 and logged it as well.
  EXPECT_EQ(entered, (std::vector<std::string>{"1", "3"}));
}

TEST_F(InputTest, PointerMapsThroughTheCameraViewport) {
  // A 9:20 screen: the camera shows the design surface in a letterbox.
  device.setScreen(900, 2000);
  engine->scenes().add("Boxed", [](platform::Scene& scene) {
    // On 900 by 2000 pixels this viewport starts at y 200 and is 1600 high. The 720 by 1280 design
    // surface fits it exactly at a scale of 1.25.
    scene.add("MainCamera").add<platform::Camera>().viewport = {0, 0.1f, 1, 0.8f};
  });
  engine->load("Boxed");
  // The middle of the viewport's top edge: 450 / 1.25 = 360 across, and (200 - 200) / 1.25 = 0
  // down.
  Vec2 design = engine->screenToDesign({450, 200});
  EXPECT_FLOAT_EQ(design.x, 360);
  EXPECT_FLOAT_EQ(design.y, 0);
  // The far corner of the design surface goes the other way: 720 * 1.25 = 900, and 200 + 1280 *
  // 1.25 = 1800.
  Vec2 back = engine->designToScreen({720, 1280});
  EXPECT_FLOAT_EQ(back.x, 900);
  EXPECT_FLOAT_EQ(back.y, 1800);
}

}  // namespace
