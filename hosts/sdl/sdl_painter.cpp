// The SDL painter's shapes as soft-edged triangles through SDL_RenderGeometry; its text is
// the text cache's.
#include "hosts/sdl/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "hosts/sdl/sdl_colour.h"

namespace hosts::sdl {

using namespace platform;
namespace {

// The soft edge: one pixel across the true outline, fading from the colour to nothing, which
// hides the stair steps of the triangles without anti-aliasing support in the renderer.
constexpr float kEdge = 0.5f;
// How far an arc's chords may fall inside the true curve, in pixels.
constexpr float kArcTolerance = 0.1f;
constexpr int kMaxArcSegments = 32;
// A sharp turn of a line would throw its miter corner far out; beyond this many half widths the
// corner is cut back instead.
constexpr float kMiterLimit = 4;

// Segments for a quarter circle of radius `radius`, so that no chord strays from the curve by
// more than the tolerance.
int quarterSegments(float radius) {
  if (radius <= kArcTolerance) return 1;
  float step = 2 * std::acos(1 - kArcTolerance / radius);
  int segments = static_cast<int>(std::ceil((std::numbers::pi_v<float> / 2) / step));
  return std::clamp(segments, 1, kMaxArcSegments);
}

SDL_FPoint point(Vec2 p) {
  return {p.x, p.y};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::string fontFile,
                       std::function<void(std::string)> log)
    : renderer_(renderer), text_(renderer, std::move(fontFile), std::move(log)) {}

void SdlPainter::text(const std::string& text, const Rect& rect, float size, Color colour,
                      Align align) {
  text_.draw(text, rect, size, colour, align);
}

ScreenSize SdlPainter::size() const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return {0, 0};
  return {width, height};
}

void SdlPainter::clear(Color colour) {
  SDL_Color c = sdlColour(colour);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  if (!SDL_RenderIsClipEnabled(renderer_)) {
    SDL_RenderClear(renderer_);
    return;
  }
  // SDL's clear takes no notice of the clip; a frame painted only where it changed clears only
  // there.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::clip(const Rect& pixels) {
  if (pixels.w <= 0 || pixels.h <= 0) {
    unclip();
    return;
  }
  int left = static_cast<int>(std::floor(pixels.x));
  int top = static_cast<int>(std::floor(pixels.y));
  int right = static_cast<int>(std::ceil(pixels.x + pixels.w));
  int bottom = static_cast<int>(std::ceil(pixels.y + pixels.h));
  SDL_Rect rect{left, top, right - left, bottom - top};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlPainter::unclip() {
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlPainter::ring(const std::vector<SDL_FPoint>& a, SDL_Color ca,
                      const std::vector<SDL_FPoint>& b, SDL_Color cb, bool closed) {
  const int n = static_cast<int>(a.size());
  if (n < 2 || b.size() != a.size()) return;
  const int base = static_cast<int>(vertices_.size());
  for (const SDL_FPoint& p : a)
    vertices_.push_back({p, ca, {0, 0}});
  for (const SDL_FPoint& p : b)
    vertices_.push_back({p, cb, {0, 0}});
  const int quads = closed ? n : n - 1;
  for (int i = 0; i < quads; ++i) {
    int j = (i + 1) % n;
    int a0 = base + i, a1 = base + j, b0 = base + n + i, b1 = base + n + j;
    indices_.insert(indices_.end(), {a0, a1, b1, a0, b1, b0});
  }
}

void SdlPainter::flush() {
  if (!indices_.empty()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void SdlPainter::fillOutline(const Outline& outline, SDL_FPoint centre, Color colour) {
  if (colour.a <= 0) return;
  SDL_Color solid = sdlColour(colour);
  SDL_Color clear = solid;
  clear.a = 0;
  auto& inner = rings_[0];
  auto& outer = rings_[1];
  outline(-kEdge, inner);
  outline(kEdge, outer);
  // The inside as a fan from the centre; every outline here is convex.
  const int base = static_cast<int>(vertices_.size());
  vertices_.push_back({centre, solid, {0, 0}});
  const int n = static_cast<int>(inner.size());
  for (const SDL_FPoint& p : inner)
    vertices_.push_back({p, solid, {0, 0}});
  for (int i = 0; i < n; ++i)
    indices_.insert(indices_.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
  ring(inner, solid, outer, clear, true);
  flush();
}

void SdlPainter::strokeOutline(const Outline& outline, float width, Color colour) {
  if (colour.a <= 0 || !(width > 0)) return;
  // A line thinner than the soft edge is drawn one pixel wide and paler, as it would cover less.
  float half = std::max(width, 1.0f) / 2;
  SDL_Color solid = sdlColour(colour, std::min(width, 1.0f));
  SDL_Color clear = solid;
  clear.a = 0;
  outline(half + kEdge, rings_[0]);
  outline(half - kEdge, rings_[1]);
  outline(-half + kEdge, rings_[2]);
  outline(-half - kEdge, rings_[3]);
  ring(rings_[0], clear, rings_[1], solid, true);
  ring(rings_[1], solid, rings_[2], solid, true);
  ring(rings_[2], solid, rings_[3], clear, true);
  flush();
}

namespace {

// The outline of `rect` with corners of `radius`, grown by `offset`; the same number of points
// for every offset, so that rings of one shape pair up point by point.
void roundedOutline(const Rect& rect, float radius, int segments, float offset,
                    std::vector<SDL_FPoint>& out) {
  out.clear();
  float x = rect.x - offset, y = rect.y - offset;
  float w = rect.w + 2 * offset, h = rect.h + 2 * offset;
  // Shrunk past nothing, the shape is a point or a line through its middle.
  if (w < 0) {
    x += w / 2;
    w = 0;
  }
  if (h < 0) {
    y += h / 2;
    h = 0;
  }
  float r = std::clamp(radius + offset, 0.0f, std::min(w, h) / 2);
  const float pi = std::numbers::pi_v<float>;
  const SDL_FPoint centres[4] = {
      {x + r, y + r}, {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}};
  const float starts[4] = {pi, 1.5f * pi, 0, 0.5f * pi};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= segments; ++i) {
      float angle = starts[corner] + (pi / 2) * static_cast<float>(i) / segments;
      out.push_back(
          {centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
    }
  }
}

void circleOutline(Vec2 centre, float radius, int segments, float offset,
                   std::vector<SDL_FPoint>& out) {
  out.clear();
  float r = std::max(radius + offset, 0.0f);
  const int n = 4 * segments;
  for (int i = 0; i < n; ++i) {
    float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / n;
    out.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
  }
}

}  // namespace

void SdlPainter::fillRoundedRect(const Rect& rect, float radius, Color colour) {
  Rect r = rect.normalised();
  float corner = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  int segments = quarterSegments(corner + kEdge);
  fillOutline(
      [&](float offset, std::vector<SDL_FPoint>& out) {
        roundedOutline(r, corner, segments, offset, out);
      },
      point(r.centre()), colour);
}

void SdlPainter::strokeRoundedRect(const Rect& rect, float radius, float width, Color colour) {
  Rect r = rect.normalised();
  float corner = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  int segments = quarterSegments(corner + std::max(width, 1.0f) / 2 + kEdge);
  strokeOutline(
      [&](float offset, std::vector<SDL_FPoint>& out) {
        roundedOutline(r, corner, segments, offset, out);
      },
      width, colour);
}

void SdlPainter::fillCircle(Vec2 centre, float radius, Color colour) {
  if (!(radius > 0)) return;
  int segments = quarterSegments(radius + kEdge);
  fillOutline(
      [&](float offset, std::vector<SDL_FPoint>& out) {
        circleOutline(centre, radius, segments, offset, out);
      },
      point(centre), colour);
}

void SdlPainter::strokeCircle(Vec2 centre, float radius, float width, Color colour) {
  if (!(radius > 0)) return;
  int segments = quarterSegments(radius + std::max(width, 1.0f) / 2 + kEdge);
  strokeOutline(
      [&](float offset, std::vector<SDL_FPoint>& out) {
        circleOutline(centre, radius, segments, offset, out);
      },
      width, colour);
}

void SdlPainter::polyline(std::span<const Vec2> points, float width, Color colour) {
  if (colour.a <= 0 || !(width > 0)) return;
  // Repeated points have no direction to draw along.
  std::vector<Vec2> path;
  path.reserve(points.size());
  for (const Vec2& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!path.empty()) {
      float dx = p.x - path.back().x, dy = p.y - path.back().y;
      if (dx * dx + dy * dy < 1e-6f) continue;
    }
    path.push_back(p);
  }
  if (path.empty()) return;
  float half = std::max(width, 1.0f) / 2;
  float alphaScale = std::min(width, 1.0f);
  if (path.size() == 1) {
    // A line of no length shows as its round end caps: a dot.
    Color dot = colour;
    dot.a *= alphaScale;
    fillCircle(path[0], half, dot);
    return;
  }
  SDL_Color solid = sdlColour(colour, alphaScale);
  SDL_Color clear = solid;
  clear.a = 0;

  const std::size_t n = path.size();
  std::vector<Vec2> normals(n - 1);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    float dx = path[k + 1].x - path[k].x, dy = path[k + 1].y - path[k].y;
    float length = std::sqrt(dx * dx + dy * dy);
    normals[k] = {-dy / length, dx / length};
  }
  // One offset direction per point, scaled so that both neighbouring sides keep the width (a
  // miter join): one strip without overlaps, so a half-transparent line stays even at its turns.
  std::vector<Vec2> miters(n);
  miters[0] = normals[0];
  miters[n - 1] = normals[n - 2];
  for (std::size_t i = 1; i + 1 < n; ++i) {
    Vec2 n1 = normals[i - 1], n2 = normals[i];
    float denominator = 1 + n1.x * n2.x + n1.y * n2.y;
    Vec2 m =
        denominator < 1e-4f ? n1 : Vec2{(n1.x + n2.x) / denominator, (n1.y + n2.y) / denominator};
    float length = std::sqrt(m.x * m.x + m.y * m.y);
    if (length > kMiterLimit) m = {m.x * kMiterLimit / length, m.y * kMiterLimit / length};
    miters[i] = m;
  }
  const float offsets[4] = {half + kEdge, half - kEdge, -half + kEdge, -half - kEdge};
  for (int r = 0; r < 4; ++r) {
    rings_[r].clear();
    for (std::size_t i = 0; i < n; ++i) {
      rings_[r].push_back(
          {path[i].x + miters[i].x * offsets[r], path[i].y + miters[i].y * offsets[r]});
    }
  }
  ring(rings_[0], clear, rings_[1], solid, false);
  ring(rings_[1], solid, rings_[2], solid, false);
  ring(rings_[2], solid, rings_[3], clear, false);

  // Round caps: half discs beyond each end, meeting the strip's end edge point for point.
  const int segments = 2 * quarterSegments(half + kEdge);
  auto cap = [&](Vec2 end, Vec2 normal, Vec2 outward) {
    auto& inner = rings_[0];
    auto& outer = rings_[1];
    inner.clear();
    outer.clear();
    for (int i = 0; i <= segments; ++i) {
      float angle = std::numbers::pi_v<float> * static_cast<float>(i) / segments;
      Vec2 direction{normal.x * std::cos(angle) + outward.x * std::sin(angle),
                     normal.y * std::cos(angle) + outward.y * std::sin(angle)};
      inner.push_back({end.x + direction.x * (half - kEdge), end.y + direction.y * (half - kEdge)});
      outer.push_back({end.x + direction.x * (half + kEdge), end.y + direction.y * (half + kEdge)});
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({point(end), solid, {0, 0}});
    for (const SDL_FPoint& p : inner)
      vertices_.push_back({p, solid, {0, 0}});
    for (int i = 0; i < segments; ++i)
      indices_.insert(indices_.end(), {base, base + 1 + i, base + 2 + i});
    ring(inner, solid, outer, clear, false);
  };
  Vec2 first = normals[0], last = normals[n - 2];
  // The outward direction at the start is against the first segment, at the end along the last.
  cap(path[0], first, {-first.y, first.x});
  cap(path[n - 1], last, {last.y, -last.x});
  flush();
}

}  // namespace hosts::sdl
