// The picture between two camera fits: a screen is laid out for the surface its camera was fitted
// to, and when the surface changes shape before the next screen (a phone turned, the address bar
// shown) the host shows that laid-out frame whole, as large as fits and centred, never stretched,
// and maps the finger onto it. Knows no window system or browser.
#pragma once

#include <span>

#include "platform/engine.h"
#include "platform/painter.h"
#include "platform/shared.h"

namespace hosts {

class Letterbox {
 public:
  // After a frame (or the first load): a screen created since the last call was fitted to the
  // surface as it is now; otherwise the surface is followed and the laid-out size kept.
  void follow(const platform::Engine& engine);

  // The surface the current screen was laid out for, and the surface as it is.
  platform::ScreenSize laidOut() const { return laidOut_; }
  platform::ScreenSize surface() const { return surface_; }
  // True while the two differ: the frame is shown scaled with bars around it.
  bool boxed() const { return boxed_; }

  // A point of the surface to the engine's pixels (which the engine maps through the camera's
  // viewport on the surface as it is now), and back.
  platform::Vec2 toEngine(platform::Vec2 surface) const;
  platform::Vec2 toSurface(platform::Vec2 engine) const;
  // A rectangle of the engine's pixels to the laid-out frame's (what a LetterboxPainter is given),
  // and back.
  platform::Rect toFrame(const platform::Rect& r) const;
  platform::Rect fromFrame(const platform::Rect& r) const;
  // A rectangle of the laid-out frame to where it is shown on the surface, and back.
  platform::Rect frameToSurface(const platform::Rect& r) const;
  platform::Rect surfaceToFrame(const platform::Rect& r) const;

  // The laid-out frame's scale and its top left corner on the surface.
  float scale() const { return scale_; }
  platform::Vec2 offset() const { return offset_; }

 private:
  platform::Weak<const platform::Object> camera_;
  bool known_ = false;
  platform::ScreenSize laidOut_{};
  platform::ScreenSize surface_{};
  // Worked out as the sizes change. Unboxed, every mapping is one to one: a scale and factors of
  // 1 and no offset leave every number as it is.
  bool boxed_ = false;
  float scale_ = 1;
  platform::Vec2 offset_{};
  // The laid-out frame's pixels per engine pixel on each axis, and back: the engine maps through
  // the surface as it is now, the frame was laid out for another shape.
  platform::Vec2 engineToFrame_{1, 1};
  platform::Vec2 frameToEngine_{1, 1};
};

// Paints the laid-out frame onto `target` through the letterbox: the frame's painter reports the
// laid-out size and every position and length is scaled once, the same on both axes.
class LetterboxPainter final : public platform::Painter {
 public:
  LetterboxPainter(platform::Painter& target, const Letterbox& box)
      : target_(target), size_(box.laidOut()), scale_(box.scale()), offset_(box.offset()) {}

  platform::ScreenSize size() const override { return size_; }
  void clear(platform::Color colour) override { target_.clear(colour); }
  void clip(const platform::Rect& pixels) override;
  void unclip() override { target_.unclip(); }
  void fillRoundedRect(const platform::Rect& rect, float radius, platform::Color colour) override;
  void strokeRoundedRect(const platform::Rect& rect, float radius, float width,
                         platform::Color colour) override;
  void fillCircle(platform::Vec2 centre, float radius, platform::Color colour) override;
  void strokeCircle(platform::Vec2 centre, float radius, float width,
                    platform::Color colour) override;
  void polyline(std::span<const platform::Vec2> points, float width,
                platform::Color colour) override;
  void text(const std::string& text, const platform::Rect& rect, float size, platform::Color colour,
            platform::Align align) override;

 private:
  platform::Vec2 point(platform::Vec2 p) const {
    return {offset_.x + p.x * scale_, offset_.y + p.y * scale_};
  }
  platform::Rect rect(const platform::Rect& r) const;

  platform::Painter& target_;
  platform::ScreenSize size_;
  float scale_;
  platform::Vec2 offset_;
};

}  // namespace hosts
