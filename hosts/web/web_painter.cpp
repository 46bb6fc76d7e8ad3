// The web painter's calls into the canvas glue.
#include "hosts/web/web_painter.h"

#include <algorithm>

#include "hosts/web/web_js.h"

namespace hosts::web {

using namespace platform;

bool WebPainter::beginFrame() {
  // Width, height and the lost-picture flag, in that order; these values stand for whatever the
  // glue leaves unwritten.
  int pixels[3] = {1, 1, 0};
  dp_begin_frame(pixels);
  // Each side is held to at least 1, so a canvas of 0 by 300 gives size() 1 by 300.
  size_ = {std::max(pixels[0], 1), std::max(pixels[1], 1)};
  return pixels[2] != 0;
}

void WebPainter::clear(Color c) {
  dp_clear(c.r, c.g, c.b, c.a);
}

void WebPainter::clip(const Rect& pixels) {
  dp_clip(pixels.x, pixels.y, pixels.w, pixels.h);
}

void WebPainter::unclip() {
  dp_unclip();
}

void WebPainter::fillRoundedRect(const Rect& r, float radius, Color c) {
  if (c.a <= 0) return;
  // Width 0 is what marks a fill, since strokes go through the same glue call.
  dp_round_rect(r.x, r.y, r.w, r.h, radius, 0, c.r, c.g, c.b, c.a);
}

void WebPainter::strokeRoundedRect(const Rect& r, float radius, float width, Color c) {
  // A stroke of width 0 has to stop here: passed on, it would be drawn as a filled shape.
  if (c.a <= 0 || width <= 0) return;
  dp_round_rect(r.x, r.y, r.w, r.h, radius, width, c.r, c.g, c.b, c.a);
}

void WebPainter::fillCircle(Vec2 centre, float radius, Color c) {
  if (c.a <= 0) return;
  dp_circle(centre.x, centre.y, radius, 0, c.r, c.g, c.b, c.a);
}

void WebPainter::strokeCircle(Vec2 centre, float radius, float width, Color c) {
  if (c.a <= 0 || width <= 0) return;
  dp_circle(centre.x, centre.y, radius, width, c.r, c.g, c.b, c.a);
}

void WebPainter::polyline(std::span<const Vec2> points, float width, Color c) {
  // This also keeps front() below from being called on an empty span, which is undefined.
  if (points.size() < 2 || c.a <= 0 || width <= 0) return;
  // Vec2 is two floats, laid out as the glue reads them.
  static_assert(sizeof(Vec2) == 2 * sizeof(float));
  // The count is in points, not floats: 3 points pass 3, with 6 floats behind the pointer.
  dp_polyline(&points.front().x, static_cast<int>(points.size()), width, c.r, c.g, c.b, c.a);
}

void WebPainter::text(const std::string& text, const Rect& r, float size, Color c, Align align) {
  if (text.empty() || c.a <= 0) return;
  // Left is 0, Right is 2, and whatever else comes is 1.
  int code = align == Align::Left ? 0 : align == Align::Right ? 2 : 1;
  dp_text(text.c_str(), r.x, r.y, r.w, r.h, size, c.r, c.g, c.b, c.a, code);
}

}  // namespace hosts::web
