// A frame's signature: a painter that draws nothing and folds every call it is given (shape,
// place, colour, text) into one 64-bit number. Two frames with the same signature are the same
// picture, so a host can leave a still screen as it is instead of painting it again. Each drawing
// call is also kept as a mark (its own number and the pixels it can touch), so that two frames
// can be told apart place by place (changed_region.h).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/painter.h"

namespace hosts {

// One drawing call of a frame: its number (the call with the clip in force) and the whole pixels
// it can touch, with room for soft edges and joins, within the clip and the surface.
struct PaintMark {
  std::uint64_t call = 0;
  platform::Rect bounds;
  // Drawn the same pixel for pixel when a clip cuts it (a clear, a text's letters); a shape's soft
  // edges are not, but within `solid` (whole pixels it covers fully, if any) it is.
  bool sameWhenCut = false;
  platform::Rect solid{};
};

class SignaturePainter final : public platform::Painter {
 public:
  explicit SignaturePainter(platform::ScreenSize size) : size_(size) {
    mix(static_cast<float>(size.width), static_cast<float>(size.height));
  }

  std::uint64_t signature() const { return hash_; }
  const std::vector<PaintMark>& marks() const { return marks_; }
  // The marks handed over whole in place of `to`'s (a swap: the list then needs no move
  // assignment of its own), the painter done with.
  void swapMarks(std::vector<PaintMark>& to) { to.swap(marks_); }

  platform::ScreenSize size() const override { return size_; }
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

  // Folds in anything else the picture depends on (where the frame stands on the surface).
  void mix(float a, float b);

 private:
  // A call's number starts with its tag and the clip it is drawn in, and ends as a mark.
  void begin(char tag);
  void end(const platform::Rect& reach, bool sameWhenCut = false, platform::Rect solid = {});
  std::optional<platform::Rect> wholeClip() const;
  // Rectangles and colours are floats one after another, folded in as they lie.
  void mixBytes(const void* data, std::size_t size);

  platform::ScreenSize size_;
  std::uint64_t hash_ = 14695981039346656037ull;
  std::uint64_t call_ = 0;
  bool inCall_ = false;
  // The clip in force; none when unclipped.
  std::optional<platform::Rect> clip_;
  std::vector<PaintMark> marks_;
};

}  // namespace hosts
