// Offscreen pictures of the game: the SDL painter on a software surface the size of the device's
// screen, which the scenario runner's host frame paints each frame, written as PNG on request.
// Needs no display, no window and no audio; it draws, and nothing else.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "hosts/sdl/sdl_painter.h"
#include "platform/types.h"

namespace hosts::sdl {

class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(std::function<void(std::string)> log);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // Empty when pictures can be drawn; otherwise why not (no font, no surface).
  const std::string& error() const { return error_; }

  // The painter on a picture of `size`: the same picture while the size stays, a new blank one
  // when it changes. Null when none can be made (error() says why).
  platform::Painter* surface(platform::ScreenSize size);
  // Writes the picture as last painted to `file` as PNG; returns why it could not, or "".
  std::string save(const std::string& file);
  // Where the picture differs from `other`'s (its size, or the first pixel that differs), or ""
  // when they are the same.
  std::string differences(const OffscreenRenderer& other) const;

 private:
  bool fit(platform::ScreenSize size);

  std::function<void(std::string)> log_;
  std::string fontFile_;
  std::string error_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
};

}  // namespace hosts::sdl
