// A frame's signature: a painter that draws nothing and folds every call it is given (shape,
// place, colour, text) into one 64-bit number. Two frames with the same signature are the same
// picture, so a host can leave a still screen as it is instead of painting it again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/painter.h"

namespace hosts {

class SignaturePainter final : public platform::Painter {
 public:
  explicit SignaturePainter(platform::ScreenSize size) : size_(size) {
    mix(size.width, size.height);
  }

  std::uint64_t signature() const { return hash_; }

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
  void polyline(const std::vector<platform::Vec2>& points, float width,
                platform::Color colour) override;
  void text(const std::string& text, const platform::Rect& rect, float size, platform::Color colour,
            platform::Align align) override;

  // Folds in anything else the picture depends on (where the frame stands on the surface).
  void mix(float a, float b);

 private:
  void mixBytes(const void* data, std::size_t size);
  void mixTag(char tag) { mixBytes(&tag, 1); }
  void mixRect(const platform::Rect& r);
  void mixColour(platform::Color c);

  platform::ScreenSize size_;
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace hosts
