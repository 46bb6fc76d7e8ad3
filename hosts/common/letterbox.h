// The picture between two camera fits: a screen is laid out for the surface its camera was fitted
// to, and when the surface changes shape before the next screen (a phone turned, the address bar
// shown) the host shows that laid-out frame whole, as large as fits and centred, never stretched,
// and maps the finger onto it. Knows no window system or browser.
#pragma once

#include <memory>

#include "platform/engine.h"
#include "platform/painter.h"

namespace platform {

class Letterbox {
 public:
  // After a frame (or the first load): a screen created since the last call was fitted to the
  // surface as it is now; otherwise the surface is followed and the laid-out size kept.
  void follow(const Engine& engine);

  // The surface the current screen was laid out for, and the surface as it is.
  ScreenSize laidOut() const { return laidOut_; }
  ScreenSize surface() const { return surface_; }
  // True while the two differ: the frame is shown scaled with bars around it.
  bool boxed() const;

  // A point of the surface to the engine's pixels (which the engine maps through the camera's
  // viewport on the surface as it is now), and back.
  Vec2 toEngine(Vec2 surface) const;
  Vec2 toSurface(Vec2 engine) const;
  // A rectangle of the engine's pixels to the laid-out frame's (what a LetterboxPainter is given),
  // and back.
  Rect toFrame(const Rect& r) const;
  Rect fromFrame(const Rect& r) const;
  // A rectangle of the laid-out frame to where it is shown on the surface, and back.
  Rect frameToSurface(const Rect& r) const;
  Rect surfaceToFrame(const Rect& r) const;

  // The laid-out frame's scale and its top left corner on the surface.
  float scale() const;
  Vec2 offset() const;

 private:
  Vec2 engineToFrame() const;
  Vec2 frameToEngine() const;

  std::weak_ptr<const Object> camera_;
  bool known_ = false;
  ScreenSize laidOut_{};
  ScreenSize surface_{};
};

// Paints the laid-out frame onto `target` through the letterbox: the frame's painter reports the
// laid-out size and every position and length is scaled once, the same on both axes.
class LetterboxPainter final : public Painter {
 public:
  LetterboxPainter(Painter& target, const Letterbox& box)
      : target_(target), size_(box.laidOut()), scale_(box.scale()), offset_(box.offset()) {}

  ScreenSize size() const override { return size_; }
  void clear(Color colour) override { target_.clear(colour); }
  void clip(const Rect& pixels) override;
  void unclip() override { target_.unclip(); }
  void fillRoundedRect(const Rect& rect, float radius, Color colour) override;
  void strokeRoundedRect(const Rect& rect, float radius, float width, Color colour) override;
  void fillCircle(Vec2 centre, float radius, Color colour) override;
  void strokeCircle(Vec2 centre, float radius, float width, Color colour) override;
  void polyline(const std::vector<Vec2>& points, float width, Color colour) override;
  void text(const std::string& text, const Rect& rect, float size, Color colour,
            Align align) override;

 private:
  Vec2 point(Vec2 p) const { return {offset_.x + p.x * scale_, offset_.y + p.y * scale_}; }
  Rect rect(const Rect& r) const;

  Painter& target_;
  ScreenSize size_;
  float scale_;
  Vec2 offset_;
};

}  // namespace platform
