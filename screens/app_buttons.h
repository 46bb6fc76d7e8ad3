// The buttons that leave the game: rating it in the device's store, and quitting.
#pragma once

#include "platform/component.h"

// Opens the game's page in the device's store.
class ratingPrompt final : public platform::Component {
 public:
  void onCreate() override;
  void rateourapp();
};

// Ends the application at once: no fade, since nothing is shown afterwards.
class Exit_Btn final : public platform::Component {
 public:
  void onCreate() override;
  void ExitFunction();
};
