// The camera: how the design surface maps onto the screen, and rays into the world.
#pragma once

#include "platform/component.h"
#include "platform/types.h"

namespace platform {

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

// The camera looks straight at the design surface along +z; its viewport is the part of the
// screen it draws into, in normalised screen units (x, y, width, height, each 0..1).
class Camera final : public Component {
 public:
  Rect viewport{0, 0, 1, 1};
  Vec3 forward{0, 0, 1};

  // Screen pixels to design units through the viewport, for a screen of the given size.
  Vec2 screenToDesign(Vec2 pixels, int screenWidth, int screenHeight) const;
  Vec2 designToScreen(Vec2 design, int screenWidth, int screenHeight) const;
  Ray screenPointToRay(Vec2 pixels) const;
};

}  // namespace platform
