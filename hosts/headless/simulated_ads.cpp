// The simulated ad network's interstitials, their loading clock and the one shown at a time.
#include "hosts/headless/simulated_ads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hosts::headless {

using namespace platform;
namespace {

// Frame times arrive as floats; without some slack a one-second load could need a 61st frame.
constexpr double kTimeSlack = 1e-6;

// The simulated network has no creatives: every interstitial shows this card.
const AdCard kCard{"Advertisement", "An interstitial of the simulated ad network.", "Close"};

class SimulatedInterstitial;

}  // namespace

struct SimulatedAds::Network {
  std::function<void(std::string)> log;
  double loadDelay = 1.0;
  int shownCount = 0;
  // Interstitials of an earlier generation belong to an application that has since restarted.
  std::uint64_t generation = 0;
  std::string appId;
  std::vector<platform::Weak<SimulatedInterstitial>> interstitials;
  // Held while it covers, so it can still be closed when the game has let go of it.
  platform::Shared<SimulatedInterstitial> shown;

  void note(const std::string& line) const {
    if (log) log(line);
  }
};

namespace {

class SimulatedInterstitial final : public Interstitial,
                                    public platform::SharedFromThis<SimulatedInterstitial> {
 public:
  enum class State { Empty, Loading, Loaded, Shown };

  SimulatedInterstitial(platform::Weak<SimulatedAds::Network> network, std::uint64_t generation,
                        std::string adUnitId)
      : network_(std::move(network)), generation_(generation), adUnitId_(std::move(adUnitId)) {}

  void load(const AdRequest&) override {
    auto network = live("load");
    if (!network) return;
    // A load under way or finished stands; a real network ignores the repeat the same way.
    if (state_ == State::Loading || state_ == State::Loaded) return;
    if (state_ == State::Shown) {
      network->note("ads: interstitial " + adUnitId_ + " is on screen; load ignored");
      return;
    }
    remaining_ = network->loadDelay;
    state_ = remaining_ <= kTimeSlack ? State::Loaded : State::Loading;
  }

  bool isLoaded() const override { return state_ == State::Loaded && current(); }

  void show() override {
    auto network = live("show");
    if (!network) return;
    if (state_ != State::Loaded) {
      network->note("ads: interstitial " + adUnitId_ + " is not loaded; show ignored");
      return;
    }
    if (network->shown) {
      network->note("ads: another interstitial is on screen; show of " + adUnitId_ + " ignored");
      return;
    }
    state_ = State::Shown;
    network->shown = shared_from_this();
    ++network->shownCount;
  }

  void onClosed(platform::Callback<void()> handler) override {
    if (!handler) throw std::invalid_argument("ads: empty closed handler");
    closedHandlers_.push_back(std::move(handler));
  }

  void advance(double seconds) {
    if (state_ != State::Loading) return;
    remaining_ -= seconds;
    if (remaining_ <= kTimeSlack) state_ = State::Loaded;
  }

  void closed() {
    // Shown once, it must be loaded again before the next show, as on the real network.
    state_ = State::Empty;
    // A handler may register another handler or load again; run the ones known at closing.
    platform::callEach(closedHandlers_);
  }

 private:
  bool current() const {
    auto network = network_.lock();
    return network && network->generation == generation_;
  }

  platform::Shared<SimulatedAds::Network> live(const char* call) {
    auto network = network_.lock();
    if (!network) {
      // The service and its log are gone; the host's own error stream is all that is left.
      std::cerr << "ads: interstitial " << adUnitId_ << " used after the ad service ended; " << call
                << " ignored\n";
      return nullptr;
    }
    if (network->generation != generation_) {
      network->note(std::string("ads: interstitial ") + adUnitId_ +
                    " is from before the restart; " + call + " ignored");
      return nullptr;
    }
    return network;
  }

  platform::Weak<SimulatedAds::Network> network_;
  std::uint64_t generation_;
  std::string adUnitId_;
  State state_ = State::Empty;
  double remaining_ = 0;
  std::vector<platform::Callback<void()>> closedHandlers_;
};

}  // namespace

SimulatedAds::SimulatedAds(std::function<void(std::string)> log)
    : network_(platform::makeShared<Network>()) {
  network_->log = std::move(log);
}

SimulatedAds::~SimulatedAds() = default;

void SimulatedAds::initialize(const std::string& appId) {
  network_->appId = appId;
}

platform::Shared<Interstitial> SimulatedAds::createInterstitial(const std::string& adUnitId) {
  auto interstitial =
      platform::makeShared<SimulatedInterstitial>(network_, network_->generation, adUnitId);
  network_->interstitials.push_back(interstitial);
  return interstitial;
}

void SimulatedAds::advance(float seconds) {
  auto& all = network_->interstitials;
  std::erase_if(all, [](const auto& weak) { return weak.expired(); });
  // Copied because a finished load could, some day, make the game create another interstitial.
  auto live = all;
  for (auto& weak : live) {
    if (auto interstitial = weak.lock()) interstitial->advance(seconds);
  }
}

bool SimulatedAds::covering() const {
  return network_->shown != nullptr;
}

void SimulatedAds::setLoadDelay(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    throw std::invalid_argument("ads: load delay must be a time of zero or more seconds");
  }
  network_->loadDelay = seconds;
}

const AdCard* SimulatedAds::shownCard() const {
  return network_->shown ? &kCard : nullptr;
}

float SimulatedAds::loadDelay() const {
  return static_cast<float>(network_->loadDelay);
}

bool SimulatedAds::closeShown() {
  auto shown = std::move(network_->shown);
  network_->shown.reset();
  if (!shown) return false;
  shown->closed();
  return true;
}

int SimulatedAds::shownCount() const {
  return network_->shownCount;
}

void SimulatedAds::reset() {
  ++network_->generation;
  network_->interstitials.clear();
  network_->shown.reset();
}

const std::string& SimulatedAds::appId() const {
  return network_->appId;
}

}  // namespace hosts::headless
