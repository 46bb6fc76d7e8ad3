// Where two frames differ, from their calls: a changed, added or dropped call's pixels, two calls
// drawn in another order, and never more than a few rectangles.
#include "hosts/common/changed_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tests/recording_painter.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::ScreenSize;

constexpr ScreenSize kSurface{1000, 1000};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

std::vector<hosts::PaintMark> marks(const std::function<void(platform::Painter&)>& frame) {
  hosts::SignaturePainter painter(kSurface);
  frame(painter);
  return painter.marks();
}

bool covers(std::span<const Rect> region, const Rect& r) {
  return std::ranges::any_of(region, [&](const Rect& part) {
    return part.x <= r.x && part.y <= r.y && part.x + part.w >= r.x + r.w &&
           part.y + part.h >= r.y + r.h;
  });
}

float area(std::span<const Rect> region) {
  float sum = 0;
  for (const Rect& r : region)
    sum += r.w * r.h;
  return sum;
}

// The background, a bar whose width is `bar`, and ten dots, of which `popped` is larger.
void board(platform::Painter& p, float bar, int popped = -1) {
  p.clear({0, 0, 0, 1});
  p.clip({0, 0, 1000, 1000});
  p.fillRoundedRect({100, 20, bar, 10}, 5, kRed);
  for (int i = 0; i < 10; ++i)
    p.fillCircle({50.0f + 100 * i, 500}, i == popped ? 40.0f : 30.0f, kBlue);
  p.unclip();
}

TEST(ChangedRegion, OnlyThePixelsOfCallsThatChangedAddedOrWentAway) {
  auto still = marks([](platform::Painter& p) { board(p, 500); });
  EXPECT_TRUE(hosts::changedRegion(still, still, kSurface).empty());

  // The bar grows: its old and new places, a strip of its height and a soft edge.
  auto longer = marks([](platform::Painter& p) { board(p, 600); });
  auto strip = hosts::changedRegion(still, longer, kSurface);
  ASSERT_EQ(strip.size(), 1u);
  EXPECT_TRUE(covers(strip, {100, 20, 600, 10}));
  EXPECT_LE(strip[0].h, 16);
  EXPECT_LE(strip[0].w, 610);

  // The bar and a dot at once: two pieces, neither the whole width of the board.
  auto popped = marks([](platform::Painter& p) { board(p, 600, 3); });
  auto both = hosts::changedRegion(still, popped, kSurface);
  EXPECT_EQ(both.size(), 2u);
  EXPECT_TRUE(covers(both, {310, 460, 80, 80}));
  EXPECT_LT(area(both), 610 * 16 + 90 * 90);

  // A call put in among the others, and taken out again: its own place only.
  auto ringed = marks([](platform::Painter& p) {
    board(p, 500);
    p.strokeCircle({250, 500}, 45, 4, kRed);
    board(p, 500);
  });
  auto twice = marks([](platform::Painter& p) {
    board(p, 500);
    board(p, 500);
  });
  for (const auto& change : {hosts::changedRegion(twice, ringed, kSurface),
                             hosts::changedRegion(ringed, twice, kSurface)}) {
    ASSERT_EQ(change.size(), 1u);
    EXPECT_TRUE(covers(change, {203, 453, 94, 94}));
    EXPECT_LE(change[0].w, 100);
  }
}

TEST(ChangedRegion, TwoCallsDrawnInTheOtherOrderChangeWhereTheyOverlap) {
  auto redOnTop = marks([](platform::Painter& p) {
    p.clear({0, 0, 0, 1});
    p.fillRoundedRect({100, 100, 200, 200}, 0, kBlue);
    p.fillRoundedRect({200, 200, 200, 200}, 0, kRed);
  });
  auto blueOnTop = marks([](platform::Painter& p) {
    p.clear({0, 0, 0, 1});
    p.fillRoundedRect({200, 200, 200, 200}, 0, kRed);
    p.fillRoundedRect({100, 100, 200, 200}, 0, kBlue);
  });
  auto change = hosts::changedRegion(redOnTop, blueOnTop, kSurface);
  EXPECT_TRUE(covers(change, {200, 200, 100, 100})) << "where they overlap";
}

TEST(ChangedRegion, ManyPiecesJoinIntoAFewAndMostOfTheSurfaceIsAllOfIt) {
  auto spread = [](float radius) {
    return marks([radius](platform::Painter& p) {
      p.clear({0, 0, 0, 1});
      for (int i = 0; i < 9; ++i)
        p.fillCircle({100.0f + 100 * i, 100.0f + 100 * i}, radius, kBlue);
    });
  };
  auto change = hosts::changedRegion(spread(10), spread(12), kSurface);
  EXPECT_LE(change.size(), hosts::kMostChangedRects);
  for (int i = 0; i < 9; ++i)
    EXPECT_TRUE(covers(change, {88.0f + 100 * i, 88.0f + 100 * i, 24, 24})) << i;

  auto cleared = marks([](platform::Painter& p) { p.clear({0, 0, 0, 1}); });
  auto grey = marks([](platform::Painter& p) { p.clear({0.5f, 0.5f, 0.5f, 1}); });
  auto whole = hosts::changedRegion(cleared, grey, kSurface);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_TRUE(covers(whole, {0, 0, 1000, 1000}));
}

// The region painter passes on only what can reach its rectangle, within the frame's own clips,
// and a frame clipped clear of it draws nothing there.
TEST(ChangedRegion, RegionPainterDrawsOnlyWithinItsRectangle) {
  auto frame = [](platform::Painter& p) {
    p.clear({0, 0, 0, 1});
    p.fillCircle({50, 50}, 20, kBlue);
    p.clip({500, 500, 100, 100});
    p.fillCircle({900, 900}, 20, kRed);
    p.clip({0, 0, 300, 300});
    p.fillCircle({150, 150}, 80, kRed);
    p.unclip();
  };
  hosts::SignaturePainter signature(kSurface);
  frame(signature);
  testing_support::RecordingPainter target(kSurface);
  hosts::RegionPainter within(target, {120, 120, 50, 50}, signature.marks());
  frame(within);
  using Kind = testing_support::PaintCall::Kind;
  std::vector<Kind> kinds;
  for (const auto& call : target.calls)
    kinds.push_back(call.kind);
  ASSERT_EQ(kinds,
            (std::vector<Kind>{Kind::Clip, Kind::Clear, Kind::Clip, Kind::FillCircle, Kind::Clip}));
  EXPECT_FLOAT_EQ(target.calls[2].rect.w, 50) << "the frame's clip within the region";
  EXPECT_FLOAT_EQ(target.calls.back().rect.w, 50) << "the frame's unclip is the region's clip";
}

}  // namespace

namespace {

// Text may run over its rectangle only where the painters' line breaking could take it: a short
// line stays in its rectangle, a long one breaks into lines stood above and below, a word wider
// than its line runs over at the sides.
TEST(ChangedRegion, TextReachesTheLinesItCanBreakInto) {
  auto reach = [](const std::string& text, const Rect& rect, float size) {
    hosts::SignaturePainter painter(kSurface);
    painter.text(text, rect, size, kRed, platform::Align::Centre);
    return painter.marks().at(0).bounds;
  };
  const Rect wide{100, 400, 800, 150};
  Rect shortLine = reach("9 5 4", wide, 80);
  EXPECT_GE(shortLine.y, 396);
  EXPECT_LE(shortLine.y + shortLine.h, 554) << "one line, inside its rectangle";

  Rect sentence = reach("Draw the dots in the order shown before the time runs out", wide, 80);
  EXPECT_LT(sentence.y, 300) << "several lines, above and below";
  EXPECT_LE(sentence.w, 806) << "no wider than the line";

  Rect word = reach("Unbreakable", {450, 400, 100, 100}, 40);
  EXPECT_LE(word.x, 450 - (11 * 40 - 100) / 2.0f) << "runs over at the sides";
}

}  // namespace
