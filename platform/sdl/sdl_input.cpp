// The SDL input's event translation, the stroke's owner and the back key's latch.
#include "platform/sdl/sdl_input.h"

#include <utility>

namespace platform {
namespace {

// Turns SDL mouse, finger and key events into the InputFrame that take() hands over and empties.
// One source, the mouse or a single finger, owns a stroke from its press to its release, and
// presses arriving meanwhile are dropped. Positions are scaled to surface pixels by the sizes last
// given to setSizes. Going back can come from a key or from a press that backButton_ claims, and
// both set the same flag.
bool isBackKey(const SDL_KeyboardEvent& key) {
  return key.keysym.scancode == SDL_SCANCODE_ESCAPE || key.keysym.scancode == SDL_SCANCODE_AC_BACK;
}

}  // namespace

void SdlInput::setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  // A 400-wide window over 800 pixels scales by 2, so x 100 becomes 200; a window without width
  // would divide by zero.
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

void SdlInput::pointer(PointerEvent::Kind kind, Vec2 pixels) {
  last_ = pixels;
  // A press claimed as back hides its whole stroke, so the frame gets no moves or release without
  // their press.
  if (kind == PointerEvent::Kind::Down && backButton_ && backButton_(pixels)) {
    swallowing_ = true;
    backPressed_ = true;
    return;
  }
  if (swallowing_) {
    if (kind == PointerEvent::Kind::Up) swallowing_ = false;
    return;
  }
  frame_.pointer.push_back({kind, pixels, source_ == Source::Mouse});
}

void SdlInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events SDL makes up from touches would play the same stroke twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (source_ != Source::None) break;
      source_ = Source::Mouse;
      pointer(PointerEvent::Kind::Down, fromWindow(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      if (source_ == Source::Mouse) {
        pointer(PointerEvent::Kind::Move, fromWindow(event.motion.x, event.motion.y));
      } else if (source_ == Source::None) {
        Vec2 at = fromWindow(event.motion.x, event.motion.y);
        last_ = at;
        frame_.pointer.push_back({PointerEvent::Kind::Hover, at, true});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (source_ != Source::Mouse) break;
      pointer(PointerEvent::Kind::Up, fromWindow(event.button.x, event.button.y));
      // Cleared after pointer(), which reads the source to mark the event as the mouse's.
      source_ = Source::None;
      break;
    case SDL_FINGERDOWN:
      if (source_ != Source::None) break;
      source_ = Source::Finger;
      finger_ = event.tfinger.fingerId;
      pointer(PointerEvent::Kind::Down, fromFinger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (source_ != Source::Finger || event.tfinger.fingerId != finger_) break;
      pointer(PointerEvent::Kind::Move, fromFinger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (source_ != Source::Finger || event.tfinger.fingerId != finger_) break;
      pointer(PointerEvent::Kind::Up, fromFinger(event.tfinger.x, event.tfinger.y));
      source_ = Source::None;
      break;
    case SDL_KEYDOWN:
      // Key repeats are skipped, or a held key would set backPressed_ again after consumeBack()
      // had cleared it.
      if (!isBackKey(event.key) || event.key.repeat) break;
      backHeld_ = true;
      backPressed_ = true;
      break;
    case SDL_KEYUP:
      if (!isBackKey(event.key)) break;
      backHeld_ = false;
      backConsumed_ = false;
      break;
    default:
      break;
  }
}

void SdlInput::cancelStroke() {
  if (source_ == Source::None) return;
  // Ends the stroke where it was last seen; the real release then finds no owner and is dropped.
  pointer(PointerEvent::Kind::Up, last_);
  source_ = Source::None;
  swallowing_ = false;
}

void SdlInput::consumeBack() {
  backPressed_ = false;
  // Silences a key still held until its release clears the latch.
  if (backHeld_) backConsumed_ = true;
}

InputFrame SdlInput::take() {
  // backPressed_ keeps a tap pressed and released between two takes; a held key reports on each
  // take until consumed.
  frame_.back = backPressed_ || (backHeld_ && !backConsumed_);
  backPressed_ = false;
  return std::exchange(frame_, {});
}

}  // namespace platform
