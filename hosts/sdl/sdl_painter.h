// The SDL painter: the game's drawing operations on an SDL_Renderer (a window's, or a software
// renderer on an SDL_Surface for offscreen pictures). Shapes are triangles with a one-pixel soft
// edge; text is SDL2_ttf in one font file. There are no images, gradients or transforms here.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "hosts/common/painter.h"

namespace platform {

class SdlPainter final : public Painter {
 public:
  // Draws through `renderer`, which must outlive the painter. Text uses the font at `fontFile`;
  // when it cannot be opened, fontError() says why, and text is left out (said once on `log`).
  SdlPainter(SDL_Renderer* renderer, std::string fontFile, std::function<void(std::string)> log);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Empty when the font opened.
  const std::string& fontError() const { return fontError_; }

  // Rendered text is kept per text, pixel size and wrapping width, up to this many blocks; the
  // least recently drawn go first. Colour is applied when drawing, so it needs no entry of its own.
  void setTextCacheLimit(std::size_t blocks);
  std::size_t cachedTextBlocks() const { return blocks_.size(); }
  // The renderer lost its textures (a device reset): forget every rendered text.
  void dropTextures();

  ScreenSize size() const override;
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
  struct Line {
    SDL_Texture* texture = nullptr;  // null for an empty line
    int width = 0;
    int height = 0;
  };
  struct Block {
    std::vector<Line> lines;
    int lineSkip = 0;
    std::list<std::string>::iterator recent;
  };
  // A closed outline of the shape grown outwards by `offset` pixels (inwards when negative).
  using Outline = std::function<void(float offset, std::vector<SDL_FPoint>& out)>;

  void fillOutline(const Outline& outline, SDL_FPoint centre, Color colour);
  void strokeOutline(const Outline& outline, float width, Color colour);
  void ring(const std::vector<SDL_FPoint>& a, SDL_Color ca, const std::vector<SDL_FPoint>& b,
            SDL_Color cb, bool closed);
  void flush();

  TTF_Font* font(int pixels);
  Block* block(const std::string& text, int pixels, int wrapWidth);
  std::vector<std::string> wrap(TTF_Font* font, const std::string& text, int wrapWidth) const;
  void evict();

  SDL_Renderer* renderer_;
  std::string fontFile_;
  std::function<void(std::string)> log_;
  std::string fontError_;
  bool ttfStarted_ = false;
  bool textFailureNoted_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, Block> blocks_;
  std::list<std::string> recent_;  // cache keys, most recently drawn first
  std::size_t blockLimit_ = 256;

  // Reused between calls so drawing a frame does not allocate.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_FPoint> rings_[4];
};

}  // namespace platform
