// Interstitials: the one-shot ad at the game over, and the shared holder whose ad the result
// screens show a second after they come up, reloaded after every close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "platform/shared.h"
#include "play/game_script.h"
#include "screens/advertising.h"
#include "screens/settings.h"
#include "tests/engine_fixture.h"

namespace scene = core::scene;

using testing_support::EngineTest;

namespace {

bool logged(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class AdScriptTest : public EngineTest {
 protected:
  void SetUp() override {
    // The arcade question screen carries no game over; its result screen raises it at creation.
    engine->scenes().add(scene::kArcadeQuestion,
                         [](platform::Scene& scene) { scene.add("Ads").add<AdScript>(); });
    engine->scenes().add(scene::kArcadeResult, [](platform::Scene& scene) {
      scene.add("GameOver").add<GameScript>();
      scene.add("Ads").add<AdScript>();
    });
  }
};

TEST_F(AdScriptTest, ShowsOnceWhenLoadedBeforeTheGameOver) {
  ASSERT_TRUE(engine->load(scene::kArcadeQuestion));
  std::vector<std::string> lines = takeLog();
  EXPECT_TRUE(logged(lines, "AD requested XXX"));
  EXPECT_EQ(ads.appId(), settings::kAdAppId);
  frames(90);
  EXPECT_EQ(ads.shownCount(), 0) << "no game over yet";

  GameScriptState::isGameOver = true;
  frames(1);
  EXPECT_EQ(ads.shownCount(), 1);
  EXPECT_TRUE(ads.covering());
  EXPECT_TRUE(logged(takeLog(), "SHOW AD XXX"));

  ads.closeShown();
  frames(120);
  EXPECT_EQ(ads.shownCount(), 1);
  EXPECT_FALSE(logged(takeLog(), "SHOW AD XXX"));
}

TEST_F(AdScriptTest, NeverShowsWhenStillLoadingAtTheGameOver) {
  ASSERT_TRUE(engine->load(scene::kArcadeResult));
  frames(180);
  EXPECT_EQ(ads.shownCount(), 0);
  EXPECT_FALSE(logged(takeLog(), "SHOW AD XXX"));

  // A new screen with an AdScript makes its own attempt, and with no loading time it shows.
  ads.setLoadDelay(0);
  ASSERT_TRUE(engine->load(scene::kArcadeResult));
  frames(1);
  EXPECT_EQ(ads.shownCount(), 1);
}

class AdmobTest : public EngineTest {
 protected:
  void SetUp() override {
    engine->scenes().add(scene::kHome,
                         [](platform::Scene& scene) { scene.add("AdHolder").add<Admob>(); });
    engine->scenes().add(scene::kResult,
                         [](platform::Scene& scene) { scene.add("Ad").add<showAd>(); });
    engine->scenes().add(scene::kAdvancedResult,
                         [](platform::Scene& scene) { scene.add("Ad").add<displayAd>(); });
    engine->scenes().add("Elsewhere", [](platform::Scene&) {});
  }

  // Home's holder, with its first interstitial loaded.
  platform::Shared<Admob> holderLoaded() {
    EXPECT_TRUE(engine->load(scene::kHome));
    platform::Shared<Admob> holder = engine->find("AdHolder")->share<Admob>();
    EXPECT_EQ(Admob::C1.get(), holder);
    frames(70);
    return holder;
  }
};

TEST_F(AdmobTest, ResultScreensShowTheHeldAdOneSecondAfterTheyStart) {
  for (const char* screen : {scene::kResult, scene::kAdvancedResult}) {
    SCOPED_TRACE(screen);
    platform::game_state::resetAll();
    platform::Weak<Admob> holder = holderLoaded();
    // Home, and the holder's object with it, is gone; the holder lives on in C1.
    int shownBefore = ads.shownCount();
    ASSERT_TRUE(engine->load(screen));
    takeLog();
    frames(55);
    EXPECT_EQ(ads.shownCount(), shownBefore) << "shown too early";
    EXPECT_FALSE(logged(takeLog(), "ad displaed"));
    frames(10);
    EXPECT_EQ(ads.shownCount(), shownBefore + 1);
    EXPECT_TRUE(ads.covering());
    // Only showAd says so.
    EXPECT_EQ(logged(takeLog(), "ad displaed"), std::string(screen) == scene::kResult);
    EXPECT_FALSE(holder.expired());
    ads.closeShown();
  }
}

TEST_F(AdmobTest, LeavingWithinTheSecondShowsNothing) {
  holderLoaded();
  ASSERT_TRUE(engine->load(scene::kResult));
  frames(30);
  ASSERT_TRUE(engine->load("Elsewhere"));
  frames(120);
  EXPECT_EQ(ads.shownCount(), 0);
  EXPECT_FALSE(logged(takeLog(), "ad displaed"));
}

TEST_F(AdmobTest, AfterACloseTheNextResultScreenShowsAFreshAdOnceLoaded) {
  platform::Shared<Admob> holder = holderLoaded();
  ASSERT_TRUE(engine->load(scene::kAdvancedResult));
  frames(65);
  ASSERT_EQ(ads.shownCount(), 1);
  platform::Shared<platform::Interstitial> shown = holder->interstitial;

  // Closed while the next load takes longer than the next screen waits: nothing to show there.
  ads.setLoadDelay(3);
  ads.closeShown();
  EXPECT_NE(holder->interstitial, shown) << "no new request after the close";
  ASSERT_TRUE(engine->load(scene::kAdvancedResult));
  frames(65);
  EXPECT_EQ(ads.shownCount(), 1);

  // Loaded by the time of the screen after: that one shows it.
  frames(180);
  ASSERT_TRUE(engine->load(scene::kResult));
  frames(65);
  EXPECT_EQ(ads.shownCount(), 2);
}

TEST_F(AdmobTest, ANewerHolderTakesOverAndTheOldOnesCloseIsHarmless) {
  platform::Weak<Admob> first = holderLoaded();
  ASSERT_TRUE(engine->load(scene::kResult));
  frames(65);
  ASSERT_TRUE(ads.covering());

  // Home comes again while the first holder's ad is on screen: its new holder replaces the first,
  // which goes, and the close of the first one's ad must not reach it.
  ASSERT_TRUE(engine->load(scene::kHome));
  platform::Shared<Admob> second = Admob::C1.get();
  EXPECT_NE(second.get(), nullptr);
  EXPECT_TRUE(first.expired());
  ads.closeShown();

  frames(70);
  ASSERT_TRUE(engine->load(scene::kResult));
  frames(65);
  EXPECT_EQ(ads.shownCount(), 2);
  EXPECT_EQ(Admob::C1.get(), second);
}

TEST_F(AdmobTest, NoHolderMeansNothingShown) {
  ASSERT_TRUE(engine->load(scene::kResult));
  frames(65);
  EXPECT_EQ(ads.shownCount(), 0);
  EXPECT_TRUE(logged(takeLog(), "ad displaed"));
}

}  // namespace
