// The SDL device: rumble through SDL's haptic devices, the sound switch, links in the browser,
// quitting, the renderer's size in pixels and the system's number format. A machine without a
// rumble device does not vibrate (said once on the log).
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "hosts/sdl/sdl_audio.h"
#include "platform/device.h"

namespace hosts::sdl {

class SdlDevice final : public platform::Device {
 public:
  // `renderer` gives the screen size and `audio` is muted by the sound switch; both must outlive
  // the device.
  SdlDevice(SDL_Renderer* renderer, SdlAudio& audio, std::function<void(std::string)> log);
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  void vibrate() override;
  void mute(bool muted) override;
  void openLink(const std::string& url) override;
  // Ends the game after the frame under way; the host's loop reads quitRequested().
  void quit() override { quitRequested_ = true; }
  platform::ScreenSize screenSize() const override;
  platform::NumberFormat numberFormat() const override { return numberFormat_; }

  bool quitRequested() const { return quitRequested_; }
  // Reads the system's preferred language again (SDL_LOCALECHANGED).
  void refreshLocale();

  // The first preferred locale as "language_COUNTRY" ("de_CH", "fr"); empty when SDL knows none.
  static std::string preferredLocale();

 private:
  SDL_Renderer* renderer_;
  SdlAudio& audio_;
  std::function<void(std::string)> log_;
  SDL_Haptic* haptic_ = nullptr;
  bool hapticSubsystem_ = false;
  bool noRumbleNoted_ = false;
  bool quitRequested_ = false;
  platform::NumberFormat numberFormat_;
};

}  // namespace hosts::sdl
