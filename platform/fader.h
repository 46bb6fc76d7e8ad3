// The scene fader: every screen change fades to a colour, swaps the scene, and fades back.
#pragma once

#include <optional>
#include <string>

#include "platform/types.h"

namespace platform {

class Fader {
 public:
  enum class Phase { Idle, Out, In };

  // Accepted only while idle; a request made while a fade is under way is dropped.
  bool request(const std::string& scene, Color colour, float speed);
  // Advances the overlay by a frame of game time. Returns the scene to load in the frame in which
  // the overlay becomes opaque (once per request).
  std::optional<std::string> advance(float seconds);
  // The ordered scene has been created: the overlay fades back in.
  void sceneCreated();
  void reset() { *this = Fader{}; }

  Phase phase() const { return phase_; }
  bool idle() const { return phase_ == Phase::Idle && !pending_; }
  // The overlay is on screen (from the accepted request until it is removed).
  bool overlayShown() const { return phase_ != Phase::Idle; }
  float opacity() const { return opacity_; }
  Color colour() const { return colour_; }

 private:
  Phase phase_ = Phase::Idle;
  bool pending_ = false;  // the scene was ordered and is not created yet
  bool clear_ = false;    // the overlay reached 0 and goes in the next frame
  float opacity_ = 0;
  float speed_ = 1;
  Color colour_;
  std::string scene_;
};

}  // namespace platform
