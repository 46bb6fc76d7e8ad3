// Offscreen pictures: a software renderer on an SDL surface, redrawn each frame, saved by
// SDL_image.
#include "hosts/sdl/offscreen_renderer.h"

#include <SDL_image.h>

#include <cstddef>
#include <cstring>

#include "hosts/sdl/font_lookup.h"

namespace hosts::sdl {

using namespace platform;

// Draws frames into memory and reads the pixels back, as a PNG or for comparison. The constructor
// looks up the font once; without one, surface() returns null from then on. Each surface() call
// goes through fit(), which keeps the surface, renderer and painter while the size stays and
// otherwise rebuilds all three. save() and differences() read the surface's pixels directly, so
// they flush the renderer first.
OffscreenRenderer::OffscreenRenderer(std::function<void(std::string)> log) : log_(std::move(log)) {
  FontChoice font = findFont();
  if (font.file.empty()) {
    error_ = font.error;
    return;
  }
  if (!font.note.empty()) log_(font.note);
  fontFile_ = font.file;
}

OffscreenRenderer::~OffscreenRenderer() {
  // Torn down from the top: the painter uses the renderer, and the renderer draws on the surface.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::fit(ScreenSize size) {
  if (surface_ && surface_->w == size.width && surface_->h == size.height) return true;
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  // Cleared because a failed surface skips the next assignment; the one check on `renderer_` then
  // catches either failure, and no destroyed renderer is left behind.
  renderer_ = nullptr;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = std::string("cannot make an offscreen picture: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  painter_ = std::make_unique<SdlPainter>(renderer_, fontFile_, log_);
  return true;
}

Painter* OffscreenRenderer::surface(ScreenSize size) {
  if (fontFile_.empty() || !fit(size)) return nullptr;
  return painter_.get();
}

std::string OffscreenRenderer::save(const std::string& file) {
  if (!error_.empty()) return error_;
  if (!renderer_) return "no picture has been painted";
  // SDL may hold drawing commands back in a batch; the flush puts them into the surface before it
  // is read.
  SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    return "cannot write " + file + ": " + IMG_GetError();
  }
  return "";
}

std::string OffscreenRenderer::differences(const OffscreenRenderer& other) const {
  if (!surface_ || !other.surface_) return "no picture to compare";
  if (surface_->w != other.surface_->w || surface_->h != other.surface_->h) return "another size";
  SDL_RenderFlush(renderer_);
  SDL_RenderFlush(other.renderer_);
  // Four bytes a pixel, as fit() creates the surface. Rows are found by `pitch`, which may include
  // padding, but only the pixels are compared: a width of 100 compares 400 bytes.
  const std::size_t row = static_cast<std::size_t>(surface_->w) * 4;
  for (int y = 0; y < surface_->h; ++y) {
    const auto* a =
        static_cast<const Uint8*>(surface_->pixels) + std::ptrdiff_t{y} * surface_->pitch;
    const auto* b = static_cast<const Uint8*>(other.surface_->pixels) +
                    std::ptrdiff_t{y} * other.surface_->pitch;
    if (std::memcmp(a, b, row) == 0) continue;
    int x = 0;
    // Needs no bound, because the rows are known to differ. If byte 9 is the first that differs,
    // pixels 0 and 1 match and x stops at 2, which covers bytes 8 to 11.
    while (std::memcmp(a + std::ptrdiff_t{4} * x, b + std::ptrdiff_t{4} * x, 4) == 0)
      ++x;
    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  }
  return "";
}

}  // namespace hosts::sdl
