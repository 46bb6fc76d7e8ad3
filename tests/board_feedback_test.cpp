// What the frame painter shows of the play on the game's own screens: the path drawn so far, a
// wrong dot, a right answer, each dot's pop, the countdown running out, a pressed button and a
// new best; with motion and without.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/program.h"
#include "look/palette.h"
#include "play/countdown_script.h"
#include "progress/level_progress.h"
#include "progress/statistics_setter.h"
#include "tests/painter_fixture.h"

namespace {

using namespace testing_support;
namespace palette = look::palette;
using PointerKind = platform::PointerEvent::Kind;

class BoardFeedbackTest : public PainterTest {
 protected:
  // Level 1 of the first chapter, its dots open for the finger.
  void playLevel1() {
    show("chapterScreen", 900, 1600);
    click("Level1_btn");
    for (int i = 0; i < 300 && !(engine->sceneName() == "gameScreen" && engine->fader().idle());
         ++i)
      frames(1);
    ASSERT_EQ(engine->sceneName(), "gameScreen");
    frames(30);
    pattern = *PatternGameNumberGenerator::Program::finalArray;
  }
  std::string dot(int number) const { return "Dot" + std::to_string(number); }
  Vec2 centreOf(const std::string& name) const {
    return engine->find(name)->widget()->rect.centre();
  }
  // The finger goes down on the first dot and slides over the others, a frame each.
  void stroke(const std::vector<int>& dots) {
    for (std::size_t i = 0; i < dots.size(); ++i) {
      PointerKind kind = i == 0 ? PointerKind::Down : PointerKind::Move;
      engine->frame(kFrame, {{at(kind, centreOf(dot(dots[i])))}});
    }
  }
  // A dot of the board not in the pattern, next to its first dot so the stroke to it crosses no
  // other.
  int offPattern() const {
    const int first = pattern[0] - 1;
    for (int n = 1; n <= 9; ++n) {
      bool next = std::abs((n - 1) / 3 - first / 3) <= 1 && std::abs((n - 1) % 3 - first % 3) <= 1;
      if (next && std::find(pattern.begin(), pattern.end(), n) == pattern.end()) return n;
    }
    return 0;
  }
  std::vector<PaintCall> still() {
    hosts::FrameOptions options;
    options.motion = false;
    return paint(options);
  }

  std::vector<int> pattern;
};

std::vector<PaintCall> ofKind(const std::vector<PaintCall>& calls, Kind kind) {
  std::vector<PaintCall> found;
  for (const PaintCall& call : calls)
    if (call.kind == kind) found.push_back(call);
  return found;
}

// The disc filled at a dot's place, or none.
const PaintCall* discAt(const std::vector<PaintCall>& calls, Vec2 centre, float within = 1) {
  const PaintCall* last = nullptr;
  for (const PaintCall& call : calls) {
    if (call.kind == Kind::FillCircle &&
        std::hypot(call.centre.x - centre.x, call.centre.y - centre.y) <= within &&
        (!last || call.radius >= last->radius))
      last = &call;
  }
  return last;
}

TEST_F(BoardFeedbackTest, PathJoinsTheDotsInTheirOrderUnderTheDotsAndRunsOnToTheFinger) {
  playLevel1();
  stroke({pattern[0], pattern[1]});
  // The finger slides on towards the third dot but is not there yet.
  Vec2 a = centreOf(dot(pattern[1])), b = centreOf(dot(pattern[2]));
  Vec2 between{(a.x + b.x) / 2, (a.y + b.y) / 2};
  engine->frame(kFrame, {{at(PointerKind::Move, between)}});
  frames(30);  // held still for half a second: the trail fades, the path stays

  std::vector<PaintCall> calls = still();
  bool path = false, toFinger = false;
  std::size_t pathAt = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const PaintCall& call = calls[i];
    if (call.kind != Kind::Polyline || call.points.size() != 2) continue;
    if (near(call.points[0], widgetPixels(dot(pattern[0])).centre()) &&
        near(call.points[1], widgetPixels(dot(pattern[1])).centre()) &&
        call.colour == palette::kPath) {
      path = true;
      pathAt = i;
    }
    toFinger = toFinger || (near(call.points[0], widgetPixels(dot(pattern[1])).centre()) &&
                            near(call.points[1], pixels(between)));
  }
  EXPECT_TRUE(path) << "no line from the first dot to the second";
  EXPECT_TRUE(toFinger) << "no line from the last dot to the finger";
  // Under the dots: every dot is drawn after it.
  const PaintCall* disc = discAt(calls, widgetPixels(dot(pattern[0])).centre());
  ASSERT_NE(disc, nullptr);
  EXPECT_GT(disc - calls.data(), static_cast<long>(pathAt));

  // The finger lifted, the question ends: the next screen has no path.
  engine->frame(kFrame, {{at(PointerKind::Up, between)}});
  for (int i = 0; i < 60 && !engine->fader().idle(); ++i)
    frames(1);
  for (const PaintCall& call : ofKind(still(), Kind::Polyline))
    EXPECT_NE(call.colour, palette::kPath);
}

TEST_F(BoardFeedbackTest, WrongDotTurnsItsOwnColourWithACrossAndShakes) {
  playLevel1();
  const int wrong = offPattern();
  ASSERT_NE(wrong, 0);
  stroke({pattern[0], wrong});
  ASSERT_EQ(engine->find(dot(wrong))->button()->picture.art, "dot-drawn");  // the game's own look
  const Vec2 place = widgetPixels(dot(wrong)).centre();

  // Held still: the wrong dot's disc in its own colour at its place, with a cross over it; the
  // right dot stays in the drawn colour.
  std::vector<PaintCall> calls = still();
  const PaintCall* disc = discAt(calls, place);
  ASSERT_NE(disc, nullptr);
  EXPECT_EQ(disc->colour, palette::kDotWrong);
  int crossLines = 0;
  for (const PaintCall& call : ofKind(calls, Kind::Polyline))
    crossLines += call.colour == palette::kDotWrongMark;
  EXPECT_EQ(crossLines, 2);
  EXPECT_EQ(discAt(calls, widgetPixels(dot(pattern[0])).centre())->colour, palette::kDotDrawn);

  // With motion it shakes from side to side a moment after, and is back in its place soon.
  frames(3);
  const std::vector<PaintCall> shaking = paint();
  const PaintCall* shaken = discAt(shaking, place, widgetPixels(dot(wrong)).w);
  ASSERT_NE(shaken, nullptr);
  EXPECT_GT(std::fabs(shaken->centre.x - place.x), 1.0f);
  EXPECT_FLOAT_EQ(shaken->centre.y, place.y);
  // Settled before the screen has faded out (at speed 5, in twelve frames).
  frames(7);
  ASSERT_EQ(engine->fader().phase(), platform::Fader::Phase::Out);
  const std::vector<PaintCall> after = paint();
  const PaintCall* settled = discAt(after, place, widgetPixels(dot(wrong)).w);
  ASSERT_NE(settled, nullptr);
  EXPECT_TRUE(near(settled->centre, place));
}

TEST_F(BoardFeedbackTest, RightAnswerFlashesEveryDotOfItWithATick) {
  playLevel1();
  stroke(pattern);
  std::vector<PaintCall> calls = paint();
  for (int n : pattern) {
    const PaintCall* disc = discAt(calls, widgetPixels(dot(n)).centre());
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->colour, palette::kDotRight) << "dot " << n;
  }
  int ticks = 0, rings = 0;
  for (const PaintCall& call : calls) {
    ticks += call.kind == Kind::Polyline && call.colour == palette::kDotRightMark;
    rings += call.kind == Kind::StrokeCircle && call.colour.r == palette::kDotRight.r &&
             call.colour.g == palette::kDotRight.g;
  }
  EXPECT_EQ(ticks, static_cast<int>(pattern.size()));
  EXPECT_EQ(rings, static_cast<int>(pattern.size())) << "the flash's rings";
}

TEST_F(BoardFeedbackTest, EnteredDotPopsAndSettlesAndStandsStillWithoutMotion) {
  playLevel1();
  stroke({pattern[0]});
  const Vec2 place = widgetPixels(dot(pattern[0])).centre();
  const float settled = discAt(still(), place)->radius;
  frames(3);
  EXPECT_GT(discAt(paint(), place)->radius, settled) << "half way through the pop";
  frames(10);
  EXPECT_FLOAT_EQ(discAt(paint(), place)->radius, settled);
}

// The bar under the countdown, and the colour of its number.
struct TimeShown {
  PaintCall bar, text;
};

TimeShown timeShown(const std::vector<PaintCall>& calls, const Rect& label) {
  TimeShown shown{};
  float track = 0;
  for (const PaintCall& call : calls) {
    bool below = call.rect.y >= label.y + label.h - 1 && call.rect.y < label.y + label.h * 1.5f;
    if (call.kind == Kind::FillRect && below && call.rect.w > track) track = call.rect.w;
    if (call.kind == Kind::FillRect && below && call.colour != palette::kTimeTrack)
      shown.bar = call;
    if (call.kind == Kind::Text && near(call.rect, label)) shown.text = call;
  }
  // The bar's length as a share of its track's.
  shown.bar.width = track > 0 ? shown.bar.rect.w / track : 0;
  return shown;
}

TEST_F(BoardFeedbackTest, CountdownBarEmptiesAndTurnsUrgentInTheLastSecondsKeepingItsText) {
  playLevel1();
  const float allowed = clock_counter::CountdownScript::mainTimer;
  ASSERT_GT(allowed, 4);
  const Rect label = widgetPixels("Timer");
  TimeShown calm = timeShown(still(), label);
  EXPECT_EQ(calm.bar.colour, palette::kTimeBar);
  EXPECT_EQ(calm.text.text, text("Timer"));
  EXPECT_NEAR(calm.bar.width, clock_counter::CountdownScript::timer / allowed, 0.01);

  frames(static_cast<int>((clock_counter::CountdownScript::timer - 2) * 60));
  ASSERT_EQ(text("Timer"), "2");
  TimeShown urgent = timeShown(still(), label);
  EXPECT_EQ(urgent.bar.colour, palette::kUrgent);
  EXPECT_EQ(urgent.text.colour, palette::kUrgent);
  EXPECT_EQ(urgent.text.text, "2");
  // Told by more than colour: the bar is thicker, and shorter by the time gone.
  EXPECT_GT(urgent.bar.rect.h, calm.bar.rect.h);
  EXPECT_NEAR(urgent.bar.width, 2.0 / allowed, 0.02);
}

TEST_F(BoardFeedbackTest, ButtonLooksPressedOnlyWhileTheFingerIsOnIt) {
  show("Home");
  const Rect face = widgetPixels("Arcade_btn");
  auto faceColour = [&](const std::vector<PaintCall>& calls, Rect& drawn) {
    for (const PaintCall& call : calls) {
      if (call.kind == Kind::FillRect && inside(call.rect, face) && call.rect.w > face.w * 0.8f) {
        drawn = call.rect;
        return call.colour;
      }
    }
    return platform::Color{};
  };
  Rect drawn;
  EXPECT_EQ(faceColour(paint(), drawn), palette::kButtonFace);
  engine->frame(kFrame, {{at(PointerKind::Down, centreOf("Arcade_btn"))}});
  EXPECT_EQ(faceColour(paint(), drawn), palette::kButtonPressed);
  EXPECT_LT(drawn.w, face.w) << "a pressed button sinks";
  // Slid off, it is no longer pressed.
  engine->frame(kFrame, {{at(PointerKind::Move, {20, 1250})}});
  EXPECT_EQ(faceColour(paint(), drawn), palette::kButtonFace);
}

}  // namespace

namespace {

bool says(const std::vector<PaintCall>& calls, const std::string& words) {
  return std::any_of(calls.begin(), calls.end(), [&](const PaintCall& call) {
    return call.kind == Kind::Text && call.text == words;
  });
}

TEST_F(BoardFeedbackTest, ResultSaysNewBestOnlyWhenItBeatsTheKeptMedal) {
  level_Progress::LevelProgress::selectedLevel = 1;
  struct Case {
    int right;
    bool newBest;
    bool noMedal;
  } cases[] = {
      {2, true, false}, {2, false, false}, {3, true, false}, {1, false, false}, {0, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    statistics::statistics_setter::correctAnswerCount = c.right;
    show("Result");
    std::vector<PaintCall> calls = paint();
    EXPECT_EQ(says(calls, "New best"), c.newBest);
    EXPECT_EQ(says(calls, "No medal this time"), c.noMedal);
  }
}

}  // namespace
