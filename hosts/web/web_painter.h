// The web painter: the game's drawing operations on the page's 2D canvas, through the JavaScript
// glue. Shapes are the canvas's own anti-aliased paths; text is the browser's sans-serif font.
// There are no images, gradients or transforms here.
#pragma once

#include <span>

#include "platform/painter.h"

namespace hosts::web {

class WebPainter final : public platform::Painter {
 public:
  // A frame begins: reads the canvas's size in pixels (its size on the page times the screen's
  // density) and resizes its pixels to it, and the page's glue chooses the canvas for the place
  // the frames before kept changing. Called once a frame, before drawing, and once before the
  // first screen is laid out. True when the canvas lost the picture it showed (resized, or its
  // memory taken back by the browser).
  bool beginFrame();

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

 private:
  platform::ScreenSize size_{1, 1};
};

}  // namespace hosts::web
