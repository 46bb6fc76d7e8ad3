// Fitting the camera's viewport to the screen's shape.
#include "screens/camera_fit.h"

#include <string>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/joined.h"
#include "platform/object.h"

namespace {

// Width over height of the design surface, 9:16.
constexpr float kDesignAspect = 0.5625f;

}  // namespace

void camera::onCreate() {
  platform::Camera* target = object().get<platform::Camera>();
  if (!target) {
    platform::log(
        platform::joined("camera on \"", object().name(),
                         "\" needs a camera on its object; the screen is drawn unfitted"));
    return;
  }
  platform::ScreenSize screen = platform::engine().screenSize();
  // A minimised window reports no area: there is no shape to fit, and the picture it had stays.
  if (screen.width <= 0 || screen.height <= 0) {
    platform::log(platform::joined("camera: the screen is ", platform::wholeDigits(screen.width),
                                   "x", platform::wholeDigits(screen.height),
                                   " pixels; the viewport stays as it was"));
    return;
  }
  float w = static_cast<float>(screen.width);
  float h = static_cast<float>(screen.height);
  // 1 on a 9:16 screen, below 1 on a taller one, above 1 on a wider one.
  float a = (w / h) / kDesignAspect;
  if (a < 1) {
    // Bars above and below.
    target->viewport = {0, (1 - a) * 0.5f, 1, a};
  } else {
    // Bars left and right, or none at exactly 9:16.
    target->viewport = {(1 - 1 / a) * 0.5f, 0, 1 / a, 1};
  }
}
