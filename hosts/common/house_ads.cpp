// The house ads' cards, their loading on game time and the frequency cap.
#include "hosts/common/house_ads.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/error_line.h"
#include "platform/joined.h"

namespace hosts {

using namespace platform;
namespace {

// Frame times arrive as floats; a two-second load must not need one frame more than that.
constexpr double kTimeSlack = 1e-6;

// A host that sets the ads up wrongly stops at once, saying why. Not thrown: nothing catches it,
// and the page is built without the exception machinery a throw brings.
[[noreturn]] void fail(const char* why) {
  errorLine(why);
  std::abort();
}

// The modes of the game the cards tell the player about, in turn, each closed by "Close". Plain
// texts: a table of cards would hold each text twice in the page, as written and as copied.
struct CardWords {
  const char* title;
  const char* body;
};
constexpr CardWords kCards[] = {
    {"Try Arcade", "60 seconds, as many patterns as you can.\nA wrong dot ends the run."},
    {"Advanced 4x4", "Sixteen dots and longer patterns.\nWin gold in Classic to open it."},
    {"Try Reverse", "The pattern is written backwards:\ndraw it from right to left."},
};

class HouseInterstitial;

}  // namespace

struct HouseAds::State {
  platform::Callback<void(std::string)> log;
  HouseAdSettings settings;
  double clock = 0;
  // When a card was last on screen; play itself starts as if one had just been shown.
  double lastShown = 0;
  int shownCount = 0;
  std::string appId;
  // Held while it covers, so it can still be closed when the game has let go of it.
  platform::Shared<HouseInterstitial> shown;
  AdCard card;

  void note(const std::string& line) const {
    if (log) log(line);
  }
  bool capAllows() const {
    double wait = shownCount == 0 ? settings.firstAfter : settings.frequencyCap;
    return clock + kTimeSlack >= lastShown + wait;
  }
};

namespace {

class HouseInterstitial final : public Interstitial,
                                public platform::SharedFromThis<HouseInterstitial> {
 public:
  HouseInterstitial(platform::Weak<HouseAds::State> state, std::string adUnitId)
      : state_(std::move(state)), adUnitId_(std::move(adUnitId)) {}

  void load(const AdRequest&) override {
    auto state = live("load");
    if (!state || requested_ || onScreen_) return;
    requested_ = true;
    requestedAt_ = state->clock;
  }

  bool isLoaded() const override {
    auto state = state_.lock();
    return state && requested_ && !onScreen_ &&
           state->clock + kTimeSlack >= requestedAt_ + state->settings.loadDelay &&
           state->capAllows();
  }

  void show() override {
    auto state = live("show");
    if (!state) return;
    if (!isLoaded()) {
      state->note(
          platform::joined("ads: no house card to show for ", adUnitId_, " yet; show ignored"));
      return;
    }
    if (state->shown) {
      state->note(
          platform::joined("ads: a house card is on screen; show of ", adUnitId_, " ignored"));
      return;
    }
    onScreen_ = true;
    requested_ = false;
    const CardWords& words = kCards[state->shownCount % std::size(kCards)];
    state->card = {words.title, words.body};
    state->shown = shared_from_this();
    state->lastShown = state->clock;
    ++state->shownCount;
  }

  void onClosed(platform::Callback<void()> handler) override {
    if (!handler) fail("ads: empty closed handler");
    handlers_.push_back(std::move(handler));
  }

  void closed() {
    onScreen_ = false;
    // A handler may add handlers or load again; the ones known at closing run.
    platform::callEach(handlers_);
  }

 private:
  platform::Shared<HouseAds::State> live(const char* call) {
    auto state = state_.lock();
    if (!state) {
      // The service's log ended with it.
      std::string line = platform::joined("ads: interstitial ", adUnitId_,
                                          " used after the ad service ended; ", call, " ignored");
      errorLine(line.c_str());
    }
    return state;
  }

  platform::Weak<HouseAds::State> state_;
  std::string adUnitId_;
  bool requested_ = false;
  bool onScreen_ = false;
  double requestedAt_ = 0;
  std::vector<platform::Callback<void()>> handlers_;
};

}  // namespace

HouseAds::HouseAds(platform::Callback<void(std::string)> log, HouseAdSettings settings)
    : state_(platform::makeShared<State>()) {
  for (float value : {settings.loadDelay, settings.frequencyCap, settings.firstAfter}) {
    if (!std::isfinite(value) || value < 0) {
      fail("house ads: times must be zero or more seconds");
    }
  }
  state_->log = std::move(log);
  state_->settings = settings;
}

HouseAds::~HouseAds() = default;

void HouseAds::initialize(const std::string& appId) {
  state_->appId = appId;
}

platform::Shared<Interstitial> HouseAds::createInterstitial(const std::string& adUnitId) {
  return platform::makeShared<HouseInterstitial>(state_, adUnitId);
}

void HouseAds::advance(float seconds) {
  if (std::isfinite(seconds) && seconds > 0) state_->clock += seconds;
}

bool HouseAds::covering() const {
  return state_->shown != nullptr;
}

const AdCard* HouseAds::shownCard() const {
  return state_->shown ? &state_->card : nullptr;
}

bool HouseAds::closeShown() {
  auto shown = std::move(state_->shown);
  state_->shown.reset();
  if (!shown) return false;
  shown->closed();
  return true;
}

int HouseAds::shownCount() const {
  return state_->shownCount;
}

}  // namespace hosts
