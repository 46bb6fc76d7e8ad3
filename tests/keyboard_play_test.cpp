// The keyboard's reading of typed dot numbers (every digit a dot on the 3×3 board; on the 4×4
// board a number ends at a space, at Enter, or when no longer number can start with it), and a
// level won by typed patterns on the game's screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/host_frame.h"
#include "hosts/common/keyboard_play.h"
#include "hosts/common/screen_controls.h"
#include "look/palette.h"
#include "platform/game_field.h"
#include "platform/object.h"
#include "screens/game_scenes.h"
#include "tests/host_services.h"
#include "tests/keyboard_game.h"
#include "tests/recording_painter.h"

namespace {

struct Typed {
  int dots;
  const char* letters;  // the keys that type dots 1, 2, … besides their numbers
  // '\n' stands for Enter, which ends the number under way like a space.
  std::string keys;
  std::vector<int> expected;
};

std::vector<int> read(const Typed& typed) {
  hosts::DotNumberReader reader(typed.dots, typed.letters);
  std::vector<int> out;
  for (char c : typed.keys) {
    if (c == ' ' || c == '\n') {
      if (auto dot = reader.end()) out.push_back(*dot);
      continue;
    }
    for (int dot : reader.type(c))
      out.push_back(dot);
  }
  return out;
}

TEST(DotNumberReader, ReadsTheDotsAsTheyAreTyped) {
  const Typed cases[] = {
      {16, "", "13 10 16", {13, 10, 16}},
      {16, "", "2 3 4", {2, 3, 4}},
      // No number of the board starts with 2 to 9 and goes on: each ends at once.
      {16, "", "234", {2, 3, 4}},
      // 13 and 16 can go on to nothing; 1 waits for its end.
      {16, "", "1316", {13, 16}},
      {16, "", "1 12\n", {1, 12}},
      {16, "", "1\n", {1}},
      // 17 is no dot: the 1 ends and the 7 is the next.
      {16, "", "17", {1, 7}},
      {16, "", "111", {11}},
      {16, "", "0 5", {5}},
      // A number still open is not a dot yet.
      {16, "", "51", {5}},
      {9, "", "159", {1, 5, 9}},
      {9, "", "1 5 9", {1, 5, 9}},
      {9, "", "10", {1}},
      {9, "ABCDEFGHI", "aEi", {1, 5, 9}},
      {9, "ABCDEFGHI", "j2", {2}},
      {9, "", "abc", {}},
  };
  for (const Typed& typed : cases) {
    EXPECT_EQ(read(typed), typed.expected) << "\"" << typed.keys << "\" on " << typed.dots;
  }
}

}  // namespace

// The game's own screens played from the keyboard alone, through the host frame a host runs.
namespace {

using Key = hosts::KeyboardPlay::Key;

TEST_F(KeyboardGameTest, TypedPatternsWinLevelOneAndEnterInTheMiddleIsALift) {
  press("Classic_btn");
  press("normal");
  press("Level1_btn");
  ASSERT_EQ(engine.sceneName(), "gameScreen");
  for (int question = 1; question <= 3; ++question) {
    ASSERT_EQ(engine.sceneName(), "gameScreen");
    frames(30);  // the dots open a moment after the screen has faded in
    type(text("Pattern"));
    frames(20);
    settle();
  }
  ASSERT_EQ(engine.sceneName(), "Result");
  EXPECT_EQ(field("statistics_setter.correctAnswerCount"), "3");

  // Retry: the first dot, then Enter, lifts the finger in the middle of the pattern.
  press("Retry_btn");
  ASSERT_EQ(engine.sceneName(), "gameScreen");
  frames(30);
  type(text("Pattern").substr(0, 1) + "\n");
  frames(20);
  settle();
  EXPECT_EQ(engine.sceneName(), "gameScreen");
  EXPECT_EQ(field("statistics_setter.correctAnswerCount"), "0");
  EXPECT_EQ(field("Result_display.questionCount"), "3") << "the lifted question is over";
}

// Tab goes round the screen's controls in reading order and Shift+Tab the other way; with none
// focused, Shift+Tab starts from the last.
TEST_F(KeyboardGameTest, TabAndShiftTabGoRoundTheControls) {
  frames(1);
  std::vector<std::string> order;
  for (const hosts::ScreenControl& control : frame.keyboard().controls()) {
    if (control.pressable() && !control.onBoard()) order.push_back(control.name);
  }
  ASSERT_GE(order.size(), 3u);
  auto focus = [&] {
    const hosts::ScreenControl* focused = frame.keyboard().focused();
    return focused ? focused->name : std::string();
  };
  const Key tab{Key::Kind::Tab}, backTab{Key::Kind::Tab, true};
  ASSERT_TRUE(frame.keyboard().key(backTab));
  EXPECT_EQ(focus(), order.back());
  for (const std::string& name : order) {
    frame.keyboard().key(tab);
    EXPECT_EQ(focus(), name) << "round from the last to the first, then in turn";
  }
  frame.keyboard().key(backTab);
  EXPECT_EQ(focus(), order[order.size() - 2]);
  frame.keyboard().key(tab);
  frame.keyboard().key(tab);
  EXPECT_EQ(focus(), order.front());
  frame.keyboard().key(backTab);
  EXPECT_EQ(focus(), order.back()) << "back from the first to the last";
}

// A phone turned on a screen laid out upright: the frame is shown letterboxed until the next
// screen; the keyboard's focus ring and the on-screen back button are where they are drawn, and
// the back button keeps a fingertip's size.
TEST_F(KeyboardGameTest, TurnedTheFocusRingAndTheBackButtonStayOnWhatIsDrawn) {
  using testing_support::PaintCall;
  device.setScreen(1170, 2532);
  frame.showBackButton(true);
  frame.setCssPixel(3);
  press("Classic_btn");
  ASSERT_EQ(engine.sceneName(), "Classic_screen");
  device.setScreen(2532, 1170);
  // The back button comes first; the ring goes round the button after it.
  frame.keyboard().key({Key::Kind::Tab});
  frame.keyboard().key({Key::Kind::Tab});
  frames(1);
  ASSERT_TRUE(frame.letterbox().boxed());
  ASSERT_TRUE(frame.keyboard().focused());
  const std::string focus = frame.keyboard().focused()->name;

  testing_support::RecordingPainter painter({2532, 1170});
  ASSERT_TRUE(frame.paint(painter));
  auto find = [&](PaintCall::Kind kind, platform::Color colour) {
    std::vector<const PaintCall*> out;
    for (const PaintCall& call : painter.calls) {
      if (call.kind == kind && call.colour.r == colour.r && call.colour.g == colour.g &&
          call.colour.b == colour.b && call.colour.a == colour.a)
        out.push_back(&call);
    }
    return out;
  };
  auto ring = find(PaintCall::Kind::StrokeRect, look::palette::kFocusRing);
  ASSERT_EQ(ring.size(), 1u);
  bool around = false;
  for (const PaintCall* face : find(PaintCall::Kind::FillRect, look::palette::kButtonFace)) {
    around |= std::abs(ring[0]->rect.centre().x - face->rect.centre().x) < 2 &&
              std::abs(ring[0]->rect.centre().y - face->rect.centre().y) < 2;
  }
  EXPECT_TRUE(around) << "the ring around " << focus << " is around no button drawn";

  // A tap on the back button where it is drawn goes back.
  auto back = find(PaintCall::Kind::FillRect, look::palette::kBackButtonFace);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_GE(std::min(back[0]->rect.w, back[0]->rect.h), 44 * 3) << "a fingertip's size, not shrunk";
  input.fingerDown(1, back[0]->rect.centre());
  input.fingerUp(1, back[0]->rect.centre());
  frames(3);
  settle();
  EXPECT_EQ(engine.sceneName(), "Home");
}

// The keyboard reads the screen's controls again only when what they are made of has changed:
// over a level played and retried, with its countdown ticking, its dots opening and its pattern
// hiding, the controls it holds are those read afresh from the screen it stepped on.
class ControlsReadOnChangeTest : public KeyboardGameTest {
 protected:
  static std::string described(const std::vector<hosts::ScreenControl>& controls) {
    std::string out;
    for (const hosts::ScreenControl& c : controls) {
      out += std::to_string(static_cast<int>(c.kind)) + " " + c.name + " '" + c.text + "' '" +
             c.locked + "' " + std::to_string(c.pixels.x) + "," + std::to_string(c.pixels.y) + "," +
             std::to_string(c.pixels.w) + "," + std::to_string(c.pixels.h) +
             (c.on ? " on " : " off ") + std::to_string(c.dot) + "\n";
    }
    return out;
  }
  // The screen the next step reads is the one this frame left: keys change no control.
  void afterFrame() override {
    if (!expected.empty()) {
      ++checked;
      EXPECT_EQ(described(frame.keyboard().controls()), expected)
          << "on " << engine.sceneName() << " after " << checked << " frames";
    }
    expected = described(hosts::screenControls(engine, ads.shownCard(), std::nullopt));
  }
  std::string expected;
  int checked = 0;
};

TEST_F(ControlsReadOnChangeTest, AreThoseOfTheScreenFrameByFrame) {
  press("Classic_btn");
  press("normal");
  press("Level1_btn");
  for (int question = 1; question <= 3; ++question) {
    frames(30);
    type(text("Pattern"));
    frames(20);
    settle();
  }
  ASSERT_EQ(engine.sceneName(), "Result");
  press("Retry_btn");
  // A question left to run out: its countdown reaches zero.
  frames(60 * 20);
  settle();
  EXPECT_GT(checked, 60 * 20);
}

}  // namespace
