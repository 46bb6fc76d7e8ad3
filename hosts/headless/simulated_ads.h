// The simulated ad network: interstitials that load and show on game time, for the headless host.
#pragma once

#include <functional>
#include <string>

#include "hosts/common/ad_card.h"
#include "platform/shared.h"

namespace hosts::headless {

// Implements the Ads service without a network: a load completes after a settable delay of game
// time (counted by advance(), which the engine calls each frame), show() covers the screen with a
// plain card naming the simulated network until the host frame closes it (the card's close button
// or the back key), and initialize() only records the app id. Ad requests carry nothing
// and no ad is ever refused for lack of fill. Calls the real service would reject (showing an
// interstitial that is not loaded, using one from before a reset) do nothing and say so through
// the log function.
//
// Interstitials handed out stay valid as long as someone holds them, even past reset() or the end
// of the service; they are then inert, and a call on one says so (on the log, or on standard
// error once the service is gone).
class SimulatedAds final : public CardAds {
 public:
  explicit SimulatedAds(std::function<void(std::string)> log = {});
  ~SimulatedAds() override;
  SimulatedAds(const SimulatedAds&) = delete;
  SimulatedAds& operator=(const SimulatedAds&) = delete;

  void initialize(const std::string& appId) override;
  platform::Shared<platform::Interstitial> createInterstitial(const std::string& adUnitId) override;
  void advance(float seconds) override;
  bool covering() const override;

  // The game time a load takes, for loads started from now on (default 1 s).
  void setLoadDelay(float seconds);
  float loadDelay() const;
  const AdCard* shownCard() const override;
  bool closeShown() override;
  // Interstitials shown since the service was made; a reset does not clear it.
  int shownCount() const;
  // The application restarts: every interstitial is forgotten (none covers any longer and none
  // finishes loading), while the load delay and the shown count stay.
  void reset();
  // The app id of the latest initialize(), empty before.
  const std::string& appId() const;

  struct Network;

 private:
  platform::Shared<Network> network_;
};

}  // namespace hosts::headless
