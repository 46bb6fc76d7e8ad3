// The trail renderer records where its object has been for the painter to draw.
#include "platform/trail_renderer.h"

#include "platform/engine.h"
#include "platform/object.h"

namespace platform {

void TrailRenderer::onFrame() {
  if (!enabled) {
    points.clear();
    return;
  }
  double now = engine().time();
  points.push_back({object().position, now});
  auto live = points.begin();
  while (live != points.end() && now - live->time > lifetime)
    ++live;
  points.erase(points.begin(), live);
}

}  // namespace platform
