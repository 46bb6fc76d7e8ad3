// The SDL input's event translation onto the host input.
#include "hosts/sdl/sdl_input.h"

#include <utility>

namespace hosts::sdl {

using namespace platform;
namespace {

// Turns SDL's mouse, finger and key events into calls on the host input, with positions in
// renderer pixels. Both conversions use what setSizes stored, so it must run before the first
// event and again after each size change; until then every finger lands at 0,0. Key presses are
// offered to playKey first, and the host loop passes on to handle only those it turns down.
bool isBackKey(const SDL_KeyboardEvent& key) {
  // Scancodes name the key's place, so a keyboard layout cannot move the back key.
  return key.keysym.scancode == SDL_SCANCODE_ESCAPE || key.keysym.scancode == SDL_SCANCODE_AC_BACK;
}

}  // namespace

void SdlInput::setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  // A 450-wide window with 900 pixels of output gives 2, so a mouse x of 100 becomes 200. A zero
  // window size keeps 1 rather than dividing by zero.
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
      // Motion and up cast the id the same way, so a finger keeps one id through its stroke.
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

bool playKey(KeyboardPlay& keyboard, const SDL_KeyboardEvent& key) {
  using Kind = KeyboardPlay::Key::Kind;
  SDL_Keycode sym = key.keysym.sym;
  bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  switch (sym) {
    // Held down, Tab goes on repeating; Enter and Space count once per press.
    case SDLK_TAB:
      return keyboard.key({Kind::Tab, shift});
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return key.repeat == 0 && keyboard.key({Kind::Enter});
    case SDLK_SPACE:
      return key.repeat == 0 && keyboard.key({Kind::Space});
    default:
      break;
  }
  if (key.repeat != 0) return false;
  // The keypad codes run from 1 to 9 in order, so keypad 7 gives '1' + 6 = '7'. Zero follows 9
  // there and needs its own test.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
    return keyboard.key({Kind::Character, false, static_cast<char>('1' + (sym - SDLK_KP_1))});
  if (sym == SDLK_KP_0) return keyboard.key({Kind::Character, false, '0'});
  // The layout's own characters: SDL names a key by what it writes.
  if ((sym >= SDLK_0 && sym <= SDLK_9) || (sym >= SDLK_a && sym <= SDLK_z))
    return keyboard.key({Kind::Character, false, static_cast<char>(sym)});
  // Escape ends here, and the false lets it reach handle as the back key.
  return false;
}

InputFrame SdlInput::take() {
  return input_.take();
}

}  // namespace hosts::sdl
