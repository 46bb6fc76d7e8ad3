// The house ads: the native host's local ad service. Its interstitials are full-screen cards about
// other modes of the game, with a close button. There is no network, no tracking and no targeting
// (requests carry nothing); a card "fills" after a short load, and at most once every few minutes
// of play.
#pragma once

#include <string>

#include "hosts/common/ad_card.h"
#include "platform/callback.h"
#include "platform/shared.h"

namespace hosts {

struct HouseAdSettings {
  // Game time a load takes once a card may be shown.
  float loadDelay = 2;
  // Game time from one card on screen to the next one that may fill.
  float frequencyCap = 180;
  // Game time from the start of play to the first card.
  float firstAfter = 60;
};

class HouseAds final : public CardAds {
 public:
  explicit HouseAds(platform::Callback<void(std::string)> log, HouseAdSettings settings = {});
  ~HouseAds() override;
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;

  // Nothing to set up without a network; the id is only kept.
  void initialize(const std::string& appId) override;
  // An interstitial is loaded while a load has run its delay and the frequency cap allows a card;
  // until then isLoaded() is false, as with a network that has nothing to fill.
  platform::Shared<platform::Interstitial> createInterstitial(const std::string& adUnitId) override;
  void advance(float seconds) override;
  bool covering() const override;

  const AdCard* shownCard() const override;
  bool closeShown() override;
  int shownCount() const;

  struct State;

 private:
  platform::Shared<State> state_;
};

}  // namespace hosts
