// The camera fit: every screen keeps the game's 9:16 portrait shape on any phone, centred, with
// bars where the phone is narrower or wider.
#pragma once

#include "platform/component.h"

// On the object of the screen's camera; fits that camera's viewport once, when the screen is
// created (a later change of the screen size shows from the next screen on).
class camera final : public platform::Component {
 public:
  void onCreate() override;
};
