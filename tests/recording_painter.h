// A painter that draws nothing and writes down every call, with the clip in force at the time.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/painter.h"

namespace testing_support {

// Turns painting into data a test can examine: each drawing call becomes one PaintCall, appended
// to a public list in call order. The record is one flat struct for all kinds, so fields that a
// kind does not use keep their defaults. The painter's overrides fill in their own arguments and
// hand the record over to one private method, which stamps it with the clip held at that moment.
// The list grows until its user empties it.
struct PaintCall {
  enum class Kind {
    Clear,
    Clip,
    Unclip,
    FillRect,
    StrokeRect,
    FillCircle,
    StrokeCircle,
    Polyline,
    Text
  };
  // The painter fills these fields with designated initialisers, which must follow the order of
  // declaration, so moving a field here means reordering those too.
  Kind kind;
  platform::Rect rect{};  // rectangles, clips and text
  platform::Vec2 centre{};
  float radius = 0, width = 0, size = 0;
  platform::Color colour{};
  std::vector<platform::Vec2> points{};
  std::string text{};
  platform::Align align = platform::Align::Centre;
  // The clip rectangle set when the call was made; none when unclipped.
  std::optional<platform::Rect> clip{};

  bool circle() const { return kind == Kind::FillCircle || kind == Kind::StrokeCircle; }
  // The pixels the call can touch (a stroke half its width beyond its line); clears, clips and
  // unclips touch none of their own.
  platform::Rect bounds() const {
    // Filled shapes leave width at 0, so the pad vanishes for them. A stroke of width 4 on a
    // rectangle at 10, 10 sized 20 by 20 gives 8, 8, 24, 24.
    float pad = width / 2;
    switch (kind) {
      case Kind::FillRect:
      case Kind::StrokeRect:
        return {rect.x - pad, rect.y - pad, rect.w + 2 * pad, rect.h + 2 * pad};
      case Kind::Text:
        return rect;
      case Kind::FillCircle:
      case Kind::StrokeCircle: {
        float r = radius + pad;
        return {centre.x - r, centre.y - r, 2 * r, 2 * r};
      }
      case Kind::Polyline: {
        // A polyline without points has no first point to start the box from.
        if (points.empty()) return {};
        // Starting from the first point keeps the origin out of the box. Points 5, 5 and 9, 7 with
        // width 2 give 4, 4, 6, 4.
        float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
        for (platform::Vec2 p : points) {
          x0 = std::min(x0, p.x);
          x1 = std::max(x1, p.x);
          y0 = std::min(y0, p.y);
          y1 = std::max(y1, p.y);
        }
        return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
      }
      default:
        return {};
    }
  }
};

class RecordingPainter final : public platform::Painter {
 public:
  using Kind = PaintCall::Kind;

  explicit RecordingPainter(platform::ScreenSize surface) : surface_(surface) {}

  std::vector<PaintCall> calls;

  platform::ScreenSize size() const override { return surface_; }

  void clear(platform::Color colour) override { record({.kind = Kind::Clear, .colour = colour}); }
  void clip(const platform::Rect& pixels) override {
    // Recorded before clip_ changes, so the call carries its own rectangle in rect and the
    // previous clip, if there was one, in clip.
    record({.kind = Kind::Clip, .rect = pixels});
    clip_ = pixels;
  }
  void unclip() override {
    // Recorded first, so the call still carries the clip that it ends.
    record({.kind = Kind::Unclip});
    clip_.reset();
  }
  void fillRoundedRect(const platform::Rect& rect, float radius, platform::Color colour) override {
    record({.kind = Kind::FillRect, .rect = rect, .radius = radius, .colour = colour});
  }
  void strokeRoundedRect(const platform::Rect& rect, float radius, float width,
                         platform::Color colour) override {
    record({.kind = Kind::StrokeRect,
            .rect = rect,
            .radius = radius,
            .width = width,
            .colour = colour});
  }
  void fillCircle(platform::Vec2 centre, float radius, platform::Color colour) override {
    record({.kind = Kind::FillCircle, .centre = centre, .radius = radius, .colour = colour});
  }
  void strokeCircle(platform::Vec2 centre, float radius, float width,
                    platform::Color colour) override {
    record({.kind = Kind::StrokeCircle,
            .centre = centre,
            .radius = radius,
            .width = width,
            .colour = colour});
  }
  void polyline(std::span<const platform::Vec2> points, float width,
                platform::Color colour) override {
    // The span does not own its points, so they are copied and the caller may reuse its buffer.
    record({.kind = Kind::Polyline,
            .width = width,
            .colour = colour,
            .points = {points.begin(), points.end()}});
  }
  void text(const std::string& text, const platform::Rect& rect, float size, platform::Color colour,
            platform::Align align) override {
    record({.kind = Kind::Text,
            .rect = rect,
            .size = size,
            .colour = colour,
            .text = text,
            .align = align});
  }

 private:
  void record(PaintCall call) {
    call.clip = clip_;
    calls.push_back(std::move(call));
  }

  platform::ScreenSize surface_;
  // Holds one clip, not a stack: a second clip replaces the first, and unclip leaves none.
  std::optional<platform::Rect> clip_;
};

}  // namespace testing_support
