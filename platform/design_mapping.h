// Design units (the 720×1280 surface) to the pixels of the camera's viewport on a painter's
// surface; lengths (radii, widths, text) follow the viewport's width.
#pragma once

#include "platform/engine.h"
#include "platform/types.h"

namespace platform {

struct DesignMapping {
  Rect viewport;

  float scale() const { return viewport.w / kDesignWidth; }
  float length(float design) const { return design * scale(); }
  Vec2 point(Vec2 design) const {
    return {viewport.x + design.x / kDesignWidth * viewport.w,
            viewport.y + design.y / kDesignHeight * viewport.h};
  }
  Rect rect(const Rect& design) const {
    Vec2 from = point({design.x, design.y});
    Vec2 to = point({design.x + design.w, design.y + design.h});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
  }

  // The camera's viewport on a surface of this size; the whole surface without a camera.
  static DesignMapping of(const Engine& engine, ScreenSize surface) {
    const Camera* camera = engine.mainCamera();
    Rect normalised = camera ? camera->viewport : Rect{0, 0, 1, 1};
    auto w = static_cast<float>(surface.width), h = static_cast<float>(surface.height);
    return {{normalised.x * w, normalised.y * h, normalised.w * w, normalised.h * h}};
  }
};

}  // namespace platform
