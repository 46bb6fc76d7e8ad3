// The game's pictures drawn by code: each one laid out on a unit square scaled into its place.
#include "look/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string>
#include <string_view>

#include "look/palette.h"
#include "look/trig.h"
#include "platform/format.h"

namespace look {

using namespace platform;
namespace {

// The largest square centred in a rectangle; a picture places its parts in units of its side
// (0..1 across and down), so it keeps its shape in a badge and on a result screen alike.
struct Square {
  float x, y, side;

  static Square centredIn(const Rect& r) {
    float side = std::min(r.w, r.h);
    return {r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side};
  }
  Vec2 at(float u, float v) const { return {x + u * side, y + v * side}; }
  float length(float u) const { return u * side; }
  Rect rect(float u, float v, float w, float h) const {
    return {x + u * side, y + v * side, w * side, h * side};
  }
};

// What a picture is drawn with, in units of its square: a part's first point is its centre (or a
// box's corner), `size` its radius (or corner), `width` its line's width. The pictures are tables
// of parts drawn by one loop, so the page carries their numbers as data rather than as code.
enum class Shape : unsigned char {
  Disc,
  Ring,    // a line around the inside of the circle of radius `size`
  Circle,  // a line along the circle of radius `size`
  Line,    // through the part's `count` points
  Box,     // a rounded box with its width and height as the second point
  Star,    // five points `size` out, filled by spokes and outlined; the second point is how far
           // in it reaches between its points and how wide its spokes are
  Frown,   // a mouth bent down at its ends, of radius `size`
  Bow,     // a padlock's shackle: up from the second point, over in a bow, down to the third
};

struct Part {
  Shape shape;
  unsigned char count;  // of the points in `at` the part uses
  const Color* colour;
  float size, width;
  std::array<Vec2, 3> at;
};

constexpr Part disc(float u, float v, float radius, const Color& colour) {
  return {Shape::Disc, 1, &colour, radius, 0, {{{u, v}}}};
}
constexpr Part ring(float u, float v, float radius, float width, const Color& colour) {
  return {Shape::Ring, 1, &colour, radius, width, {{{u, v}}}};
}
constexpr Part circle(float u, float v, float radius, float width, const Color& colour) {
  return {Shape::Circle, 1, &colour, radius, width, {{{u, v}}}};
}
constexpr Part line(std::initializer_list<Vec2> points, float width, const Color& colour) {
  Part part{Shape::Line, static_cast<unsigned char>(points.size()), &colour, 0, width, {}};
  std::copy(points.begin(), points.end(), part.at.begin());
  return part;
}
constexpr Part box(float u, float v, float w, float h, float corner, const Color& colour) {
  return {Shape::Box, 2, &colour, corner, 0, {{{u, v}, {w, h}}}};
}

// Fills `points` with points evenly along a circular arc from angle `from` to `to` in degrees,
// counter-clockwise as seen on screen (0 to the right, 90 straight up). The pictures' lines are
// short and of known length, so they live in arrays on the stack.
void arc(std::span<Vec2> points, Vec2 centre, float radius, float from, float to) {
  const int steps = static_cast<int>(points.size()) - 1;
  for (int i = 0; i <= steps; ++i) {
    float degrees = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    float radians = degrees * std::numbers::pi_v<float> / 180;
    points[static_cast<std::size_t>(i)] = {centre.x + radius * cosine(radians),
                                           centre.y - radius * sine(radians)};
  }
}

// A star of five points, as a closed line around its centre.
constexpr std::size_t kStarPoints = 5;
void star(std::span<Vec2, 2 * kStarPoints + 1> line, Vec2 centre, float outer, float inner) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    float radius = i % 2 == 0 ? outer : inner;
    // From straight up, turning by half a point each step.
    float angle = std::numbers::pi_v<float> *
                  (0.5f + static_cast<float>(i) / static_cast<float>(kStarPoints));
    line[i] = {centre.x + radius * cosine(angle), centre.y - radius * sine(angle)};
  }
}

void drawPart(Painter& p, const Square& q, const Part& part) {
  const Vec2 centre = q.at(part.at[0].x, part.at[0].y);
  const float size = q.length(part.size), width = q.length(part.width);
  const Color& colour = *part.colour;
  // The longest line is the shackle's: a bow of 17 points and a leg at each end.
  std::array<Vec2, 19> points;
  std::size_t count = part.count;
  switch (part.shape) {
    case Shape::Disc:
      p.fillCircle(centre, size, colour);
      return;
    case Shape::Ring:
      p.strokeCircle(centre, size - width / 2, width, colour);
      return;
    case Shape::Circle:
      p.strokeCircle(centre, size, width, colour);
      return;
    case Shape::Box:
      p.fillRoundedRect(q.rect(part.at[0].x, part.at[0].y, part.at[1].x, part.at[1].y), size,
                        colour);
      return;
    case Shape::Line:
      for (std::size_t i = 0; i < count; ++i)
        points[i] = q.at(part.at[i].x, part.at[i].y);
      break;
    case Shape::Star: {
      // Filled from its middle by strokes out to each point, then outlined.
      count = 2 * kStarPoints + 1;
      star(std::span(points).first<2 * kStarPoints + 1>(), centre, size, q.length(part.at[1].x));
      for (std::size_t i = 0; i < count; ++i)
        p.polyline({centre, points[i]}, q.length(part.at[1].y), colour);
      break;
    }
    case Shape::Frown:
      count = 11;
      arc(std::span(points).first(count), centre, size, 150, 30);
      break;
    case Shape::Bow:
      count = 19;
      points.front() = q.at(part.at[1].x, part.at[1].y);
      arc(std::span(points).subspan(1, 17), centre, size, 180, 0);
      points[18] = q.at(part.at[2].x, part.at[2].y);
      break;
  }
  p.polyline(std::span(points).first(count), width, colour);
}

// Before the finger: a ring, open in the middle.
constexpr Part kDot[] = {ring(0.5f, 0.5f, 0.48f, 0.12f, palette::kDotIdle)};

// After the finger: a solid disc with a bright core, so it differs in shape, not only colour.
constexpr Part kDrawnDot[] = {disc(0.5f, 0.5f, 0.5f, palette::kDotDrawn),
                              disc(0.5f, 0.5f, 0.2f, palette::kDotDrawnCore)};

// A wrong dot: a coral disc crossed out, so it is told from a drawn one by its mark too. It is
// also the result's mark of a wrong answer.
constexpr Part kWrongDot[] = {
    disc(0.5f, 0.5f, 0.5f, palette::kDotWrong),
    line({{0.32f, 0.32f}, {0.68f, 0.68f}}, 0.11f, palette::kDotWrongMark),
    line({{0.68f, 0.32f}, {0.32f, 0.68f}}, 0.11f, palette::kDotWrongMark),
};

// A dot of a right answer, and the result's mark of one: a mint disc with a tick.
constexpr Part kRightDot[] = {
    disc(0.5f, 0.5f, 0.5f, palette::kDotRight),
    line({{0.29f, 0.52f}, {0.44f, 0.67f}, {0.72f, 0.36f}}, 0.11f, palette::kDotRightMark),
};

// Where a medal's disc sits: below its ribbon, in the lower part of the square.
constexpr float kDiscY = 0.63f, kDiscRadius = 0.36f;

// A medal: a ribbon in two colours, a disc with a rim, and on the disc what tells the three apart
// by shape as well as metal, with no digit that reads as a score: gold a star, silver a ring,
// bronze nothing.
constexpr Part kRibbonLeft = line({{0.3f, 0.08f}, {0.46f, 0.4f}}, 0.16f, palette::kRibbonLeft);
constexpr Part kRibbonRight = line({{0.7f, 0.08f}, {0.54f, 0.4f}}, 0.16f, palette::kRibbonRight);
constexpr Part kGold[] = {
    kRibbonLeft,
    kRibbonRight,
    disc(0.5f, kDiscY, kDiscRadius, palette::kGold),
    ring(0.5f, kDiscY, kDiscRadius, 0.05f, palette::kGoldRim),
    {Shape::Star, 2, &palette::kGoldRim, 0.2f, 0.03f, {{{0.5f, kDiscY}, {0.085f, 0.075f}}}},
};
constexpr Part kSilver[] = {
    kRibbonLeft,
    kRibbonRight,
    disc(0.5f, kDiscY, kDiscRadius, palette::kSilver),
    ring(0.5f, kDiscY, kDiscRadius, 0.05f, palette::kSilverRim),
    circle(0.5f, kDiscY, 0.17f, 0.05f, palette::kSilverRim),
};
constexpr Part kBronze[] = {
    kRibbonLeft,
    kRibbonRight,
    disc(0.5f, kDiscY, kDiscRadius, palette::kBronze),
    ring(0.5f, kDiscY, kDiscRadius, 0.05f, palette::kBronzeRim),
};

// No medal: an empty grey medal with a sad face.
constexpr Part kNoMedal[] = {
    ring(0.5f, kDiscY, kDiscRadius, 0.05f, palette::kNoMedal),
    disc(0.38f, kDiscY - 0.08f, 0.04f, palette::kNoMedal),
    disc(0.62f, kDiscY - 0.08f, 0.04f, palette::kNoMedal),
    {Shape::Frown, 1, &palette::kNoMedal, 0.14f, 0.05f, {{{0.5f, kDiscY + 0.22f}}}},
};

// A padlock: a shackle over a body with a keyhole.
constexpr Part kLock[] = {
    {Shape::Bow,
     3,
     &palette::kLockShackle,
     0.2f,
     0.09f,
     {{{0.5f, 0.36f}, {0.3f, 0.5f}, {0.7f, 0.5f}}}},
    box(0.16f, 0.46f, 0.68f, 0.5f, 0.08f, palette::kLockBody),
    disc(0.5f, 0.66f, 0.065f, palette::kLockKeyhole),
    box(0.47f, 0.66f, 0.06f, 0.16f, 0.02f, palette::kLockKeyhole),
};

// The dot that was due where a wrong one was entered: a thick mint ring around a mint core.
constexpr Part kExpectedDot[] = {ring(0.5f, 0.5f, 0.5f, 0.16f, palette::kDotRight),
                                 disc(0.5f, 0.5f, 0.16f, palette::kDotRight)};

// The result's mark of an answer the time ran out on: a coral clock.
constexpr Part kAnswerTime[] = {
    disc(0.5f, 0.5f, 0.5f, palette::kDotWrong),
    circle(0.5f, 0.5f, 0.3f, 0.08f, palette::kDotWrongMark),
    line({{0.5f, 0.3f}, {0.5f, 0.5f}, {0.64f, 0.6f}}, 0.08f, palette::kDotWrongMark),
};

// A board with each dot's number in it, as How to play shows it; the 3×3 one with the stroke of
// the pattern 8 3 2 over it, an arrow at its end.
void drawNumberedBoard(Painter& p, const Square& q, int side, std::span<const int> stroke) {
  const float spacing = 1.0f / static_cast<float>(side);
  auto centre = [&](int dot) {
    int row = (dot - 1) / side, column = (dot - 1) % side;
    return q.at((static_cast<float>(column) + 0.5f) * spacing,
                (static_cast<float>(row) + 0.5f) * spacing);
  };
  const float radius = q.length(spacing * 0.36f);
  // A stroke passes each dot once at most, so it has no more points than the largest board's dots.
  std::array<Vec2, 16> points;
  const auto line = std::span(points).first(std::min(stroke.size(), points.size()));
  for (std::size_t i = 0; i < line.size(); ++i)
    line[i] = centre(stroke[i]);
  if (line.size() >= 2) p.polyline(line, q.length(spacing * 0.12f), palette::kPath);
  for (int dot = 1; dot <= side * side; ++dot) {
    const Vec2 c = centre(dot);
    const bool drawn = std::find(stroke.begin(), stroke.end(), dot) != stroke.end();
    if (drawn) {
      p.fillCircle(c, radius, palette::kDotDrawn);
    } else {
      p.strokeCircle(c, radius - q.length(0.012f), q.length(0.024f), palette::kDotIdle);
    }
    // Two digits are set smaller, to stay inside the ring.
    p.text(platform::wholeDigits(dot), {c.x - radius, c.y - radius, 2 * radius, 2 * radius},
           radius * (dot < 10 ? 1.05f : 0.8f), drawn ? palette::kMedalInk : palette::kText,
           Align::Centre);
  }
  if (stroke.size() >= 2) {
    // The arrow's head points on from the last step, just outside the last dot.
    Vec2 from = centre(stroke[stroke.size() - 2]), to = centre(stroke.back());
    float dx = to.x - from.x, dy = to.y - from.y, length = std::sqrt(dx * dx + dy * dy);
    Vec2 d{dx / length, dy / length}, n{-d.y, d.x};
    Vec2 tip{to.x - d.x * radius * 1.05f, to.y - d.y * radius * 1.05f};
    float head = radius * 0.55f;
    p.polyline({{tip.x - d.x * head + n.x * head, tip.y - d.y * head + n.y * head},
                tip,
                {tip.x - d.x * head - n.x * head, tip.y - d.y * head - n.y * head}},
               q.length(spacing * 0.07f), palette::kDotDrawn);
  }
}
// The stroke the 3×3 board shows: the pattern 8 3 2.
constexpr int kBoardStroke[] = {8, 3, 2};

// A picture drawn from its parts, or a numbered board of `board` dots a side with a stroke on it.
struct Art {
  std::string_view name;
  std::span<const Part> parts;
  int board = 0;
  std::span<const int> stroke = {};
};

// The art names the game's pictures carry.
constexpr Art kArts[] = {
    {"dot", kDot},
    {"dot-drawn", kDrawnDot},
    {"dot-wrong", kWrongDot},
    {"dot-right", kRightDot},
    {"medal-gold", kGold},
    {"medal-silver", kSilver},
    {"medal-bronze", kBronze},
    {"medal-none", kNoMedal},
    {"lock", kLock},
    {"dot-expected", kExpectedDot},
    {"answer-right", kRightDot},
    {"answer-wrong", kWrongDot},
    {"answer-time", kAnswerTime},
    {"board-numbers-3x3", {}, 3, kBoardStroke},
    {"board-numbers-4x4", {}, 4},
};

}  // namespace

void drawPicture(Painter& painter, std::string_view art, const Rect& pixels) {
  if (pixels.w <= 0 || pixels.h <= 0) return;
  for (const Art& known : kArts) {
    if (known.name != art) continue;
    const Square square = Square::centredIn(pixels);
    for (const Part& part : known.parts)
      drawPart(painter, square, part);
    if (known.board > 0) drawNumberedBoard(painter, square, known.board, known.stroke);
  }
}

}  // namespace look
