// The owner of the stroke under way and the back key's latch.
#include "hosts/common/host_input.h"

#include <utility>

namespace hosts {

using namespace platform;

// Finger and button strokes come here once their caller has checked who owns the pointer. The
// press decides for the whole stroke: queued for the next take(), or kept from the game when it
// lands on the back button.
void HostInput::pointer(PointerEvent::Kind kind, Vec2 pixels) {
  last_ = pixels;
  if (kind == PointerEvent::Kind::Down && backButton_ && backButton_(pixels)) {
    swallowing_ = true;
    backPressed_ = true;
    return;
  }
  if (swallowing_) {
    // The lift is dropped too, as the game never saw this stroke's press.
    if (kind == PointerEvent::Kind::Up) swallowing_ = false;
    return;
  }
  frame_.pointer.push_back({kind, pixels, source_ == Source::Mouse});
}

void HostInput::fingerDown(long finger, Vec2 pixels) {
  if (source_ != Source::None) return;
  source_ = Source::Finger;
  finger_ = finger;
  pointer(PointerEvent::Kind::Down, pixels);
}

void HostInput::fingerMove(long finger, Vec2 pixels) {
  if (source_ != Source::Finger || finger != finger_) return;
  pointer(PointerEvent::Kind::Move, pixels);
}

void HostInput::fingerUp(long finger, Vec2 pixels) {
  if (source_ != Source::Finger || finger != finger_) return;
  pointer(PointerEvent::Kind::Up, pixels);
  source_ = Source::None;
}

void HostInput::mouseDown(int button, Vec2 pixels) {
  if (button != 0 || source_ != Source::None) return;
  source_ = Source::Mouse;
  pointer(PointerEvent::Kind::Down, pixels);
}

void HostInput::mouseMove(Vec2 pixels) {
  if (source_ == Source::Mouse) {
    pointer(PointerEvent::Kind::Move, pixels);
  } else if (source_ == Source::None) {
    last_ = pixels;
    frame_.pointer.push_back({PointerEvent::Kind::Hover, pixels, true});
  }
}

void HostInput::mouseUp(int button, Vec2 pixels) {
  if (button != 0 || source_ != Source::Mouse) return;
  pointer(PointerEvent::Kind::Up, pixels);
  // Cleared after pointer(), which reads source_ to mark the lift as the mouse's.
  source_ = Source::None;
}

void HostInput::backDown(bool repeat) {
  // A repeat would latch the press again after consumeBack(), so one hold would count twice.
  if (repeat) return;
  backHeld_ = true;
  backPressed_ = true;
}

void HostInput::backUp() {
  backHeld_ = false;
  backConsumed_ = false;
}

void HostInput::cancelStroke() {
  if (source_ != Source::None) {
    pointer(PointerEvent::Kind::Up, last_);
    source_ = Source::None;
  }
  swallowing_ = false;
}

void HostInput::consumeBack() {
  backPressed_ = false;
  // Only backUp() clears this; set with the key already up, it would cut the next hold to one
  // frame.
  if (backHeld_) backConsumed_ = true;
}

InputFrame HostInput::take() {
  // Down and up between two takes reads true once; a key held over three takes reads true in each,
  // unless consumed.
  frame_.back = backPressed_ || (backHeld_ && !backConsumed_);
  backPressed_ = false;
  return std::exchange(frame_, {});
}

}  // namespace hosts
