// Offscreen pictures of the game: every frame drawn with the SDL painter into a software surface
// the size of the device's screen, and written as PNG on request. Needs no display, no window and
// no audio; it draws, and nothing else.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "hosts/sdl/sdl_painter.h"
#include "platform/engine.h"

namespace platform {

class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(std::function<void(std::string)> log);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // Empty when pictures can be drawn; otherwise why not (no font, no surface).
  const std::string& error() const { return error_; }

  // Draws as the phone page does (the on-screen back button, `cssPixel` pixels to a CSS pixel),
  // and with or without motion.
  void drawLike(bool phonePage, float cssPixel, bool motion) {
    phone_ = phonePage;
    cssPixel_ = cssPixel;
    motion_ = motion;
  }

  // Draws the current frame of `engine` at the device's screen size.
  void draw(Engine& engine);
  // Draws the current frame and writes it to `file` as PNG; returns why it could not, or "".
  std::string snap(Engine& engine, const std::string& file);

 private:
  bool fit(ScreenSize size);

  std::function<void(std::string)> log_;
  std::string fontFile_;
  std::string error_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
  bool phone_ = false;
  float cssPixel_ = 1;
  bool motion_ = true;
};

}  // namespace platform
