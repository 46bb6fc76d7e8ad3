// The trail object slides in the plane that faces the camera through it, to the point under the
// finger; the trail shows from the first frame the finger moves.
#include "play/particle_movement.h"

#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/object.h"

namespace {

platform::Vec3 normalised(platform::Vec3 v) {
  float length = std::sqrt(platform::dot(v, v));
  return length > 0 ? v * (1 / length) : v;
}

}  // namespace

void particle_Movement::onCreate() {
  tr = object().get<platform::TrailRenderer>();
  if (!tr) {
    platform::log("particle_Movement needs a trail renderer on its object");
    return;
  }
  tr->enabled = false;
}

void particle_Movement::onFrame() {
  const platform::Input& input = platform::input();
  bool fingerMoved = input.touchCount() > 0 && input.touchPhase() == platform::TouchPhase::Moved;
  if (!fingerMoved && !input.mouseHeld()) return;

  if (const platform::Camera* camera = platform::engine().mainCamera()) {
    platform::Vec3 n = normalised(camera->forward * -1);
    platform::Vec3 p = object().position;
    platform::Ray ray = camera->screenPointToRay(input.pointerPixels());
    float d = platform::dot(ray.direction, n);
    // A ray along the plane never meets it.
    if (std::fabs(d) >= 8 * std::numeric_limits<float>::denorm_min()) {
      float t = (platform::dot(n, p) - platform::dot(n, ray.origin)) / d;
      if (t > 0) object().position = ray.origin + ray.direction * t;
    }
  }
  if (!firstClick) {
    firstClick = true;
    if (tr) tr->enabled = true;
    platform::log("Trail enabled");
  }
}
