// The signature painter's folding: FNV-1a over each call's tag and its numbers' bytes.
#include "hosts/common/frame_signature.h"

#include <cstring>

namespace hosts {

using namespace platform;

void SignaturePainter::mixBytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    hash_ ^= bytes[i];
    hash_ *= 1099511628211ull;
  }
}

void SignaturePainter::mix(float a, float b) {
  float both[2] = {a, b};
  mixBytes(both, sizeof both);
}

void SignaturePainter::mixRect(const Rect& r) {
  float values[4] = {r.x, r.y, r.w, r.h};
  mixBytes(values, sizeof values);
}

void SignaturePainter::mixColour(Color c) {
  float values[4] = {c.r, c.g, c.b, c.a};
  mixBytes(values, sizeof values);
}

void SignaturePainter::clear(Color colour) {
  mixTag('C');
  mixColour(colour);
}

void SignaturePainter::clip(const Rect& pixels) {
  mixTag('K');
  mixRect(pixels);
}

void SignaturePainter::unclip() {
  mixTag('U');
}

void SignaturePainter::fillRoundedRect(const Rect& rect, float radius, Color colour) {
  mixTag('R');
  mixRect(rect);
  mix(radius, 0);
  mixColour(colour);
}

void SignaturePainter::strokeRoundedRect(const Rect& rect, float radius, float width,
                                         Color colour) {
  mixTag('r');
  mixRect(rect);
  mix(radius, width);
  mixColour(colour);
}

void SignaturePainter::fillCircle(Vec2 centre, float radius, Color colour) {
  mixTag('O');
  mix(centre.x, centre.y);
  mix(radius, 0);
  mixColour(colour);
}

void SignaturePainter::strokeCircle(Vec2 centre, float radius, float width, Color colour) {
  mixTag('o');
  mix(centre.x, centre.y);
  mix(radius, width);
  mixColour(colour);
}

void SignaturePainter::polyline(const std::vector<Vec2>& points, float width, Color colour) {
  mixTag('L');
  for (Vec2 p : points)
    mix(p.x, p.y);
  mix(width, static_cast<float>(points.size()));
  mixColour(colour);
}

void SignaturePainter::text(const std::string& text, const Rect& rect, float size, Color colour,
                            Align align) {
  mixTag('T');
  mixBytes(text.data(), text.size());
  mix(static_cast<float>(text.size()), 0);
  mixRect(rect);
  mix(size, static_cast<float>(align));
  mixColour(colour);
}

}  // namespace hosts
