// The kept picture: a target texture made again when the window's pixel size changes.
#include "hosts/sdl/kept_picture.h"

namespace hosts::sdl {

KeptPicture::~KeptPicture() {
  drop();
}

void KeptPicture::drop() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

bool KeptPicture::begin() {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 ||
      !SDL_RenderTargetSupported(renderer_))
    return false;
  bool kept = texture_ && width == width_ && height == height_;
  if (!kept) {
    drop();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 width, height);
    width_ = width;
    height_ = height;
  }
  if (!texture_ || SDL_SetRenderTarget(renderer_, texture_) != 0) {
    drop();
    return false;
  }
  return kept;
}

void KeptPicture::present() {
  if (texture_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    // Copied as it is: the texture's pixels replace the window's.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace hosts::sdl
