// The SDL input: SDL's finger, mouse and key events turned into the engine's input frames. The
// first finger, or the left mouse button's stroke, is the pointer; Escape and the Android back
// key are the back key; Tab, Enter, Space, digits and letters go to the keyboard's play. Other
// fingers, buttons, keys and the mouse wheel are not used.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "hosts/common/host_input.h"
#include "hosts/common/keyboard_play.h"
#include "platform/input.h"
#include "platform/types.h"

namespace hosts::sdl {

class SdlInput {
 public:
  // The window's size in its own coordinates (mouse events) and the renderer's in pixels; the
  // pointer is reported in pixels, which differ on a HiDPI screen.
  void setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

  // The on-screen back button: a stroke that begins where this answers true presses the back key
  // for one frame and never reaches the game. Unset, every stroke is the game's.
  void setBackButton(std::function<bool(platform::Vec2 pixels)> hit) {
    input_.setBackButton(std::move(hit));
  }

  void handle(const SDL_Event& event);

  // The stroke under way ends where it is (the window was hidden with a finger down).
  void cancelStroke();
  // The back key's present press has been used by the host (to close a card): the game does not
  // see it, however long the key stays down.
  void consumeBack();

  // The input these events are posted to, for the host frame.
  HostInput& hostInput() { return input_; }

  // What happened since the previous take. A back key pressed and released in between is seen.
  platform::InputFrame take();

 private:
  platform::Vec2 fromWindow(float x, float y) const;
  platform::Vec2 fromFinger(float x, float y) const;

  HostInput input_;
  float scaleX_ = 1, scaleY_ = 1;
  int pixelWidth_ = 0, pixelHeight_ = 0;
};

// Tab, Enter, Space, the digits and letters go to the keyboard's play; true when it used the key.
bool playKey(KeyboardPlay& keyboard, const SDL_KeyboardEvent& key);

}  // namespace hosts::sdl
