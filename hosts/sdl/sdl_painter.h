// The SDL painter: the game's drawing operations on an SDL_Renderer (a window's, or a software
// renderer on an SDL_Surface for offscreen pictures). Shapes are triangles with a one-pixel soft
// edge; text is SDL2_ttf in one font file (text_cache.h). There are no images, gradients or
// transforms here.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "hosts/sdl/text_cache.h"
#include "platform/painter.h"

namespace hosts::sdl {

class SdlPainter final : public platform::Painter {
 public:
  // Draws through `renderer`, which must outlive the painter. Text uses the font at `fontFile`;
  // when it cannot be opened, fontError() says why, and text is left out (said once on `log`).
  SdlPainter(SDL_Renderer* renderer, std::string fontFile, std::function<void(std::string)> log);
  ~SdlPainter() override = default;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Empty when the font opened.
  const std::string& fontError() const { return text_.fontError(); }

  // Rendered text is kept per text, pixel size and wrapping width, up to this many blocks; the
  // least recently drawn go first. Colour is applied when drawing, so it needs no entry of its own.
  void setTextCacheLimit(std::size_t blocks) { text_.setLimit(blocks); }
  std::size_t cachedTextBlocks() const { return text_.size(); }
  // The renderer lost its textures (a device reset): forget every rendered text.
  void dropTextures() { text_.dropTextures(); }

  platform::ScreenSize size() const override;
  void clear(platform::Color colour) override;
  void clip(const platform::Rect& pixels) override;
  void unclip() override;
  void fillRoundedRect(const platform::Rect& rect, float radius, platform::Color colour) override;
  void strokeRoundedRect(const platform::Rect& rect, float radius, float width,
                         platform::Color colour) override;
  void fillCircle(platform::Vec2 centre, float radius, platform::Color colour) override;
  void strokeCircle(platform::Vec2 centre, float radius, float width,
                    platform::Color colour) override;
  using Painter::polyline;  // the points written out in place, too
  void polyline(std::span<const platform::Vec2> points, float width,
                platform::Color colour) override;
  void text(const std::string& text, const platform::Rect& rect, float size, platform::Color colour,
            platform::Align align) override;

 private:
  // A closed outline of the shape grown outwards by `offset` pixels (inwards when negative).
  using Outline = std::function<void(float offset, std::vector<SDL_FPoint>& out)>;

  void fillOutline(const Outline& outline, SDL_FPoint centre, platform::Color colour);
  void strokeOutline(const Outline& outline, float width, platform::Color colour);
  void ring(const std::vector<SDL_FPoint>& a, SDL_Color ca, const std::vector<SDL_FPoint>& b,
            SDL_Color cb, bool closed);
  void flush();

  SDL_Renderer* renderer_;
  TextCache text_;

  // Reused between calls so drawing a frame does not allocate.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_FPoint> rings_[4];
};

}  // namespace hosts::sdl
