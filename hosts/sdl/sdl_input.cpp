// The SDL input's event translation onto the host input.
#include "hosts/sdl/sdl_input.h"

#include <utility>

namespace platform {
namespace {

bool isBackKey(const SDL_KeyboardEvent& key) {
  return key.keysym.scancode == SDL_SCANCODE_ESCAPE || key.keysym.scancode == SDL_SCANCODE_AC_BACK;
}

}  // namespace

void SdlInput::setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  scaleX_ = windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1;
  scaleY_ = windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1;
}

Vec2 SdlInput::fromWindow(float x, float y) const {
  return {x * scaleX_, y * scaleY_};
}

Vec2 SdlInput::fromFinger(float x, float y) const {
  // Finger positions come normalised to the window, 0..1 on each side.
  return {x * static_cast<float>(pixelWidth_), y * static_cast<float>(pixelHeight_)};
}

void SdlInput::handle(const SDL_Event& event) {
  switch (event.type) {
    // Mouse events SDL makes up from touches would play the same stroke twice.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      input_.mouseDown(0, fromWindow(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input_.mouseMove(fromWindow(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      input_.mouseUp(0, fromWindow(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
      input_.fingerDown(static_cast<long>(event.tfinger.fingerId),
                        fromFinger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      input_.fingerMove(static_cast<long>(event.tfinger.fingerId),
                        fromFinger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      input_.fingerUp(static_cast<long>(event.tfinger.fingerId),
                      fromFinger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_KEYDOWN:
      if (isBackKey(event.key)) input_.backDown(event.key.repeat != 0);
      break;
    case SDL_KEYUP:
      if (isBackKey(event.key)) input_.backUp();
      break;
    default:
      break;
  }
}

void SdlInput::cancelStroke() {
  input_.cancelStroke();
}

void SdlInput::consumeBack() {
  input_.consumeBack();
}

InputFrame SdlInput::take() {
  return input_.take();
}

}  // namespace platform
