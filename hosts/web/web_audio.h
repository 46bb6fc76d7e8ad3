// The web sound: the synthesised tune looping through WebAudio, and the dot click. Browsers let a
// page play only after the player's first touch, click or key, so the sound starts then; the sound
// context and its buffers are made before it, in small steps, so that touch only resumes the
// context. There is no volume control beyond muting, and no sound files.
#pragma once

#include <memory>
#include <string>

#include "hosts/common/tune.h"
#include "platform/log.h"

namespace hosts::web {

class WebAudio {
 public:
  // `log` outlives the sound.
  explicit WebAudio(platform::LogSink& log) : log_(log) {}

  // Makes the click's buffer and begins the tune; the page makes the (still silent) sound context
  // when it is next idle. Done once, after the first frame is on screen, so the page shows sooner.
  void load();
  bool loaded() const { return loaded_; }
  // Makes more of the tune for at most about `milliseconds` of this frame, and once it is whole
  // copies it into the browser's buffer, a part a step: the tune takes a second or so of frames,
  // and no frame stalls for it. The music starts at the first touch, or as soon as it is whole if
  // the touch came first.
  void prepare(double milliseconds);
  // The tune is still being made (or not begun): frames have work of their own to do.
  bool preparing() const { return !loaded_ || tune_ != nullptr; }
  // The game's sound switch.
  void setMuted(bool muted);
  void click();

 private:
  platform::LogSink& log_;
  bool loaded_ = false;
  bool available_ = false;
  std::unique_ptr<TuneSynthesiser> tune_;
  // The samples of the whole tune already in the browser's buffer.
  std::size_t handed_ = 0;
};

}  // namespace hosts::web
