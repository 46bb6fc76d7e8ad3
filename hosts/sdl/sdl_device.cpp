// The SDL device's rumble, links, locale and screen size.
#include "hosts/sdl/sdl_device.h"

#include <utility>

namespace hosts::sdl {

using namespace platform;
namespace {

// A short, gentle buzz, as a phone gives for a wrong answer.
constexpr float kRumbleStrength = 0.6f;
constexpr Uint32 kRumbleMilliseconds = 200;

}  // namespace

// The locale is read before the haptics, so the number format is set even when the early return
// leaves the device without rumble.
SdlDevice::SdlDevice(SDL_Renderer* renderer, SdlAudio& audio, std::function<void(std::string)> log)
    : renderer_(renderer), audio_(audio), log_(std::move(log)) {
  refreshLocale();
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  hapticSubsystem_ = true;
  // Stops at the first device that opens and can rumble; one that opens but cannot is closed
  // again, so at most one stays open.
  for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
    SDL_Haptic* candidate = SDL_HapticOpen(i);
    if (!candidate) continue;
    if (SDL_HapticRumbleSupported(candidate) == SDL_TRUE && SDL_HapticRumbleInit(candidate) == 0) {
      haptic_ = candidate;
    } else {
      SDL_HapticClose(candidate);
    }
  }
}

SdlDevice::~SdlDevice() {
  if (haptic_) SDL_HapticClose(haptic_);
  // SDL counts the starts of a subsystem, so only a start that succeeded is undone, and after the
  // device is closed.
  if (hapticSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlDevice::vibrate() {
  if (haptic_ && SDL_HapticRumblePlay(haptic_, kRumbleStrength, kRumbleMilliseconds) == 0) return;
  // One flag serves both reasons, a missing device and a failed rumble. A device that failed is
  // still tried at the next call, but no second line is logged.
  if (noRumbleNoted_) return;
  noRumbleNoted_ = true;
  if (log_) {
    log_(haptic_ ? std::string("vibrate: the rumble device failed (") + SDL_GetError() + ")"
                 : std::string("vibrate: not available here (no rumble device)"));
  }
}

void SdlDevice::mute(bool muted) {
  audio_.setMuted(muted);
}

void SdlDevice::openLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0 && log_) {
    log_("open link: " + url + " could not be opened (" + SDL_GetError() + ")");
  }
}

ScreenSize SdlDevice::screenSize() const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return {0, 0};
  return {width, height};
}

void SdlDevice::refreshLocale() {
  numberFormat_ = NumberFormat::forLocale(preferredLocale());
}

std::string SdlDevice::preferredLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  std::string tag;
  // SDL lists locales by preference and ends the list with an entry that has no language, so a
  // null here means an empty list.
  if (locales[0].language) {
    tag = locales[0].language;
    if (locales[0].country) tag += std::string("_") + locales[0].country;
  }
  // The list is SDL's allocation and holds the strings too, so it is freed only after `tag` has
  // copied them.
  SDL_free(locales);
  return tag;
}

}  // namespace hosts::sdl
