// A frame's signature: a painter that draws nothing and folds every call it is given (shape,
// place, colour, text) into one 64-bit number. Two frames with the same signature are the same
// picture, so a host can leave a still screen as it is instead of painting it again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/painter.h"

namespace platform {

class SignaturePainter final : public Painter {
 public:
  explicit SignaturePainter(ScreenSize size) : size_(size) { mix(size.width, size.height); }

  std::uint64_t signature() const { return hash_; }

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

  // Folds in anything else the picture depends on (where the frame stands on the surface).
  void mix(float a, float b);

 private:
  void mixBytes(const void* data, std::size_t size);
  void mixTag(char tag) { mixBytes(&tag, 1); }
  void mixRect(const Rect& r);
  void mixColour(Color c);

  ScreenSize size_;
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace platform
