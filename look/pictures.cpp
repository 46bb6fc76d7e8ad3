// The game's pictures drawn by code: each one laid out on a unit square scaled into its place.
#include "look/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <string>
#include <string_view>

#include "look/palette.h"
#include "look/trig.h"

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

// Before the finger: a ring, open in the middle.
void drawDot(Painter& p, const Square& q) {
  float width = q.length(0.12f);
  p.strokeCircle(q.at(0.5f, 0.5f), q.length(0.48f) - width / 2, width, palette::kDotIdle);
}

// After the finger: a solid disc with a bright core, so it differs in shape, not only colour.
void drawDrawnDot(Painter& p, const Square& q) {
  p.fillCircle(q.at(0.5f, 0.5f), q.length(0.5f), palette::kDotDrawn);
  p.fillCircle(q.at(0.5f, 0.5f), q.length(0.2f), palette::kDotDrawnCore);
}

// A wrong dot: a coral disc crossed out, so it is told from a drawn one by its mark too.
void drawWrongDot(Painter& p, const Square& q) {
  p.fillCircle(q.at(0.5f, 0.5f), q.length(0.5f), palette::kDotWrong);
  float width = q.length(0.11f);
  p.polyline({q.at(0.32f, 0.32f), q.at(0.68f, 0.68f)}, width, palette::kDotWrongMark);
  p.polyline({q.at(0.68f, 0.32f), q.at(0.32f, 0.68f)}, width, palette::kDotWrongMark);
}

// A dot of a right answer: a mint disc with a tick.
void drawRightDot(Painter& p, const Square& q) {
  p.fillCircle(q.at(0.5f, 0.5f), q.length(0.5f), palette::kDotRight);
  p.polyline({q.at(0.29f, 0.52f), q.at(0.44f, 0.67f), q.at(0.72f, 0.36f)}, q.length(0.11f),
             palette::kDotRightMark);
}

// Where a medal's disc sits: below its ribbon, in the lower part of the square.
constexpr float kDiscY = 0.63f, kDiscRadius = 0.36f;

// A star of five points, as a closed line around its centre.
constexpr int kStarPoints = 5;
std::array<Vec2, 2 * kStarPoints + 1> star(Vec2 centre, float outer, float inner) {
  std::array<Vec2, 2 * kStarPoints + 1> line;
  for (int i = 0; i <= 2 * kStarPoints; ++i) {
    float radius = i % 2 == 0 ? outer : inner;
    // From straight up, turning by half a point each step.
    float angle = std::numbers::pi_v<float> *
                  (0.5f + static_cast<float>(i) / static_cast<float>(kStarPoints));
    line[static_cast<std::size_t>(i)] = {centre.x + radius * cosine(angle),
                                         centre.y - radius * sine(angle)};
  }
  return line;
}

// What a medal's disc carries, so the three are told apart by shape as well as metal, with no
// digit that reads as a score: gold a star, silver a ring, bronze a plain disc.
enum class Emblem { Star, Ring, Plain };

struct Metal {
  Color face, rim;
  Emblem emblem;
};

// A ribbon in two colours, a disc with a rim, and its emblem on the disc.
void drawMedal(Painter& p, const Square& q, const Metal& metal) {
  float ribbon = q.length(0.16f);
  p.polyline({q.at(0.3f, 0.08f), q.at(0.46f, 0.4f)}, ribbon, palette::kRibbonLeft);
  p.polyline({q.at(0.7f, 0.08f), q.at(0.54f, 0.4f)}, ribbon, palette::kRibbonRight);
  Vec2 centre = q.at(0.5f, kDiscY);
  float rim = q.length(0.05f);
  p.fillCircle(centre, q.length(kDiscRadius), metal.face);
  p.strokeCircle(centre, q.length(kDiscRadius) - rim / 2, rim, metal.rim);
  if (metal.emblem == Emblem::Star) {
    const auto outline = star(centre, q.length(0.2f), q.length(0.085f));
    // Filled from its middle by strokes out to each point, then outlined.
    for (const Vec2& point : outline)
      p.polyline({centre, point}, q.length(0.075f), metal.rim);
    p.polyline(outline, q.length(0.03f), metal.rim);
  } else if (metal.emblem == Emblem::Ring) {
    p.strokeCircle(centre, q.length(0.17f), q.length(0.05f), metal.rim);
  }
}

// No medal: an empty grey medal with a sad face.
void drawNoMedal(Painter& p, const Square& q) {
  float line = q.length(0.05f);
  p.strokeCircle(q.at(0.5f, kDiscY), q.length(kDiscRadius) - line / 2, line, palette::kNoMedal);
  p.fillCircle(q.at(0.38f, kDiscY - 0.08f), q.length(0.04f), palette::kNoMedal);
  p.fillCircle(q.at(0.62f, kDiscY - 0.08f), q.length(0.04f), palette::kNoMedal);
  // The mouth bends down at its ends.
  std::array<Vec2, 11> mouth;
  arc(mouth, q.at(0.5f, kDiscY + 0.22f), q.length(0.14f), 150, 30);
  p.polyline(mouth, line, palette::kNoMedal);
}

// A padlock: a shackle over a body with a keyhole.
void drawLock(Painter& p, const Square& q) {
  // Straight up from the body on the left, over the top in a bow of 17 points, and down again.
  std::array<Vec2, 19> shackle;
  shackle.front() = q.at(0.3f, 0.5f);
  arc(std::span(shackle).subspan(1, 17), q.at(0.5f, 0.36f), q.length(0.2f), 180, 0);
  shackle.back() = q.at(0.7f, 0.5f);
  p.polyline(shackle, q.length(0.09f), palette::kLockShackle);
  p.fillRoundedRect(q.rect(0.16f, 0.46f, 0.68f, 0.5f), q.length(0.08f), palette::kLockBody);
  p.fillCircle(q.at(0.5f, 0.66f), q.length(0.065f), palette::kLockKeyhole);
  p.fillRoundedRect(q.rect(0.47f, 0.66f, 0.06f, 0.16f), q.length(0.02f), palette::kLockKeyhole);
}

void drawGold(Painter& p, const Square& q) {
  drawMedal(p, q, {palette::kGold, palette::kGoldRim, Emblem::Star});
}
void drawSilver(Painter& p, const Square& q) {
  drawMedal(p, q, {palette::kSilver, palette::kSilverRim, Emblem::Ring});
}
void drawBronze(Painter& p, const Square& q) {
  drawMedal(p, q, {palette::kBronze, palette::kBronzeRim, Emblem::Plain});
}

// The dot that was due where a wrong one was entered: a thick mint ring around a mint core.
void drawExpectedDot(Painter& p, const Square& q) {
  float width = q.length(0.16f);
  p.strokeCircle(q.at(0.5f, 0.5f), q.length(0.5f) - width / 2, width, palette::kDotRight);
  p.fillCircle(q.at(0.5f, 0.5f), q.length(0.16f), palette::kDotRight);
}

// The result's marks of one answer each: a mint disc with a tick, a coral one with a cross, and a
// coral clock for an answer the time ran out on.
void drawAnswerRight(Painter& p, const Square& q) {
  drawRightDot(p, q);
}
void drawAnswerWrong(Painter& p, const Square& q) {
  drawWrongDot(p, q);
}
void drawAnswerTime(Painter& p, const Square& q) {
  p.fillCircle(q.at(0.5f, 0.5f), q.length(0.5f), palette::kDotWrong);
  float width = q.length(0.08f);
  p.strokeCircle(q.at(0.5f, 0.5f), q.length(0.3f), width, palette::kDotWrongMark);
  p.polyline({q.at(0.5f, 0.3f), q.at(0.5f, 0.5f), q.at(0.64f, 0.6f)}, width,
             palette::kDotWrongMark);
}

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
  std::transform(stroke.begin(), stroke.begin() + static_cast<std::ptrdiff_t>(line.size()),
                 line.begin(), centre);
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
    p.text(std::to_string(dot), {c.x - radius, c.y - radius, 2 * radius, 2 * radius},
           radius * (dot < 10 ? 1.05f : 0.8f), drawn ? palette::kMedalInk : palette::kText,
           Align::Centre);
  }
  if (stroke.size() >= 2) {
    // The arrow's head points on from the last step, just outside the last dot.
    Vec2 from = centre(stroke[stroke.size() - 2]), to = centre(stroke.back());
    float dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    Vec2 d{dx / length, dy / length}, n{-d.y, d.x};
    Vec2 tip{to.x - d.x * radius * 1.05f, to.y - d.y * radius * 1.05f};
    float head = radius * 0.55f;
    p.polyline({{tip.x - d.x * head + n.x * head, tip.y - d.y * head + n.y * head},
                tip,
                {tip.x - d.x * head - n.x * head, tip.y - d.y * head - n.y * head}},
               q.length(spacing * 0.07f), palette::kDotDrawn);
  }
}
void drawBoardNumbers3(Painter& p, const Square& q) {
  static constexpr int kStroke[] = {8, 3, 2};
  drawNumberedBoard(p, q, 3, kStroke);
}
void drawBoardNumbers4(Painter& p, const Square& q) {
  drawNumberedBoard(p, q, 4, {});
}

struct Art {
  std::string_view name;
  void (*draw)(Painter&, const Square&);
};

// The art names the game's pictures carry.
constexpr Art kArts[] = {
    {"dot", drawDot},
    {"dot-drawn", drawDrawnDot},
    {"dot-wrong", drawWrongDot},
    {"dot-right", drawRightDot},
    {"medal-gold", drawGold},
    {"medal-silver", drawSilver},
    {"medal-bronze", drawBronze},
    {"medal-none", drawNoMedal},
    {"lock", drawLock},
    {"dot-expected", drawExpectedDot},
    {"answer-right", drawAnswerRight},
    {"answer-wrong", drawAnswerWrong},
    {"answer-time", drawAnswerTime},
    {"board-numbers-3x3", drawBoardNumbers3},
    {"board-numbers-4x4", drawBoardNumbers4},
};

}  // namespace

void drawPicture(Painter& painter, std::string_view art, const Rect& pixels) {
  if (pixels.w <= 0 || pixels.h <= 0) return;
  for (const Art& known : kArts) {
    if (known.name == art) known.draw(painter, Square::centredIn(pixels));
  }
}

}  // namespace look
