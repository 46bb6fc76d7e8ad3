// A full-screen interstitial as a host's ad service presents it: what the card says, and the ad
// service whose cards the host draws and the player closes.
#pragma once

#include <string>

#include "platform/ads.h"

namespace hosts {

struct AdCard {
  std::string title;
  std::string body;
  std::string closeText = "Close";
};

class CardAds : public platform::Ads {
 public:
  // The card on screen, for the painter; null when none is shown.
  virtual const AdCard* shownCard() const = 0;
  // The player closes the card (its close button, or the back key): it stops covering, then its
  // closed handlers run. False when none is shown.
  virtual bool closeShown() = 0;
};

}  // namespace hosts
