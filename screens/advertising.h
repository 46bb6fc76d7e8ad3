// Full-screen interstitial ads: one at the arcade game over, and a shared holder whose ad the
// result screens show a second after they come up. Nothing in the game waits for an ad.
#pragma once

#include <string>

#include "core/game_state.h"
#include "platform/ads.h"
#include "platform/component.h"
#include "platform/shared.h"
#include "screens/settings.h"

namespace screens {
// What the service says about a close: nothing the game needs.
struct AdClosedArgs {};
}  // namespace screens

// Shows its own interstitial once, in the first frame it sees the game over, if it has loaded
// by then; it never tries again.
class AdScript final : public platform::Component {
 public:
  void onStart() override;
  void onFrame() override;

  void RequestInterstitial();
  void ShowInterstitial();

  bool hasShownAdOneTime = false;
  platform::Shared<platform::Interstitial> interstitial;
  // The build's ids, fixed for the whole run.
  const char* inter_ad = settings::kAdScriptUnitId;
  const char* appid = settings::kAdAppId;
};

// The shared holder: keeps one interstitial loading or loaded for the screens that show it, and
// loads a fresh one after every close. `C1` holds the newest holder, which keeps it and its
// interstitial alive after its own screen has gone.
class Admob final : public platform::Component,
                    public AdmobState,
                    public platform::SharedFromThis<Admob> {
 public:
  void onCreate() override;
  void onStart() override;

  void RequestInterstitial();
  void showInterstitial();
  void Interstitial_OnAdClosed(const platform::Interstitial* sender,
                               const screens::AdClosedArgs& e);

  platform::Shared<platform::Interstitial> interstitial;
};

// Shows the shared holder's interstitial 1 s after its screen starts, unless the screen is left
// before then.
class displayAd final : public platform::Component {
 public:
  displayAd();
  void onStart() override;
  void showAd();
};

// As displayAd, with a log line when the moment comes.
class showAd final : public platform::Component {
 public:
  showAd();
  void onStart() override;
  void DisplayAd();
};
