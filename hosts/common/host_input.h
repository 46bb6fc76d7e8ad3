// A host's input, gathered into the engine's input frames: the first finger, or the left mouse
// button's stroke, is the pointer; the back key is latched so a quick press is seen; a stroke that
// begins on the on-screen back button presses the back key instead. The SDL and web hosts turn
// their events into these calls; other fingers, buttons, keys and the mouse wheel are not used.
#pragma once

#include "platform/callback.h"
#include "platform/input.h"
#include "platform/types.h"

namespace hosts {

class HostInput {
 public:
  // The on-screen back button: a stroke that begins where this answers true presses the back key
  // for one frame and never reaches the game.
  void setBackButton(platform::Callback<bool(platform::Vec2 pixels)> hit) {
    backButton_ = std::move(hit);
  }

  // Positions are screen pixels. A finger is known by the host's identifier for it.
  void fingerDown(long finger, platform::Vec2 pixels);
  void fingerMove(long finger, platform::Vec2 pixels);
  void fingerUp(long finger, platform::Vec2 pixels);
  void mouseDown(int button, platform::Vec2 pixels);
  void mouseMove(platform::Vec2 pixels);
  void mouseUp(int button, platform::Vec2 pixels);
  void backDown(bool repeat);
  // The back key is released; also when its key-up may never come (the window or tab hidden).
  void backUp();

  // The stroke under way ends where it is (the window or tab was hidden with a finger down).
  void cancelStroke();
  // The back key's present press has been used by the host (to close a card).
  void consumeBack();

  // A finger or the mouse's button is down on the surface.
  bool held() const { return source_ != Source::None; }

  // What happened since the previous take. A back key pressed and released in between is seen.
  platform::InputFrame take();

 private:
  enum class Source { None, Mouse, Finger };

  void pointer(platform::PointerEvent::Kind kind, platform::Vec2 pixels);

  platform::InputFrame frame_;
  Source source_ = Source::None;
  long finger_ = 0;
  bool swallowing_ = false;
  platform::Vec2 last_;
  bool backHeld_ = false;
  bool backPressed_ = false;
  bool backConsumed_ = false;
  platform::Callback<bool(platform::Vec2)> backButton_;
};

}  // namespace hosts
