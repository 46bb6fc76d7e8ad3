// The audio source: a sound on an object, which the game can mute.
#pragma once

#include "platform/component.h"

namespace platform {

// A source of sound on an object; muting it goes to the device.
class AudioSource final : public Component {
 public:
  bool muted() const { return muted_; }
  void setMuted(bool muted);

 private:
  bool muted_ = false;
};

}  // namespace platform
