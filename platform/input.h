// Input as the game reads it each frame: the first touch, the mouse, the back key; and the
// pointer events a host hands the engine.
#pragma once

#include "platform/plain_row.h"
#include "platform/types.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// What happened at the pointer during one frame, in screen pixels. A host reports the first
// finger, or the mouse while button 0 is held, as the pointer; both play the same way.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Hover };
  Kind kind;
  Vec2 pixels;
  // A mouse stroke plays as a touch, and also holds mouse button 0; a finger does not.
  bool mouse = false;
};

struct InputFrame {
  PlainRow<PointerEvent> pointer;
  // The back key is down in this frame (or was pressed and released within it).
  bool back = false;
};

// The per-frame view the components read.
class Input {
 public:
  // 1 while a touch (or a mouse stroke) is on the screen, including the frame in which it ends.
  int touchCount() const { return touching_ ? 1 : 0; }
  TouchPhase touchPhase() const { return phase_; }
  // Mouse button 0 held at the end of this frame.
  bool mouseHeld() const { return stroke_ && mouse_; }
  // The pointer in screen pixels.
  Vec2 pointerPixels() const { return pointer_; }
  bool backWentDown() const { return back_ && !backBefore_; }
  bool backHeld() const { return back_; }

 private:
  friend class Engine;
  void begin(const InputFrame& frame);

  bool touching_ = false;
  bool stroke_ = false;
  bool mouse_ = false;
  TouchPhase phase_ = TouchPhase::Stationary;
  Vec2 pointer_;
  bool back_ = false;
  bool backBefore_ = false;
};

}  // namespace platform
