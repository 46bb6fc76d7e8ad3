// The headless device's recorded calls and settable screen.
#include "hosts/headless/headless_device.h"

#include <stdexcept>

namespace hosts::headless {

using namespace platform;

void HeadlessDevice::vibrate() {
  calls_.add("vibrate");
}

void HeadlessDevice::mute(bool muted) {
  calls_.add(muted ? "mute true" : "mute false");
}

void HeadlessDevice::openLink(const std::string& url) {
  calls_.add("open " + quoted(url));
}

void HeadlessDevice::quit() {
  calls_.add("quit");
  quitRequested_ = true;
}

void HeadlessDevice::setScreen(int width, int height) {
  // A zero or negative side would divide by zero in every design-to-screen mapping later on.
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("screen size must be positive, got " + std::to_string(width) + "x" +
                                std::to_string(height));
  }
  screen_ = {width, height};
}

}  // namespace hosts::headless
