// The window's picture kept between frames: SDL's back buffer holds nothing after a present, so
// the frame is painted on a texture of the window's size that keeps its pixels, and copied to the
// window at each present. A frame then needs painting only where it changed. Without target
// textures (some renderers) every frame is painted whole on the window itself.
#pragma once

#include <SDL.h>

namespace hosts::sdl {

class KeptPicture {
 public:
  explicit KeptPicture(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~KeptPicture();
  KeptPicture(const KeptPicture&) = delete;
  KeptPicture& operator=(const KeptPicture&) = delete;

  // Makes the kept picture the renderer's target before a frame is painted. False when what the
  // target shows is not the last frame painted (a new size, a new texture, no texture at all):
  // the frame must be painted whole.
  bool begin();
  // Shows the kept picture in the window.
  void present();
  // The renderer lost its textures (a device reset).
  void drop();

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace hosts::sdl
