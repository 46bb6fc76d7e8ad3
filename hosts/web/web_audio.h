// The web sound: the synthesised tune looping through WebAudio, and the dot click. Browsers let a
// page play only after the player's first touch, click or key, so the sound starts then. There is
// no volume control beyond muting, and no sound files.
#pragma once

#include <functional>
#include <string>

namespace platform {

class WebAudio {
 public:
  explicit WebAudio(std::function<void(std::string)> log) : log_(std::move(log)) {}

  // Makes the tune and the click and hands them to the browser, which plays them from the first
  // touch on. Done once, after the first frame is on screen, so the page shows sooner.
  void load();
  bool loaded() const { return loaded_; }
  // The game's sound switch.
  void setMuted(bool muted);
  void click();

 private:
  std::function<void(std::string)> log_;
  bool loaded_ = false;
  bool available_ = false;
};

}  // namespace platform
