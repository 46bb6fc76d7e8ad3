// The web sound's samples, from the same synthesiser as the native host's.
#include "hosts/web/web_audio.h"

#include <vector>

#include "hosts/common/tune.h"
#include "hosts/web/web_js.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;

}  // namespace

void WebAudio::load() {
  if (loaded_) return;
  loaded_ = true;
  std::vector<float> tune = synthesiseTune(kSampleRate);
  std::vector<float> click = synthesiseClick(kSampleRate);
  available_ = dp_audio_load(tune.data(), static_cast<int>(tune.size()), click.data(),
                             static_cast<int>(click.size()), kSampleRate) != 0;
  if (!available_ && log_)
    log_("sound is not available in this browser (no WebAudio); the game plays silently");
}

void WebAudio::setMuted(bool muted) {
  dp_audio_mute(muted ? 1 : 0);
}

void WebAudio::click() {
  if (available_) dp_audio_click();
}

}  // namespace platform
