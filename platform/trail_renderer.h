// The trail renderer: a fading line behind its object, switched on and off by the game.
#pragma once

#include <deque>

#include "platform/component.h"
#include "platform/types.h"

namespace platform {

// A trail behind its object; the painter draws the positions it has recorded.
class TrailRenderer final : public Component {
 public:
  bool enabled = false;
  float lifetime = 0.35f;
  struct Point {
    Vec3 position;
    double time;
  };
  std::deque<Point> points;

  void onFrame() override;
};

}  // namespace platform
