// The game's pictures drawn by code: each one laid out on a unit square scaled into its place.
#include "look/pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "look/palette.h"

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

// Points along a circular arc from angle `from` to `to` in degrees, counter-clockwise as seen on
// screen (0 to the right, 90 straight up).
std::vector<Vec2> arc(Vec2 centre, float radius, float from, float to, int steps = 16) {
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    float degrees = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    float radians = degrees * std::numbers::pi_v<float> / 180;
    points.push_back(
        {centre.x + radius * std::cos(radians), centre.y - radius * std::sin(radians)});
  }
  return points;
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

struct Metal {
  Color face, rim;
  const char* rank;
};

// A ribbon in two colours, a disc with a rim, and the rank written on the disc.
void drawMedal(Painter& p, const Square& q, const Metal& metal) {
  float ribbon = q.length(0.16f);
  p.polyline({q.at(0.3f, 0.08f), q.at(0.46f, 0.4f)}, ribbon, palette::kRibbonLeft);
  p.polyline({q.at(0.7f, 0.08f), q.at(0.54f, 0.4f)}, ribbon, palette::kRibbonRight);
  Vec2 centre = q.at(0.5f, kDiscY);
  float rim = q.length(0.05f);
  p.fillCircle(centre, q.length(kDiscRadius), metal.face);
  p.strokeCircle(centre, q.length(kDiscRadius) - rim / 2, rim, metal.rim);
  Rect disc = q.rect(0.5f - kDiscRadius, kDiscY - kDiscRadius, 2 * kDiscRadius, 2 * kDiscRadius);
  p.text(metal.rank, disc, q.length(0.4f), palette::kMedalInk, Align::Centre);
}

// No medal: an empty grey medal with a sad face.
void drawNoMedal(Painter& p, const Square& q) {
  float line = q.length(0.05f);
  p.strokeCircle(q.at(0.5f, kDiscY), q.length(kDiscRadius) - line / 2, line, palette::kNoMedal);
  p.fillCircle(q.at(0.38f, kDiscY - 0.08f), q.length(0.04f), palette::kNoMedal);
  p.fillCircle(q.at(0.62f, kDiscY - 0.08f), q.length(0.04f), palette::kNoMedal);
  // The mouth bends down at its ends.
  p.polyline(arc(q.at(0.5f, kDiscY + 0.22f), q.length(0.14f), 150, 30, 10), line,
             palette::kNoMedal);
}

// A padlock: a shackle over a body with a keyhole.
void drawLock(Painter& p, const Square& q) {
  std::vector<Vec2> shackle = {q.at(0.3f, 0.5f)};
  std::vector<Vec2> bow = arc(q.at(0.5f, 0.36f), q.length(0.2f), 180, 0);
  shackle.insert(shackle.end(), bow.begin(), bow.end());
  shackle.push_back(q.at(0.7f, 0.5f));
  p.polyline(shackle, q.length(0.09f), palette::kLockShackle);
  p.fillRoundedRect(q.rect(0.16f, 0.46f, 0.68f, 0.5f), q.length(0.08f), palette::kLockBody);
  p.fillCircle(q.at(0.5f, 0.66f), q.length(0.065f), palette::kLockKeyhole);
  p.fillRoundedRect(q.rect(0.47f, 0.66f, 0.06f, 0.16f), q.length(0.02f), palette::kLockKeyhole);
}

void drawGold(Painter& p, const Square& q) {
  drawMedal(p, q, {palette::kGold, palette::kGoldRim, "1"});
}
void drawSilver(Painter& p, const Square& q) {
  drawMedal(p, q, {palette::kSilver, palette::kSilverRim, "2"});
}
void drawBronze(Painter& p, const Square& q) {
  drawMedal(p, q, {palette::kBronze, palette::kBronzeRim, "3"});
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
};

}  // namespace

void drawPicture(Painter& painter, const std::string& art, const Rect& pixels) {
  if (pixels.w <= 0 || pixels.h <= 0) return;
  for (const Art& known : kArts) {
    if (known.name == art) known.draw(painter, Square::centredIn(pixels));
  }
}

}  // namespace look
