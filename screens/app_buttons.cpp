// The rating link and the quit button, each bound to the button of its own object.
#include "screens/app_buttons.h"

#include <string>

#include "levels/level_buttons.h"
#include "platform/engine.h"
#include "screens/settings.h"

void ratingPrompt::onCreate() {
  levels::listenToOwnButton(*this, "ratingPrompt", [this] { rateourapp(); });
}

void ratingPrompt::rateourapp() {
  // The package id was checked at configure time to be a plain dotted identifier, so the link
  // cannot be bent into another address.
  platform::engine().device().openLink(std::string("market://details?id=") +
                                       settings::kStorePackageId);
}

void Exit_Btn::onCreate() {
  levels::listenToOwnButton(*this, "Exit_Btn", [this] { ExitFunction(); });
}

void Exit_Btn::ExitFunction() {
  platform::engine().device().quit();
}
