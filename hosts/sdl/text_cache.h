// The SDL painter's text: SDL2_ttf in one font file, wrapped to a width and rendered into
// textures that are kept by text, pixel size and wrapping width. It draws nothing but text.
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

#include "platform/types.h"
#include "platform/widgets.h"

namespace hosts::sdl {

class TextCache {
 public:
  // Renders through `renderer`, which must outlive the cache. When the font at `fontFile` cannot
  // be opened, fontError() says why, and text is left out (said once on `log`).
  TextCache(SDL_Renderer* renderer, std::string fontFile, std::function<void(std::string)> log);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Empty when the font opened.
  const std::string& fontError() const { return fontError_; }

  // Up to this many blocks are kept; the least recently drawn go first. Colour is applied when
  // drawing, so it needs no entry of its own.
  void setLimit(std::size_t blocks);
  std::size_t size() const { return blocks_.size(); }
  // The renderer lost its textures (a device reset): forget every rendered text.
  void dropTextures();

  // `text` at `size` pixels, wrapped at the width of `rect` and centred in it vertically.
  void draw(const std::string& text, const platform::Rect& rect, float size, platform::Color colour,
            platform::Align align);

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

  TTF_Font* font(int pixels);
  Block* block(const std::string& text, int pixels, int wrapWidth);
  std::vector<std::string> wrap(TTF_Font* open, const std::string& text, int wrapWidth) const;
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
};

}  // namespace hosts::sdl
