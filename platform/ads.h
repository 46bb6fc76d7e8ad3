// The advertising service for full-screen interstitials, as an ad network offers it.
#pragma once

#include <string>

#include "platform/callback.h"
#include "platform/shared.h"

namespace platform {

// A default request: no targeting, keywords or extras.
struct AdRequest {};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  // Loading runs in the background; nothing reports its outcome.
  virtual void load(const AdRequest& request) = 0;
  // True only when the interstitial can be shown now.
  virtual bool isLoaded() const = 0;
  // Covers the screen until the player closes it; returns at once.
  virtual void show() = 0;
  virtual void onClosed(Callback<void()> handler) = 0;
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void initialize(const std::string& appId) = 0;
  virtual Shared<Interstitial> createInterstitial(const std::string& adUnitId) = 0;
  AdRequest defaultRequest() const { return {}; }
  // The engine's side: the service's own clock runs on game time, and while an interstitial
  // covers the screen the game's time and input stand still.
  virtual void advance(float seconds) = 0;
  virtual bool covering() const = 0;
};

}  // namespace platform
