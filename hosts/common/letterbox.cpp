// The laid-out frame's place on a surface of another shape, and the painter that puts it there.
#include "hosts/common/letterbox.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/object.h"
#include "platform/plain_row.h"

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
  boxed_ = known_ && !empty(surface_) && !empty(laidOut_) && !same(surface_, laidOut_);
  if (!boxed_) {
    scale_ = 1;
    offset_ = {0, 0};
    engineToFrame_ = frameToEngine_ = {1, 1};
    return;
  }
  const auto sw = static_cast<float>(surface_.width), sh = static_cast<float>(surface_.height);
  const auto lw = static_cast<float>(laidOut_.width), lh = static_cast<float>(laidOut_.height);
  scale_ = std::min(sw / lw, sh / lh);
  offset_ = {(sw - lw * scale_) / 2, (sh - lh * scale_) / 2};
  // The engine maps through the viewport on the surface as it is, one axis at a time: a point of
  // the laid-out frame is stretched by the surface over the laid-out size to land where the
  // engine's mapping finds the same design point.
  engineToFrame_ = {lw / sw, lh / sh};
  frameToEngine_ = {sw / lw, sh / lh};
}

Vec2 Letterbox::toEngine(Vec2 surface) const {
  const auto [kx, ky] = frameToEngine_;
  return {(surface.x - offset_.x) / scale_ * kx, (surface.y - offset_.y) / scale_ * ky};
}

Vec2 Letterbox::toSurface(Vec2 engine) const {
  const auto [kx, ky] = engineToFrame_;
  return {offset_.x + engine.x * kx * scale_, offset_.y + engine.y * ky * scale_};
}

Rect Letterbox::toFrame(const Rect& r) const {
  const auto [kx, ky] = engineToFrame_;
  return {r.x * kx, r.y * ky, r.w * kx, r.h * ky};
}

Rect Letterbox::fromFrame(const Rect& r) const {
  const auto [kx, ky] = frameToEngine_;
  return {r.x * kx, r.y * ky, r.w * kx, r.h * ky};
}

Rect Letterbox::frameToSurface(const Rect& r) const {
  return {offset_.x + r.x * scale_, offset_.y + r.y * scale_, r.w * scale_, r.h * scale_};
}

Rect Letterbox::surfaceToFrame(const Rect& r) const {
  return {(r.x - offset_.x) / scale_, (r.y - offset_.y) / scale_, r.w / scale_, r.h / scale_};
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
  PlainRow<Vec2> moved;
  for (Vec2 p : points)
    moved.push_back(point(p));
  target_.polyline(moved, width * scale_, colour);
}

void LetterboxPainter::text(const std::string& text, const Rect& r, float size, Color colour,
                            Align align) {
  target_.text(text, rect(r), size * scale_, colour, align);
}

}  // namespace hosts
