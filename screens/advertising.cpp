// Requesting, reloading and showing the interstitials.
#include "screens/advertising.h"

#include <utility>

#include "platform/engine.h"
#include "platform/joined.h"

namespace {

// A new interstitial for `adUnitId`, or null (with a log line) when the service made none.
platform::Shared<platform::Interstitial> createInterstitial(const std::string& adUnitId) {
  auto interstitial = platform::engine().ads().createInterstitial(adUnitId);
  if (!interstitial) {
    platform::log(platform::joined("ads: the service made no interstitial for ", adUnitId,
                                   "; none is shown"));
  }
  return interstitial;
}

// The shared holder's interstitial, if a holder has been made on this screen or an earlier one.
void showSharedInterstitial() {
  if (platform::Shared<Admob> holder = Admob::C1.get()) holder->showInterstitial();
}

}  // namespace

void AdScript::onStart() {
  platform::engine().ads().initialize(appid);
  RequestInterstitial();
}

void AdScript::onFrame() {
  if (!GameScriptState::isGameOver || hasShownAdOneTime) return;
  // Marked before the loaded test: one attempt only, so an ad still loading never pops up later.
  hasShownAdOneTime = true;
  ShowInterstitial();
}

void AdScript::RequestInterstitial() {
  interstitial = createInterstitial(inter_ad);
  if (interstitial) interstitial->load(platform::engine().ads().defaultRequest());
  platform::log("AD requested XXX");
}

void AdScript::ShowInterstitial() {
  if (!interstitial || !interstitial->isLoaded()) return;
  interstitial->show();
  platform::log("SHOW AD XXX");
}

void Admob::onCreate() {
  C1 = shared_from_this();
}

void Admob::onStart() {
  RequestInterstitial();
}

void Admob::RequestInterstitial() {
  interstitial = createInterstitial(settings::kAdmobUnitId);
  if (!interstitial) return;
  // Watched, not held: a holder that a newer one has replaced may be gone when its ad closes.
  platform::Weak<Admob> self = weak_from_this();
  const platform::Interstitial* sender = interstitial.get();
  interstitial->onClosed([self, sender] {
    if (auto holder = self.lock()) holder->Interstitial_OnAdClosed(sender, {});
  });
  interstitial->load(platform::engine().ads().defaultRequest());
}

void Admob::showInterstitial() {
  if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void Admob::Interstitial_OnAdClosed(const platform::Interstitial*, const screens::AdClosedArgs&) {
  // The service may be running this very handler from inside the closed interstitial: keep it
  // alive until the handler returns.
  platform::Shared<platform::Interstitial> closed = std::move(interstitial);
  RequestInterstitial();
}

displayAd::displayAd() {
  defineOperation("showAd", [this] { showAd(); });
}

void displayAd::onStart() {
  invoke("showAd", 1);
}

void displayAd::showAd() {
  showSharedInterstitial();
}

showAd::showAd() {
  defineOperation("DisplayAd", [this] { DisplayAd(); });
}

void showAd::onStart() {
  invoke("DisplayAd", 1);
}

void showAd::DisplayAd() {
  platform::log("ad displaed");
  showSharedInterstitial();
}
