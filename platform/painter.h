// The painter: the few drawing operations a frame of the game needs, which every host (an SDL
// renderer, an offscreen surface, the browser's canvas) supplies. Coordinates are screen pixels.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "platform/types.h"
#include "platform/widgets.h"

namespace platform {

class Painter {
 public:
  virtual ~Painter() = default;

  // The size of the surface being drawn, in pixels.
  virtual ScreenSize size() const = 0;

  // Fills the clip rectangle (the whole surface when unclipped) with the colour, whatever it held.
  virtual void clear(Color colour) = 0;
  // Drawing outside the clip rectangle is dropped; an empty rectangle clips nothing.
  virtual void clip(const Rect& pixels) = 0;
  virtual void unclip() = 0;

  virtual void fillRoundedRect(const Rect& rect, float radius, Color colour) = 0;
  virtual void strokeRoundedRect(const Rect& rect, float radius, float width, Color colour) = 0;
  virtual void fillCircle(Vec2 centre, float radius, Color colour) = 0;
  virtual void strokeCircle(Vec2 centre, float radius, float width, Color colour) = 0;
  // A line through the points, `width` pixels wide; the colour's alpha is its opacity.
  virtual void polyline(std::span<const Vec2> points, float width, Color colour) = 0;
  // A few points written out in place, kept on the stack rather than in a vector of their own.
  void polyline(std::initializer_list<Vec2> points, float width, Color colour) {
    polyline(std::span<const Vec2>(points.begin(), points.size()), width, colour);
  }
  // Text of `size` pixels (the font's height), aligned in `rect` and centred vertically; lines
  // break at '\n' and, for wide text, between words.
  virtual void text(const std::string& text, const Rect& rect, float size, Color colour,
                    Align align) = 0;
};

}  // namespace platform
