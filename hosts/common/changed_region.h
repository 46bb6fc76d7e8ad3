// What changed between two painted frames: the places of the drawing calls one frame has and the
// other has not (or has in another order), as a few whole-pixel rectangles, and the painter that
// draws a frame inside one of them only, so a host paints a strip where a countdown's bar moved
// and leaves the rest of its surface as it was.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "hosts/common/frame_signature.h"
#include "platform/painter.h"
#include "platform/plain_row.h"

namespace hosts {

// At most this many rectangles: each is one more pass over the frame's calls.
inline constexpr std::size_t kMostChangedRects = 4;

// The smallest rectangle that holds both.
platform::Rect unite(const platform::Rect& a, const platform::Rect& b);

// The pixels where a frame drawn by `after` may differ from one drawn by `before` on the same
// surface: every other pixel is touched by the same calls in the same order in both. Empty when
// nothing changed; the whole surface when most of it did.
platform::PlainRow<platform::Rect> changedRegion(const std::vector<PaintMark>& before,
                                                 const std::vector<PaintMark>& after,
                                                 platform::ScreenSize surface);

// Passes a frame's calls on to `target` clipped to `area` (whole pixels), the frame's own clips
// within it. `marks` are the frame's, call by call, as its signature painter took them: a call
// that cannot reach the area is left out.
class RegionPainter final : public platform::Painter {
 public:
  RegionPainter(platform::Painter& target, const platform::Rect& area,
                const std::vector<PaintMark>& marks);

  platform::ScreenSize size() const override { return target_.size(); }
  void clear(platform::Color colour) override;
  void clip(const platform::Rect& pixels) override;
  void unclip() override;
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
  // Whether the next call is left out: its mark is clear of the area, or the frame's clip is.
  bool skip();

  platform::Painter& target_;
  platform::Rect area_;
  const std::vector<PaintMark>& marks_;
  std::size_t next_ = 0;
  bool hidden_ = false;
};

}  // namespace hosts
