// The audio source hands its mute state to the device, which plays the sound.
#include "platform/audio_source.h"

#include "platform/engine.h"

namespace platform {

void AudioSource::setMuted(bool muted) {
  muted_ = muted;
  engine().device().mute(muted);
}

}  // namespace platform
