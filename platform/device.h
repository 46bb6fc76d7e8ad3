// Device services the game may ask of its host: vibration, muting, links, quitting, screen size.
#pragma once

#include <string>

#include "platform/format.h"
#include "platform/types.h"

namespace platform {

class Device {
 public:
  virtual ~Device() = default;
  virtual void vibrate() = 0;
  // Mutes or unmutes the sound of one audio source (the background music).
  virtual void mute(bool muted) = 0;
  virtual void openLink(const std::string& url) = 0;
  virtual void quit() = 0;
  virtual ScreenSize screenSize() const = 0;
  virtual NumberFormat numberFormat() const = 0;
};

}  // namespace platform
