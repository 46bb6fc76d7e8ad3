// What a screen reader's player is told as the game goes: a new screen by its title, the pattern
// when it shows and that it was hidden, right or wrong, the result and medal, the run's end and
// score, and the countdown at its tens and in its last seconds (never every frame). One line at a
// time, for one polite live region; nothing here knows a browser.
#pragma once

#include <string>

#include "platform/engine.h"

namespace hosts {

class Announcer {
 public:
  // After the engine's frame: what changed that the player should hear, "" when nothing did.
  std::string step(const platform::Engine& engine);

 private:
  std::string arrival(const platform::Engine& engine);
  std::string countdown(const platform::Engine& engine);

  bool started_ = false;
  platform::Fader::Phase phase_ = platform::Fader::Phase::Idle;
  // The screen on show has faded in and been told.
  bool arrived_ = false;
  bool leaving_ = false;
  std::string titled_;
  // The screen is not the one told just before it (its title was said).
  bool fresh_ = false;
  bool patternSaid_ = false;
  bool hiddenSaid_ = false;
  int rightAnswers_ = 0;
  int seconds_ = -1;
};

}  // namespace hosts
