// Pictures of what the board says back, drawn offscreen by `dotpattern-sim --render` from the
// scripts in scenarios/screenshots: the path held still, a wrong dot, the countdown's last
// seconds, each outcome held past the fade, the memorize cue, the arcade's captions, and the phone
// page's back button in a strip of its own.
#include "tests/screenshot_support.h"

namespace {

using namespace shots;

// A colour laid over another at its alpha, as the painter blends.
Color over(Color top, Color under) {
  float a = top.a;
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
          top.b * a + under.b * (1 - a), 1};
}

// Pixels of a design rectangle that are not the background.
long inkIn(const Picture& p, const View& v, Rect design) {
  return pixelsIn(p, v, design,
                  [](Rgb c) { return difference(c, rgbOf(palette::kBackground)) > kFlat; });
}

// The countdown's label on the classic screens, and the bar under it.
constexpr Rect kTimer{500, 36, 180, 90};
constexpr float kBarY = kTimer.y + kTimer.h + 4;

TEST_F(Screenshots, BoardShowsThePathTheWrongDotAndTheTimeRunningOut) {
  ASSERT_TRUE(renderScript("feedback"));
  {
    // Half a second after the last dot, the trail has gone and the path stays.
    Picture p(file("path.png"));
    ASSERT_TRUE(p.loaded());
    View v = View::whole(p);
    expectBoard(p, v, kBoard3, {2, 1}, true);
    Vec2 a = kBoard3.centre(2), b = kBoard3.centre(1);
    EXPECT_TRUE(shows(p, v, {(a.x + b.x) / 2, (a.y + b.y) / 2},
                      over(palette::kPath, palette::kBackground), kShape, "the path"));
    // Time left: the calm bar.
    EXPECT_TRUE(shows(p, v, {kTimer.x + 20, kBarY + 5}, palette::kTimeBar, kShape, "time bar"));
  }
  {
    // Dot 4 where 6 was due, in the frame it is entered: a coral disc crossed out in dark ink,
    // where the dots drawn before it keep the drawn colour.
    Picture p(file("wrong.png"));
    ASSERT_TRUE(p.loaded());
    View v = View::whole(p);
    auto reddish = [&](Vec2 at) {
      Rgb c = p.at(v.pixel(at));
      return c.r > 150 && c.g < 130;
    };
    const float ring = 0.42f * kBoard3.diameter();
    int wrongRing = 0, drawnRing = 0;
    for (int step = 0; step < 8; ++step) {
      float angle = (step + 0.5f) * static_cast<float>(M_PI) / 4;
      Vec2 offset{ring * std::cos(angle), ring * std::sin(angle)};
      Vec2 wrong = kBoard3.centre(4), drawn = kBoard3.centre(2);
      wrongRing += reddish({wrong.x + offset.x, wrong.y + offset.y});
      drawnRing += reddish({drawn.x + offset.x, drawn.y + offset.y});
    }
    EXPECT_GE(wrongRing, 7);
    EXPECT_EQ(drawnRing, 0);
    // The lower arms of the cross, clear of the trail that comes in from above.
    Vec2 c = kBoard3.centre(4);
    float arm = 0.13f * kBoard3.diameter();
    for (float side : {-arm, arm}) {
      EXPECT_TRUE(shows(p, v, {c.x + side, c.y + arm}, palette::kDotWrongMark, kShape, "cross"));
    }
  }
  {
    // Two seconds left: the label reads "2" in coral over a short coral bar.
    Picture p(file("urgent.png"));
    ASSERT_TRUE(p.loaded());
    View v = View::whole(p);
    EXPECT_TRUE(shows(p, v, {kTimer.x + 20, kBarY + 8}, palette::kUrgent, kShape, "urgent bar"));
    EXPECT_TRUE(shows(p, v, {kTimer.x + kTimer.w - 24, kBarY + 8},
                      over(palette::kTimeTrack, palette::kBackground), kShape, "time gone"));
    long coral = 0;
    Vec2 from = v.pixel({kTimer.x, kTimer.y}), to = v.pixel({kTimer.x + kTimer.w, kBarY});
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y)
      for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x)
        coral += difference(p.at(x, y), rgbOf(palette::kUrgent)) <= kShape;
    EXPECT_GT(coral, 200) << "the number in coral";
  }
  {
    // The arcade: each number with its caption written over it.
    Picture p(file("arcade.png"));
    ASSERT_TRUE(p.loaded());
    View v = View::whole(p);
    for (Rect caption : {Rect{150, 30, 170, 40}, Rect{330, 30, 160, 40}, Rect{500, 30, 180, 40}}) {
      EXPECT_GT(inkIn(p, v, caption), 100) << "caption at x " << caption.x;
      EXPECT_GT(inkIn(p, v, {caption.x, 70, caption.w, 70}), 100) << "number at x " << caption.x;
    }
  }
}

// The outcome's words, between the pattern and the board: pixels of its colour there.
constexpr Rect kOutcome{110, 378, 500, 92};
long outcomeInk(const Picture& p, const View& v, Color colour) {
  return pixelsIn(p, v, kOutcome, [&](Rgb c) { return difference(c, rgbOf(colour)) <= kShape; });
}

TEST_F(Screenshots, EveryOutcomeStaysInSightPastTheFade) {
  ASSERT_TRUE(renderScript("outcomes"));
  const float ring = 0.42f * kBoard3.diameter();
  {
    // Half way into the fade: the judged path and its marks in their own colours above it, the
    // dot that was due (6) ringed in mint; the rest of the board darkened.
    Picture p(file("wrong-fading.png"));
    ASSERT_TRUE(p.loaded());
    View v = View::whole(p);
    Vec2 due = kBoard3.centre(6), wrong = kBoard3.centre(4), other = kBoard3.centre(9);
    EXPECT_TRUE(shows(p, v, {due.x, due.y + ring}, palette::kDotRight, kShape, "the dot due"));
    EXPECT_TRUE(shows(p, v, due, palette::kDotRight, kShape, "the dot due's core"));
    EXPECT_TRUE(shows(p, v, {wrong.x, wrong.y - ring}, palette::kDotWrong, kShape, "wrong dot"));
    EXPECT_GT(difference(p.at(v.pixel({other.x, other.y + ring})), rgbOf(palette::kDotIdle)),
              kShape)
        << "a dot of the board not darkened";
    EXPECT_GT(outcomeInk(p, v, palette::kDotWrong), 500) << "the outcome's words";
  }
  {
    // The next question as it appears: the words still there, and gone once the outcome's time
    // is over.
    Picture next(file("wrong-next.png")), gone(file("wrong-gone.png"));
    ASSERT_TRUE(next.loaded() && gone.loaded());
    View v = View::whole(next);
    EXPECT_GT(outcomeInk(next, v, palette::kDotWrong), 500);
    EXPECT_EQ(outcomeInk(gone, v, palette::kDotWrong), 0);
  }
  {
    Picture p(file("timeup.png"));
    ASSERT_TRUE(p.loaded());
    EXPECT_GT(outcomeInk(p, View::whole(p), palette::kDotWrong), 500) << "\"Time's up\"";
  }
  {
    // The arcade's right answer: the ticked dots and the words in mint, above its fade and on
    // the next pattern.
    Picture fading(file("right-fading.png")), next(file("right-next.png"));
    ASSERT_TRUE(fading.loaded() && next.loaded());
    View v = View::whole(fading);
    Vec2 last = kBoard3.centre(9);
    EXPECT_TRUE(shows(fading, v, {last.x, last.y - ring}, palette::kDotRight, kShape, "a tick"));
    EXPECT_GT(outcomeInk(fading, v, palette::kDotRight), 500);
    EXPECT_GT(outcomeInk(next, v, palette::kDotRight), 500);
  }
  {
    // Memorize: a bar under the pattern runs out over the time it is shown, and goes with it.
    Picture cue(file("memorize-cue.png")), hidden(file("memorize-hidden.png"));
    ASSERT_TRUE(cue.loaded() && hidden.loaded());
    View v = View::whole(cue);
    constexpr Vec2 kFull{210, 350}, kEmpty{510, 350};
    EXPECT_TRUE(shows(cue, v, kFull, palette::kTimeBar, kShape, "the cue"));
    EXPECT_TRUE(shows(cue, v, kEmpty, over(palette::kTimeTrack, palette::kBackground), kShape,
                      "the cue's time gone"));
    EXPECT_TRUE(shows(hidden, v, kFull, palette::kBackground, kFlat, "no cue once hidden"));
  }
}

// The back button's corner of the game: only the background, or the button itself.
void expectFreeStrip(const Picture& p, const View& v, Vec2 button, float radius) {
  long others = 0;
  Vec2 to = v.pixel({136, 128});
  for (int y = static_cast<int>(v.y) + 2; y < static_cast<int>(to.y); ++y) {
    for (int x = static_cast<int>(v.x) + 2; x < static_cast<int>(to.x); ++x) {
      if (std::hypot(x - button.x, y - button.y) <= radius + 3) continue;
      others += difference(p.at(x, y), rgbOf(palette::kBackground)) > kFlat;
    }
  }
  EXPECT_EQ(others, 0) << p.name() << ": something besides the back button in its corner";
}

TEST_F(Screenshots, PhonePageBackButtonHasAStripOfItsOwn) {
  ASSERT_TRUE(renderScript("phone", "--phone"));
  for (const char* name : {"tall-question.png", "tall-arcade.png"}) {
    // 390×844 CSS pixels: the game letterboxed, the button (48 CSS pixels at least) in the bar
    // above it, and the game's own corner left empty.
    Picture p(file(name));
    ASSERT_TRUE(p.loaded());
    float h = 1170 / 0.5625f;
    View v{0, (2532 - h) / 2, 1170, h};
    float side = 1170 * 96 / 720.0f, margin = 1170 * 16 / 720.0f;
    Vec2 centre{margin + side / 2, v.y - margin - side / 2};
    ASSERT_GE(side, 144);
    EXPECT_GT(difference(p.at(centre), rgbOf(palette::kBars)), kFlat) << name << " back button";
    EXPECT_EQ(difference(p.at(static_cast<int>(centre.x), static_cast<int>(v.y) - 3),
                         rgbOf(palette::kBars)),
              0)
        << name << ": the button keeps clear of the game";
    expectFreeStrip(p, v, {-1000, -1000}, 0);
  }
  for (const char* name : {"question.png", "arcade.png"}) {
    // 9:16, no bars: the button in the game's top left corner, nothing else there.
    Picture p(file(name));
    ASSERT_TRUE(p.loaded());
    View v = View::whole(p);
    float side = 1080 * 96 / 720.0f, margin = 1080 * 16 / 720.0f;
    Vec2 centre{margin + side / 2, margin + side / 2};
    EXPECT_GT(difference(p.at(centre), rgbOf(palette::kBackground)), kFlat) << name;
    expectFreeStrip(p, v, centre, side / 2);
  }
}

}  // namespace
