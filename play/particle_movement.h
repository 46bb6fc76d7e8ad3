// The finger trail: a trail that follows the finger over the board while the player draws.
#pragma once

#include "platform/component.h"
#include "platform/trail_renderer.h"

class particle_Movement final : public platform::Component {
 public:
  void onCreate() override;
  void onFrame() override;

  platform::TrailRenderer* tr = nullptr;
  bool firstClick = false;
};
