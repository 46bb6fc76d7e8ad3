// The trail renderer: a fading line behind its object, switched on and off by the game.
#pragma once

#include <vector>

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
  // Oldest first: a third of a second of frames, so dropping the old ones from the front of a
  // vector costs less than a deque's code.
  std::vector<Point> points;

  void onFrame() override;
};

}  // namespace platform
