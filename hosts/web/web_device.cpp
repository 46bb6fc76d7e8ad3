// The web device's calls into the browser.
#include "hosts/web/web_device.h"

#include "hosts/web/web_js.h"

namespace hosts::web {

using namespace platform;
namespace {

constexpr int kVibrationMilliseconds = 60;

}  // namespace

void WebDevice::readLocale() {
  char language[64] = {};
  dp_locale(language, sizeof language);
  numberFormat_ = NumberFormat::forLocale(language);
}

void WebDevice::vibrate() {
  if (dp_vibrate(kVibrationMilliseconds) || noVibrationNoted_) return;
  noVibrationNoted_ = true;
  log_.write("vibration is not available in this browser");
}

void WebDevice::openLink(const std::string& url) {
  dp_open_link(url.c_str());
}

}  // namespace hosts::web
