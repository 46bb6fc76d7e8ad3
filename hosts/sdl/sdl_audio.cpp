// The SDL sound's device, its mixing callback and the fade of the sound switch.
#include "hosts/sdl/sdl_audio.h"

#include <algorithm>
#include <utility>

#include "hosts/common/tune.h"

namespace hosts::sdl {
namespace {

// A switch flipped mid-note fades over about 20 ms instead of cutting the wave with a pop.
constexpr float kFadeSeconds = 0.02f;

}  // namespace

void SdlAudio::start() {
  if (started_) return;
  started_ = true;
  auto silent = [&](const std::string& why) {
    if (log_) log_("sound: " + why + "; the game runs silently");
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    silent(std::string("SDL audio is not available (") + SDL_GetError() + ")");
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudio::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // The device may keep its own rate and channel count; the tune is made at whatever rate it has,
  // and SDL converts the sample format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) {
    silent(std::string("no audio device (") + SDL_GetError() + ")");
    return;
  }
  channels_ = std::max<int>(have.channels, 1);
  sampleRate_ = have.freq;
  click_ = synthesiseClick(sampleRate_);
  tuneMaker_ = std::thread(&SdlAudio::makeTune, this, sampleRate_);
  SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
}

void SdlAudio::makeTune(int sampleRate) {
  // About a millisecond a step.
  constexpr std::size_t kStepSamples = 1 << 16;
  TuneSynthesiser synthesiser(sampleRate);
  while (!synthesiser.step(kStepSamples)) {
    if (stopping_) return;
  }
  SDL_LockAudioDevice(device_);
  tune_ = std::move(synthesiser.samples());
  SDL_UnlockAudioDevice(device_);
}

SdlAudio::~SdlAudio() {
  stopping_ = true;
  if (tuneMaker_.joinable()) tuneMaker_.join();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::pause(bool paused) {
  paused_ = paused;
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  int frames = bytes / static_cast<int>(sizeof(float)) / audio->channels_;
  audio->mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudio::mix(float* out, int frames) {
  const float target = muted_ ? 0.0f : 1.0f;
  const float step = 1.0f / (kFadeSeconds * static_cast<float>(std::max(sampleRate_, 1)));
  if (clicks_.exchange(0) > 0 && !click_.empty()) {
    // A new click restarts the sound: clicks of quickly drawn dots do not pile up.
    clicking_ = true;
    clickAt_ = 0;
  }
  for (int i = 0; i < frames; ++i) {
    if (gain_ < target) gain_ = std::min(target, gain_ + step);
    if (gain_ > target) gain_ = std::max(target, gain_ - step);
    float sample = 0;
    if (!tune_.empty()) {
      sample = tune_[tuneAt_];
      tuneAt_ = (tuneAt_ + 1) % tune_.size();
    }
    if (clicking_) {
      sample += click_[clickAt_++];
      if (clickAt_ >= click_.size()) clicking_ = false;
    }
    sample *= gain_;
    for (int c = 0; c < channels_; ++c)
      *out++ = sample;
  }
}

}  // namespace hosts::sdl
