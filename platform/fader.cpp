// The scene fader: overlay out at the request's speed, the ordered scene, overlay back in.
#include "platform/fader.h"

namespace platform {
namespace {

// Opacity is summed frame by frame; a few ulps must not cost a whole extra frame.
constexpr float kOpacityTolerance = 1e-4f;

}  // namespace

bool Fader::request(const std::string& scene, Color colour, float speed) {
  if (phase_ != Phase::Idle) return false;
  phase_ = Phase::Out;
  pending_ = false;
  clear_ = false;
  opacity_ = 0;
  speed_ = speed;
  colour_ = colour;
  scene_ = scene;
  return true;
}

std::optional<std::string> Fader::advance(float seconds) {
  switch (phase_) {
    case Phase::Idle:
      return std::nullopt;
    case Phase::Out:
      if (pending_) return std::nullopt;
      opacity_ += seconds * speed_;
      if (opacity_ < 1 - kOpacityTolerance) return std::nullopt;
      opacity_ = 1;
      pending_ = true;
      return scene_;
    case Phase::In:
      // The overlay is removed one frame after it has become clear.
      if (clear_) {
        phase_ = Phase::Idle;
        clear_ = false;
        return std::nullopt;
      }
      opacity_ -= seconds * speed_;
      if (opacity_ <= kOpacityTolerance) {
        opacity_ = 0;
        clear_ = true;
      }
      return std::nullopt;
  }
  return std::nullopt;
}

void Fader::sceneCreated() {
  if (!pending_) return;
  pending_ = false;
  phase_ = Phase::In;
}

}  // namespace platform
