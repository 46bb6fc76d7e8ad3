// The per-frame view of touches, the mouse stroke and the back key.
#include "platform/input.h"

namespace platform {

void Input::begin(const InputFrame& frame) {
  backBefore_ = back_;
  back_ = frame.back;

  bool began = false, moved = false, ended = false;
  for (const PointerEvent& event : frame.pointer) {
    switch (event.kind) {
      case PointerEvent::Kind::Down:
        if (!stroke_) {
          began = true;
          mouse_ = event.mouse;
        }
        stroke_ = true;
        break;
      case PointerEvent::Kind::Move:
        if (stroke_ && (event.pixels.x != pointer_.x || event.pixels.y != pointer_.y)) moved = true;
        break;
      case PointerEvent::Kind::Up:
        if (stroke_) ended = true;
        stroke_ = false;
        break;
      case PointerEvent::Kind::Hover:
        if (stroke_) continue;  // a hover report never moves a finger that is down
        break;
    }
    pointer_ = event.pixels;
  }
  // A touch that begins and ends within one frame is reported once, as ended.
  touching_ = stroke_ || ended;
  phase_ = ended   ? TouchPhase::Ended
           : began ? TouchPhase::Began
           : moved ? TouchPhase::Moved
                   : TouchPhase::Stationary;
}

}  // namespace platform
