// The signature painter's folding: FNV-1a over each call's tag and its numbers' bytes, and the
// pixels each call can reach.
#include "hosts/common/frame_signature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/first_of.h"

namespace hosts {

using namespace platform;
namespace {

constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;
static_assert(sizeof(Rect) == 4 * sizeof(float) && sizeof(Color) == 4 * sizeof(float) &&
              sizeof(Vec2) == 2 * sizeof(float));

// What a painter may draw past a shape's true outline: its soft edge, and the rounding of the
// shape's corners to whole pixels.
constexpr float kSoftEdge = 1.5f;
// A line's sharp turn may throw its corner this many half widths out (the SDL painter's miter
// limit; the canvas joins lines round).
constexpr float kMiterReach = 4;
// The most room a line of text takes, in multiples of its size: a line's height with its
// spacing, and a letter's width (a byte of it: a letter of several bytes is wider still).
constexpr float kLineReach = 1.5f;
constexpr float kLetterReach = 1.25f;
// The reach of a call that fills all the clip lets through (or the surface, unclipped).
constexpr float kAnywhere = std::numeric_limits<float>::quiet_NaN();

Rect grown(const Rect& r, float by) {
  // As the painters draw it: a rect given from its far corner covers the same place.
  Rect n = r.normalised();
  return {n.x - by, n.y - by, n.w + 2 * by, n.h + 2 * by};
}

Rect around(Vec2 centre, float radius) {
  return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

float strokeHalf(float width) {
  return std::max(width, 1.0f) / 2;
}

// Where text may reach: a block of lines centred on the rectangle, each line as wide as the
// rectangle or the longest word that runs over it. Lines are counted by breaking the text as the
// painters do, with each letter taken at its widest: narrower letters never need more lines.
Rect textReach(std::string_view text, const Rect& rect, float size) {
  const float letter = size * kLetterReach;
  const bool wraps = rect.w >= 1;
  std::size_t lines = 1;
  float line = 0, longest = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = firstOf(text, " \n", start);
    const float word = static_cast<float>(end - start) * letter;
    longest = std::max(longest, word);
    const float joined = line > 0 ? line + letter + word : word;
    if (wraps && line > 0 && joined > rect.w) {
      ++lines;
      line = word;
    } else {
      line = joined;
    }
    if (!wraps) longest = std::max(longest, line);
    if (end < text.size() && text[end] == '\n') {
      ++lines;
      line = 0;
    }
    start = end + 1;
  }
  const float width = std::max(rect.w, longest);
  const float height = std::max(rect.h, static_cast<float>(lines) * size * kLineReach);
  const Vec2 c = rect.centre();
  // Left- or right-aligned text runs over on one side only: the box grows on both to hold either.
  return grown({c.x - width / 2, c.y - height / 2, width, height},
               (width - rect.w) / 2 + kSoftEdge);
}

}  // namespace

void SignaturePainter::mixBytes(const void* data, std::size_t size) {
  std::uint64_t& hash = inCall_ ? call_ : hash_;
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= kPrime;
  }
}

void SignaturePainter::mix(float a, float b) {
  float both[2] = {a, b};
  mixBytes(both, sizeof both);
}

void SignaturePainter::begin(char tag) {
  inCall_ = true;
  call_ = kOffsetBasis;
  mixBytes(&tag, 1);
  if (clip_) mixBytes(&*clip_, sizeof *clip_);
}

std::optional<Rect> SignaturePainter::wholeClip() const {
  if (!clip_) return std::nullopt;
  // As the painters clip: to the whole pixels the rectangle touches, the picture's edge soft
  // within them.
  float left = std::floor(clip_->x), top = std::floor(clip_->y);
  return Rect{left, top, std::ceil(clip_->x + clip_->w) - left,
              std::ceil(clip_->y + clip_->h) - top};
}

void SignaturePainter::end(const Rect& reach, bool sameWhenCut, Rect solid) {
  inCall_ = false;
  mixBytes(&call_, sizeof call_);
  const auto w = static_cast<float>(size_.width), h = static_cast<float>(size_.height);
  Rect area = wholeClip().value_or(Rect{0, 0, w, h});
  area.w = std::min(area.x + area.w, w);
  area.h = std::min(area.y + area.h, h);
  area.x = std::max(area.x, 0.0f);
  area.y = std::max(area.y, 0.0f);
  float left = area.x, top = area.y, right = area.w, bottom = area.h;
  // A call whose reach cannot be told (a number that is not finite) may reach anywhere it can.
  if (std::isfinite(reach.x) && std::isfinite(reach.y) && std::isfinite(reach.w) &&
      std::isfinite(reach.h)) {
    left = std::max(left, std::floor(reach.x));
    top = std::max(top, std::floor(reach.y));
    right = std::min(right, std::ceil(reach.x + reach.w));
    bottom = std::min(bottom, std::ceil(reach.y + reach.h));
  }
  // Under a clip of the frame's own, only what lies a pixel inside it is fully covered.
  if (clip_) {
    const Rect c = grown(*clip_, -1);
    const float x0 = std::max(solid.x, c.x), y0 = std::max(solid.y, c.y);
    const float x1 = std::min(solid.x + solid.w, c.x + c.w),
                y1 = std::min(solid.y + solid.h, c.y + c.h);
    solid = x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
  }
  marks_.push_back({call_,
                    {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)},
                    sameWhenCut,
                    solid});
}

void SignaturePainter::clear(Color colour) {
  begin('C');
  mixBytes(&colour, sizeof colour);
  end({kAnywhere, kAnywhere, kAnywhere, kAnywhere}, true);
}

void SignaturePainter::clip(const Rect& pixels) {
  if (!(pixels.w > 0 && pixels.h > 0)) {
    unclip();
    return;
  }
  clip_ = pixels;
}

void SignaturePainter::unclip() {
  clip_.reset();
}

void SignaturePainter::fillRoundedRect(const Rect& rect, float radius, Color colour) {
  begin('R');
  mixBytes(&rect, sizeof rect);
  mix(radius, 0);
  mixBytes(&colour, sizeof colour);
  // Fully covered: the rectangle less its corners' radius and a pixel for the soft edge.
  const Rect n = rect.normalised();
  const float inset = std::clamp(radius, 0.0f, std::min(n.w, n.h) / 2) + 1;
  end(grown(rect, kSoftEdge), false, grown(n, -inset));
}

void SignaturePainter::strokeRoundedRect(const Rect& rect, float radius, float width,
                                         Color colour) {
  begin('r');
  mixBytes(&rect, sizeof rect);
  mix(radius, width);
  mixBytes(&colour, sizeof colour);
  end(grown(rect, strokeHalf(width) + kSoftEdge));
}

void SignaturePainter::fillCircle(Vec2 centre, float radius, Color colour) {
  begin('O');
  mixBytes(&centre, sizeof centre);
  mix(radius, 0);
  mixBytes(&colour, sizeof colour);
  end(around(centre, std::max(radius, 0.0f) + kSoftEdge));
}

void SignaturePainter::strokeCircle(Vec2 centre, float radius, float width, Color colour) {
  begin('o');
  mixBytes(&centre, sizeof centre);
  mix(radius, width);
  mixBytes(&colour, sizeof colour);
  end(around(centre, std::max(radius, 0.0f) + strokeHalf(width) + kSoftEdge));
}

void SignaturePainter::polyline(std::span<const Vec2> points, float width, Color colour) {
  begin('L');
  mixBytes(points.data(), points.size_bytes());
  mix(width, static_cast<float>(points.size()));
  mixBytes(&colour, sizeof colour);
  Rect box{};
  if (!points.empty()) {
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (Vec2 p : points) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    box = {x0, y0, x1 - x0, y1 - y0};
  }
  end(grown(box, strokeHalf(width) * kMiterReach + kSoftEdge));
}

void SignaturePainter::text(const std::string& text, const Rect& rect, float size, Color colour,
                            Align align) {
  begin('T');
  mixBytes(text.data(), text.size());
  mix(static_cast<float>(text.size()), 0);
  mixBytes(&rect, sizeof rect);
  mix(size, static_cast<float>(align));
  mixBytes(&colour, sizeof colour);
  end(textReach(text, rect, std::max(size, 0.0f)), true);
}

}  // namespace hosts
