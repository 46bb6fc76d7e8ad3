// The host frame around the engine's: the ad card takes the input it covers, a dot entered clicks
// while a button does not, a frame is painted only when its picture changes (a rehearsed repaint
// changing none of it, a fade's end leaving nothing to paint), and a paint says when only the
// countdown moved.
#include "hosts/common/host_frame.h"
#include "tests/host_services.h"

#include <gtest/gtest.h>

#include <string>

#include "hosts/common/scene_painter.h"
#include "look/game_look.h"
#include "platform/game_field.h"
#include "platform/object.h"
#include "platform/shared.h"
#include "tests/recording_painter.h"

namespace {

using platform::Rect;
using platform::Vec2;

constexpr float kFrame = 1.0f / 60.0f;
constexpr Rect kPlay{0, 200, 720, 600};
constexpr Rect kDot{40, 860, 100, 100};
constexpr Rect kTime{400, 80, 280, 60};

class HostFrameTest : public ::testing::Test, protected HostServices {
 protected:
  HostFrameTest() {
    platform::game_state::resetAll();
    engine.scenes().add("Play", [this](platform::Scene& scene) {
      scene.add("Play").makeButton(kPlay, "Play").addClickListener([this] { ++presses; });
      auto& dot = scene.add("Dot").makeImage(kDot);
      dot.hitShape = platform::HitShape::Circle;
      dot.addPointerEnterListener([this] { ++entered; });
      // A countdown under way.
      scene.add("Time").makeLabel(kTime, "5").feedback = {.timeLeft = 5, .total = 5};
      scene.description().countdown = "Time";
    });
    EXPECT_TRUE(engine.load("Play"));
  }

  Vec2 pixels(Vec2 design) const { return engine.designToScreen(design); }
  // A finger down and up at a spot given in screen pixels, within one frame.
  void tapPixels(Vec2 at) {
    input.fingerDown(1, at);
    input.fingerUp(1, at);
    frame.run(kFrame);
  }
  void tap(Vec2 design) { tapPixels(pixels(design)); }
  // A house card on screen, as the game's ad script shows one.
  void showCard() {
    card = ads.createInterstitial("test");
    card->onClosed([this] { ++closes; });
    card->load({});
    card->show();
    ASSERT_TRUE(ads.covering());
  }

  int clicks = 0;
  hosts::HostFrame frame{engine, ads, input, [this] { ++clicks; }};

  platform::Shared<platform::Interstitial> card;
  int presses = 0;
  int entered = 0;
  int closes = 0;
};

TEST_F(HostFrameTest, TheCardTakesEveryTouchAndItsCloseButtonOrTheBackKeyClosesIt) {
  showCard();
  tap(kPlay.centre());
  EXPECT_TRUE(ads.covering());
  tapPixels(hosts::adCloseRect(engine).centre());
  EXPECT_FALSE(ads.covering());
  EXPECT_EQ(closes, 1);
  frame.run(kFrame);
  EXPECT_EQ(presses, 0) << "neither tap reached the game";

  // A stroke begun on the card is the card's to the end, and the press that closes it with the
  // back key is not the game's, however long the key stays down.
  showCard();
  input.fingerDown(1, pixels(kPlay.centre()));
  input.backDown(false);
  frame.run(kFrame);
  EXPECT_FALSE(ads.covering());
  input.fingerUp(1, pixels(kPlay.centre()));
  frame.run(kFrame);
  EXPECT_EQ(presses, 0);
  EXPECT_FALSE(engine.input().backHeld());
  input.backUp();
  input.backDown(false);
  frame.run(kFrame);
  EXPECT_TRUE(engine.input().backHeld());

  tap(kPlay.centre());
  EXPECT_EQ(presses, 1) << "with the card gone the game has its touches again";
}

TEST_F(HostFrameTest, AStrokeBegunBeforeTheCardEndsWhereItWasLiftedOnceTheCardGoes) {
  input.fingerDown(1, pixels(kPlay.centre()));
  frame.run(kFrame);
  showCard();
  input.fingerUp(1, pixels(kPlay.centre()));
  frame.run(kFrame);
  EXPECT_EQ(engine.input().touchCount(), 1) << "the game still holds its stroke under the card";

  // The tap that closes the card is the card's; its lift does not end the game's stroke.
  tapPixels(hosts::adCloseRect(engine).centre());
  ASSERT_FALSE(ads.covering());
  EXPECT_EQ(presses, 0);
  frame.run(kFrame);
  EXPECT_EQ(presses, 1) << "pressed and lifted over Play: a click";
  frame.run(kFrame);
  EXPECT_EQ(engine.input().touchCount(), 0);

  // A tap in the frame that brings the held lift comes after it: the old stroke's click, then
  // the tap's own.
  input.fingerDown(1, pixels(kPlay.centre()));
  frame.run(kFrame);
  showCard();
  input.fingerUp(1, pixels(kPlay.centre()));
  frame.run(kFrame);
  tapPixels(hosts::adCloseRect(engine).centre());
  ASSERT_FALSE(ads.covering());
  tap(kPlay.centre());
  EXPECT_EQ(presses, 3);
  frame.run(kFrame);
  EXPECT_EQ(engine.input().touchCount(), 0);
}

TEST_F(HostFrameTest, ADotEnteredClicksOnceAndAButtonClickIsSilent) {
  Vec2 beside{kDot.x + kDot.w + 200, kDot.centre().y};
  input.fingerDown(1, pixels(beside));
  input.fingerMove(1, pixels(kDot.centre()));
  input.fingerMove(1, pixels({kDot.centre().x + 10, kDot.centre().y}));
  input.fingerUp(1, pixels({kDot.centre().x + 10, kDot.centre().y}));
  frame.run(kFrame);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(clicks, 1);

  tap(kPlay.centre());
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 1);

  // Under a card nothing is entered, so nothing clicks.
  showCard();
  tap(kDot.centre());
  EXPECT_EQ(clicks, 1);
}

// The window sleeps and the page goes to its slow timer on a false: it must come exactly when the
// picture would be the same, and a change, a finger on a button or a card must end it.
TEST_F(HostFrameTest, PaintDrawsOnlyWhenThePictureChanges) {
  testing_support::RecordingPainter painter(engine.screenSize());
  auto paint = [&] {
    painter.calls.clear();
    bool painted = frame.paint(painter);
    EXPECT_EQ(painted, !painter.calls.empty()) << "drawn exactly when reported";
    return painted;
  };
  EXPECT_TRUE(paint()) << "the first frame";
  frame.run(kFrame);
  EXPECT_FALSE(paint()) << "nothing moved";
  EXPECT_FALSE(paint());

  engine.find("Play")->button()->text = "Go";
  EXPECT_TRUE(paint()) << "a new text";
  EXPECT_FALSE(paint());

  input.fingerDown(1, pixels(kPlay.centre()));
  frame.run(kFrame);
  EXPECT_TRUE(paint()) << "the button held down shows pressed";
  input.fingerUp(1, pixels(kPlay.centre()));
  frame.run(kFrame);
  EXPECT_TRUE(paint()) << "and released";
  EXPECT_FALSE(paint());

  showCard();
  EXPECT_TRUE(paint()) << "the ad card";
  EXPECT_FALSE(paint());

  frame.repaint();
  EXPECT_TRUE(paint()) << "the surface lost its picture";
}

// A fade to a screen and back in: the frame after the one it ends in has nothing left to paint,
// as a clear overlay draws nothing.
TEST_F(HostFrameTest, AFadeLeavesNothingToPaintOnceItEnds) {
  testing_support::RecordingPainter painter(engine.screenSize());
  ASSERT_TRUE(frame.paint(painter));
  ASSERT_TRUE(engine.fade("Play", platform::Color{0, 0, 0, 1}, 4));
  for (int i = 0; i < 120; ++i) {
    frame.run(kFrame);
    if (engine.fader().idle()) break;
    frame.paint(painter);
  }
  ASSERT_TRUE(engine.fader().idle());
  EXPECT_FALSE(frame.paint(painter)) << "the overlay gone shows what its last frame showed";
}

TEST_F(HostFrameTest, ARehearsedRepaintLeavesWhatTheNextPaintComparesWith) {
  frame.rehearseRepaint();  // nothing painted yet: nothing to go over
  testing_support::RecordingPainter painter(engine.screenSize());
  ASSERT_TRUE(frame.paint(painter));
  frame.rehearseRepaint();
  EXPECT_FALSE(frame.paint(painter)) << "the picture is still the one painted";

  engine.find("Play")->button()->text = "Go";
  frame.rehearseRepaint();
  painter.calls.clear();
  ASSERT_TRUE(frame.paint(painter));
  ASSERT_EQ(frame.painted().size(), 1U);
  const platform::ScreenSize surface = engine.screenSize();
  EXPECT_LT(frame.painted()[0].w * frame.painted()[0].h,
            static_cast<float>(surface.width * surface.height) / 2)
      << "a new text is painted where it lies, not over the whole surface";
  EXPECT_EQ(painter.calls.front().kind, testing_support::PaintCall::Kind::Clip);
}

TEST_F(HostFrameTest, APaintTellsWhenOnlyTheCountdownMoved) {
  // The game's look draws the countdown's bar under its time.
  engine.scenes().setLook(platform::makeShared<look::GameLook>());
  testing_support::RecordingPainter painter(engine.screenSize());
  platform::Label& time = *engine.find("Time")->label();
  auto paint = [&](float left) {
    time.feedback.timeLeft = left;
    frame.paint(painter);
    return frame.paintedCountdownOnly();
  };
  EXPECT_FALSE(paint(5)) << "the first frame is painted whole";
  EXPECT_TRUE(paint(4.9f)) << "the bar shortened";
  time.setText("4");
  EXPECT_TRUE(paint(4)) << "its time and bar";
  EXPECT_TRUE(paint(1)) << "the last seconds: a thicker bar, the digits beating";
  EXPECT_FALSE(paint(1)) << "nothing painted";
  engine.find("Play")->button()->text = "Go";
  EXPECT_FALSE(paint(0.9f)) << "and a change elsewhere besides it";
  time.feedback.total = 0;
  EXPECT_FALSE(paint(0.7f)) << "no countdown";
}

}  // namespace
