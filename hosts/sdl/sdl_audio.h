// The SDL sound: the synthesised tune looping on SDL's default audio device, and the dot click.
// Only these two sounds exist; there is no volume control beyond muting, and no sound files. The
// device opens after the window's first frame, and the tune is made on a thread of its own while
// the game runs: the music starts a moment after the first frame, never holding it back.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hosts::sdl {

class SdlAudio {
 public:
  explicit SdlAudio(std::function<void(std::string)> log) : log_(std::move(log)) {}
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the default device and begins the tune, once. Without a device (or without SDL's audio)
  // the game goes on silently, and says so once on the log.
  void start();
  // The game's sound switch: silences the tune and the clicks, with a short fade either way.
  void setMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }
  // Plays the click once, over the tune.
  void click() { clicks_.fetch_add(1); }
  // Holds the sound while the window is hidden, as a phone does with an app in the background.
  void pause(bool paused);

 private:
  static void callback(void* self, Uint8* stream, int bytes);
  void mix(float* out, int frames);

  // On the tune's thread: makes it in steps (so quitting need not wait for all of it) and hands
  // it to the audio thread whole.
  void makeTune(int sampleRate);

  std::function<void(std::string)> log_;
  bool started_ = false;
  bool paused_ = false;
  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  std::thread tuneMaker_;
  std::atomic<bool> stopping_{false};
  int channels_ = 1;
  int sampleRate_ = 0;
  // Empty until the tune's thread hands it over, under the device's lock.
  std::vector<float> tune_;
  std::vector<float> click_;
  std::atomic<bool> muted_{false};
  std::atomic<int> clicks_{0};
  // Touched only on the audio thread.
  std::size_t tuneAt_ = 0;
  std::size_t clickAt_ = 0;
  bool clicking_ = false;
  float gain_ = 1;
};

}  // namespace hosts::sdl
