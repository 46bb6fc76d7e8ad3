// The web painter: the game's drawing operations on the page's 2D canvas, through the JavaScript
// glue. Shapes are the canvas's own anti-aliased paths; text is the browser's sans-serif font.
// There are no images, gradients or transforms here.
#pragma once

#include "platform/painter.h"

namespace platform {

class WebPainter final : public Painter {
 public:
  // Reads the canvas's size in pixels (its size on the page times the screen's density) and
  // resizes its pixels to it; called once a frame, before drawing.
  void updateSize();

  ScreenSize size() const override { return size_; }
  void clear(Color colour) override;
  void clip(const Rect& pixels) override;
  void unclip() override;
  void fillRoundedRect(const Rect& rect, float radius, Color colour) override;
  void strokeRoundedRect(const Rect& rect, float radius, float width, Color colour) override;
  void fillCircle(Vec2 centre, float radius, Color colour) override;
  void strokeCircle(Vec2 centre, float radius, float width, Color colour) override;
  void polyline(const std::vector<Vec2>& points, float width, Color colour) override;
  void text(const std::string& text, const Rect& rect, float size, Color colour,
            Align align) override;

 private:
  ScreenSize size_{1, 1};
};

}  // namespace platform
