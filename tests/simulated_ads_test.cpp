// The simulated ad network of the headless host and the runner: load delays counted in game time,
// closing, a restart, and an interstitial kept past the service.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hosts/headless/simulated_ads.h"
#include "platform/ads.h"
#include "platform/shared.h"

namespace {

// Drives the simulated ad service by hand, with no real clock: tests load interstitials, advance
// game time in frames of a sixtieth of a second, then show and close them. They check the covering
// state, the count of ads shown and the logged lines, including for interstitials kept past a
// reset or past the service itself.
class SimulatedAdsTest : public testing::Test {
 protected:
  // Declared before the service so that it is destroyed after it, as the service's log callback
  // writes here.
  std::vector<std::string> lines;
  hosts::headless::SimulatedAds ads{[this](std::string line) { lines.push_back(std::move(line)); }};

  void advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i)
      ads.advance(1.0f / 60);
  }
};

TEST_F(SimulatedAdsTest, LoadTakesTheDelayAtItsStart) {
  auto first = ads.createInterstitial("first");
  first->load({});
  // Changed after the first load began, so that one still takes its 60 frames, while the second
  // needs 2 seconds: 59 + 1 + 60 = 120 frames.
  ads.setLoadDelay(2);
  auto second = ads.createInterstitial("second");
  second->load({});
  advanceFrames(59);
  EXPECT_FALSE(first->isLoaded());
  advanceFrames(1);
  EXPECT_TRUE(first->isLoaded());
  EXPECT_FALSE(second->isLoaded());
  advanceFrames(60);
  EXPECT_TRUE(second->isLoaded());

  ads.setLoadDelay(0);
  auto instant = ads.createInterstitial("instant");
  // With no delay the load completes inside the call, without a frame being advanced.
  instant->load({});
  EXPECT_TRUE(instant->isLoaded());
}

TEST_F(SimulatedAdsTest, ClosingUncoversBeforeTheHandlersRun) {
  auto interstitial = ads.createInterstitial("unit");
  // Starts true so that the check below fails unless the handler really ran and saw the screen
  // uncovered.
  bool coveredInHandler = true;
  int closings = 0;
  interstitial->onClosed([&] {
    coveredInHandler = ads.covering();
    ++closings;
  });
  interstitial->show();
  EXPECT_FALSE(ads.covering());
  EXPECT_EQ(ads.shownCount(), 0);
  EXPECT_EQ(lines, std::vector<std::string>{"ads: interstitial unit is not loaded; show ignored"});

  interstitial->load({});
  advanceFrames(60);
  interstitial->show();
  EXPECT_TRUE(ads.covering());
  // Showing uses up the load, so another show would need a new one.
  EXPECT_FALSE(interstitial->isLoaded());
  EXPECT_EQ(ads.shownCount(), 1);
  EXPECT_TRUE(ads.closeShown());
  EXPECT_FALSE(coveredInHandler);
  EXPECT_EQ(closings, 1);
  // With nothing left on screen, closing reports false and does not call the handler again.
  EXPECT_FALSE(ads.closeShown());
  EXPECT_EQ(closings, 1);
}

TEST_F(SimulatedAdsTest, ResetForgetsInterstitialsButKeepsDelayAndCount) {
  ads.setLoadDelay(0.5f);
  auto shown = ads.createInterstitial("shown");
  auto loading = ads.createInterstitial("loading");
  shown->load({});
  loading->load({});
  // Half a second is 30 frames, so both are loaded here.
  advanceFrames(30);
  shown->show();
  loading->load({});

  ads.reset();
  EXPECT_FALSE(ads.covering());
  EXPECT_EQ(ads.shownCount(), 1);
  EXPECT_FALSE(loading->isLoaded());
  shown->show();
  EXPECT_FALSE(ads.covering());
  EXPECT_EQ(lines.back(), "ads: interstitial shown is from before the restart; show ignored");

  auto fresh = ads.createInterstitial("fresh");
  fresh->load({});
  // The delay is not set again after the reset: loading on frame 30 proves the half second was
  // kept.
  advanceFrames(29);
  EXPECT_FALSE(fresh->isLoaded());
  advanceFrames(1);
  EXPECT_TRUE(fresh->isLoaded());
}

TEST(SimulatedAds, InterstitialOutlivesTheService) {
  platform::Shared<platform::Interstitial> kept;
  {
    hosts::headless::SimulatedAds ads;
    ads.setLoadDelay(0);
    kept = ads.createInterstitial("kept");
    kept->load({});
    kept->show();
    EXPECT_TRUE(ads.covering());
  }
  EXPECT_FALSE(kept->isLoaded());
  // Capturing starts just before the call, so only this message is compared.
  testing::internal::CaptureStderr();
  kept->show();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ads: interstitial kept used after the ad service ended; show ignored\n");
}

}  // namespace
