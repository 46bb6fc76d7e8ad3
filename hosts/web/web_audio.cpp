// The web sound's samples, from the same synthesiser as the native host's.
#include "hosts/web/web_audio.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <vector>

#include "hosts/common/tune.h"
#include "hosts/web/web_js.h"

namespace hosts::web {
namespace {

constexpr int kSampleRate = 44100;
// About a millisecond of work on a phone: the time budget is checked between steps.
constexpr std::size_t kStepSamples = 4096;
// A copy into the browser's buffer costs much less a sample than making it.
constexpr std::size_t kHandSamples = 8 * kStepSamples;

}  // namespace

void WebAudio::load() {
  if (loaded_) return;
  loaded_ = true;
  std::vector<float> click = synthesiseClick(kSampleRate);
  available_ = dp_audio_load(click.data(), static_cast<int>(click.size()), kSampleRate) != 0;
  if (!available_) {
    log_.write("sound is not available in this browser (no WebAudio); the game plays silently");
    return;
  }
  tune_ = std::make_unique<TuneSynthesiser>(kSampleRate);
}

void WebAudio::prepare(double milliseconds) {
  if (!tune_) return;
  double until = emscripten_get_now() + milliseconds;
  while (!tune_->step(kStepSamples)) {
    if (emscripten_get_now() >= until) return;
  }
  // Copied into the browser's buffer in parts too: the whole tune at once is a long task.
  std::vector<float>& tune = tune_->samples();
  while (handed_ < tune.size()) {
    std::size_t part = std::min(kHandSamples, tune.size() - handed_);
    dp_audio_tune(tune.data() + handed_, static_cast<int>(part), static_cast<int>(handed_),
                  static_cast<int>(tune.size()));
    handed_ += part;
    if (emscripten_get_now() >= until) return;
  }
  tune_.reset();
}

void WebAudio::setMuted(bool muted) {
  dp_audio_mute(muted ? 1 : 0);
}

void WebAudio::click() {
  if (available_) dp_audio_click();
}

}  // namespace hosts::web
