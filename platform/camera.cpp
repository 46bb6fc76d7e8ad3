// The camera's mapping between screen pixels and design units, and its rays into the world.
#include "platform/camera.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/object.h"

namespace platform {

Vec2 Camera::screenToDesign(Vec2 pixels, int screenWidth, int screenHeight) const {
  float vx = viewport.x * screenWidth, vy = viewport.y * screenHeight;
  float vw = viewport.w * screenWidth, vh = viewport.h * screenHeight;
  if (vw <= 0 || vh <= 0) return {-1, -1};
  return {(pixels.x - vx) / vw * kDesignWidth, (pixels.y - vy) / vh * kDesignHeight};
}

Vec2 Camera::designToScreen(Vec2 design, int screenWidth, int screenHeight) const {
  float vx = viewport.x * screenWidth, vy = viewport.y * screenHeight;
  float vw = viewport.w * screenWidth, vh = viewport.h * screenHeight;
  return {vx + design.x / kDesignWidth * vw, vy + design.y / kDesignHeight * vh};
}

Ray Camera::screenPointToRay(Vec2 pixels) const {
  ScreenSize screen = engine().screenSize();
  Vec2 design = screenToDesign(pixels, screen.width, screen.height);
  float length = std::sqrt(dot(forward, forward));
  Vec3 direction = length > 0 ? forward * (1 / length) : Vec3{0, 0, 1};
  return {{design.x, design.y, object().position.z}, direction};
}

}  // namespace platform
