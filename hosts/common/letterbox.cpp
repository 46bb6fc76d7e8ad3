// The laid-out frame's place on a surface of another shape, and the painter that puts it there.
#include "hosts/common/letterbox.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/object.h"

namespace hosts {

using namespace platform;
namespace {

bool same(ScreenSize a, ScreenSize b) {
  return a.width == b.width && a.height == b.height;
}

bool empty(ScreenSize s) {
  return s.width <= 0 || s.height <= 0;
}

// The object carrying the camera the engine maps through (the first one, as the engine takes it).
platform::Shared<const Object> cameraObject(const Engine& engine) {
  for (const auto& object : engine.objects()) {
    if (!object->destroyed() && object->get<Camera>()) return object;
  }
  return nullptr;
}

}  // namespace

void Letterbox::follow(const Engine& engine) {
  surface_ = engine.screenSize();
  platform::Shared<const Object> camera = cameraObject(engine);
  bool fitted = !known_ || camera != camera_.lock();
  // A window with no area fits nothing (the camera keeps its viewport), and shows nothing.
  if (fitted && !empty(surface_)) {
    laidOut_ = surface_;
    camera_ = camera;
    known_ = true;
  }
}

bool Letterbox::boxed() const {
  return known_ && !empty(surface_) && !empty(laidOut_) && !same(surface_, laidOut_);
}

float Letterbox::scale() const {
  if (!boxed()) return 1;
  return std::min(static_cast<float>(surface_.width) / static_cast<float>(laidOut_.width),
                  static_cast<float>(surface_.height) / static_cast<float>(laidOut_.height));
}

Vec2 Letterbox::offset() const {
  if (!boxed()) return {0, 0};
  float s = scale();
  return {(static_cast<float>(surface_.width) - static_cast<float>(laidOut_.width) * s) / 2,
          (static_cast<float>(surface_.height) - static_cast<float>(laidOut_.height) * s) / 2};
}

// The engine maps through the viewport on the surface as it is, one axis at a time: a point of
// the laid-out frame is stretched by the surface over the laid-out size to land where the
// engine's mapping finds the same design point.
// The laid-out frame's pixels per engine pixel on each axis, and back: the engine maps through the
// surface as it is now, the frame was laid out for another shape.
Vec2 Letterbox::engineToFrame() const {
  return {static_cast<float>(laidOut_.width) / static_cast<float>(surface_.width),
          static_cast<float>(laidOut_.height) / static_cast<float>(surface_.height)};
}

Vec2 Letterbox::frameToEngine() const {
  return {static_cast<float>(surface_.width) / static_cast<float>(laidOut_.width),
          static_cast<float>(surface_.height) / static_cast<float>(laidOut_.height)};
}

Vec2 Letterbox::toEngine(Vec2 surface) const {
  if (!boxed()) return surface;
  float s = scale();
  Vec2 o = offset();
  const auto [kx, ky] = frameToEngine();
  return {(surface.x - o.x) / s * kx, (surface.y - o.y) / s * ky};
}

Vec2 Letterbox::toSurface(Vec2 engine) const {
  if (!boxed()) return engine;
  float s = scale();
  Vec2 o = offset();
  const auto [kx, ky] = engineToFrame();
  return {o.x + engine.x * kx * s, o.y + engine.y * ky * s};
}

Rect Letterbox::toFrame(const Rect& r) const {
  if (!boxed()) return r;
  const auto [kx, ky] = engineToFrame();
  return {r.x * kx, r.y * ky, r.w * kx, r.h * ky};
}

Rect Letterbox::fromFrame(const Rect& r) const {
  if (!boxed()) return r;
  const auto [kx, ky] = frameToEngine();
  return {r.x * kx, r.y * ky, r.w * kx, r.h * ky};
}

Rect Letterbox::frameToSurface(const Rect& r) const {
  float s = scale();
  Vec2 o = offset();
  return {o.x + r.x * s, o.y + r.y * s, r.w * s, r.h * s};
}

Rect Letterbox::surfaceToFrame(const Rect& r) const {
  float s = scale();
  Vec2 o = offset();
  return {(r.x - o.x) / s, (r.y - o.y) / s, r.w / s, r.h / s};
}

Rect LetterboxPainter::rect(const Rect& r) const {
  Vec2 from = point({r.x, r.y});
  return {from.x, from.y, r.w * scale_, r.h * scale_};
}

void LetterboxPainter::clip(const Rect& pixels) {
  target_.clip(pixels.w > 0 && pixels.h > 0 ? rect(pixels) : pixels);
}

void LetterboxPainter::fillRoundedRect(const Rect& r, float radius, Color colour) {
  // A fill over the whole frame (the shadow under an interstitial) covers the bars too.
  if (r.x <= 0 && r.y <= 0 && r.x + r.w >= static_cast<float>(size_.width) &&
      r.y + r.h >= static_cast<float>(size_.height)) {
    ScreenSize whole = target_.size();
    target_.fillRoundedRect(
        {0, 0, static_cast<float>(whole.width), static_cast<float>(whole.height)}, 0, colour);
    return;
  }
  target_.fillRoundedRect(rect(r), radius * scale_, colour);
}

void LetterboxPainter::strokeRoundedRect(const Rect& r, float radius, float width, Color colour) {
  target_.strokeRoundedRect(rect(r), radius * scale_, width * scale_, colour);
}

void LetterboxPainter::fillCircle(Vec2 centre, float radius, Color colour) {
  target_.fillCircle(point(centre), radius * scale_, colour);
}

void LetterboxPainter::strokeCircle(Vec2 centre, float radius, float width, Color colour) {
  target_.strokeCircle(point(centre), radius * scale_, width * scale_, colour);
}

void LetterboxPainter::polyline(std::span<const Vec2> points, float width, Color colour) {
  std::vector<Vec2> moved;
  moved.reserve(points.size());
  for (Vec2 p : points)
    moved.push_back(point(p));
  target_.polyline(moved, width * scale_, colour);
}

void LetterboxPainter::text(const std::string& text, const Rect& r, float size, Color colour,
                            Align align) {
  target_.text(text, rect(r), size * scale_, colour, align);
}

}  // namespace hosts
