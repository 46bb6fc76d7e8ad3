// The display shell: the camera fit on every screen shape, the level labels, the sound switch
// and the music kept across screens, the rating link and the quit button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "screens/app_buttons.h"
#include "screens/camera_fit.h"
#include "screens/level_labels.h"
#include "screens/menu_navigation.h"
#include "screens/settings.h"
#include "screens/sound.h"
#include "tests/engine_fixture.h"

namespace scene = core::scene;

using testing_support::EngineTest;
using testing_support::Probe;

namespace {

// Checks the small components that frame and dress a screen by running them in a headless engine
// and reading back what the player or the device would get. A test loads a registered scene, sends
// taps or the back key through whole frames, and compares widgets, log lines or recorded device
// calls. Registration has to come before the load, and a rebuilt engine needs its scenes
// registered again. The mute state, the level numbers and the kept music live outside any one
// scene, so they carry over between screens.
void expectViewport(const platform::Rect& actual, const platform::Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6);
  EXPECT_NEAR(actual.y, expected.y, 1e-6);
  EXPECT_NEAR(actual.w, expected.w, 1e-6);
  EXPECT_NEAR(actual.h, expected.h, 1e-6);
}

// A device whose screen can be any size, a minimised window's 0 included.
class AnySizeDevice final : public platform::Device {
 public:
  platform::ScreenSize size;
  void vibrate() override {}
  void mute(bool) override {}
  void openLink(const std::string&) override {}
  void quit() override {}
  platform::ScreenSize screenSize() const override { return size; }
  platform::NumberFormat numberFormat() const override { return {}; }
};

class CameraFitTest : public EngineTest {
 protected:
  // A viewport the screen's author left, to see whether the fit kept it.
  static constexpr platform::Rect kAuthored{0.1f, 0.2f, 0.3f, 0.4f};

  void SetUp() override {
    engine->scenes().add(scene::kHome, [](platform::Scene& scene) {
      auto& object = scene.add("MainCamera");
      // The odd viewport is in place before the fit component is added, so a result equal to
      // kAuthored shows that the fit left it alone.
      object.add<platform::Camera>().viewport = kAuthored;
      object.add<camera>();
    });
  }
  // Looks the camera up on every call, because each load builds a new one and a reference from the
  // previous screen would dangle.
  const platform::Rect& viewport() const { return engine->mainCamera()->viewport; }
};

TEST_F(CameraFitTest, KeepsTheNineBySixteenShapeCentredOnAnyScreen) {
  // The visible share is the ratio of the two aspects, and the rest is split evenly. For 900x2000
  // the aspect is 0.45 against 0.5625, so the height shrinks to 0.45 / 0.5625 = 0.8 with 0.1 above
  // and below. For 2048x1536 the width shrinks to 0.5625 / 1.3333 = 27/64, leaving 37/128 on each
  // side.
  struct Case {
    const char* shape;
    int width, height;
    platform::Rect expected;
  } cases[] = {
      {"9:16", 1080, 1920, {0, 0, 1, 1}},
      {"9:20", 900, 2000, {0, 0.1f, 1, 0.8f}},
      {"3:4", 1536, 2048, {0.125f, 0, 0.75f, 1}},
      {"4:3", 2048, 1536, {37.0f / 128, 0, 27.0f / 64, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    device.setScreen(c.width, c.height);
    ASSERT_TRUE(engine->load(scene::kHome));
    expectViewport(viewport(), c.expected);
  }

  // Fitted once per screen: turning the phone shows from the next screen on.
  device.setScreen(1080, 1920);
  // A refit in these frames would give the full {0, 0, 1, 1} of a 9:16 screen, so finding the old
  // 4:3 viewport proves that none took place.
  frames(3);
  expectViewport(viewport(), cases[3].expected);
}

TEST_F(CameraFitTest, ScreenWithoutAreaKeepsTheViewportAndSaysSo) {
  AnySizeDevice minimised;
  // The fixture's engine is bound to the fixture's device, so a second engine is built around this
  // one. It starts with no scenes, hence the direct call of SetUp.
  engine = std::make_unique<platform::Engine>(platform::Services{store, minimised, ads, log});
  SetUp();
  // One zero at a time, so that both the height and the width are tried as the missing side.
  for (platform::ScreenSize size : {platform::ScreenSize{1080, 0}, platform::ScreenSize{0, 1920}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    minimised.size = size;
    ASSERT_TRUE(engine->load(scene::kHome));
    expectViewport(viewport(), kAuthored);
    std::vector<std::string> lines = takeLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("viewport stays"), std::string::npos) << lines[0];
  }
  // The engine goes before the device it was given.
  engine.reset();
}

class LevelLabelTest : public EngineTest {};

TEST_F(LevelLabelTest, LabelsFollowTheirOwnSelectedLevel) {
  engine->scenes().add(scene::kQuestion, [](platform::Scene& scene) {
    auto& classic = scene.add("LevelNumber");
    classic.makeLabel({0, 0, 200, 80}, "?");
    classic.add<display_level_number>();
    auto& advanced = scene.add("LevelNumberX");
    advanced.makeLabel({0, 100, 200, 80}, "?");
    advanced.add<Display_level_numberX>();
  });
  ASSERT_TRUE(engine->load(scene::kQuestion));
  auto text = [&](const char* name) { return engine->find(name)->label()->text(); };
  frames(1);
  EXPECT_EQ(text("LevelNumber"), "0");
  EXPECT_EQ(text("LevelNumberX"), "0");

  // Two different numbers, so a label that reads the other one's level shows up; while both are 0
  // a mix-up would go unseen.
  level_Progress::LevelProgressState::selectedLevel = 7;
  levelProgressX::levelProgressXState::selectedLevel = 12;
  frames(1);
  EXPECT_EQ(text("LevelNumber"), "7");
  EXPECT_EQ(text("LevelNumberX"), "12");
}

class SoundTest : public EngineTest {
 protected:
  int musicStarts = 0;

  void SetUp() override {
    // "Home" has the music object before the switch; "Classic_screen" the other way round, so
    // its switch is created while the screen's copy of the music still stands.
    engine->scenes().add(scene::kHome, [this](platform::Scene& scene) {
      addMusic(scene);
      addSwitch(scene);
      auto& next = scene.add("Classic_btn");
      next.makeButton({160, 600, 400, 120});
      next.add<toClassic>();
    });
    engine->scenes().add(scene::kChapterChoice, [this](platform::Scene& scene) {
      addSwitch(scene);
      addMusic(scene);
      scene.add("BackKey").add<chapter_to_Home>();
    });
  }

  void addMusic(platform::Scene& scene) {
    auto& music = scene.add("AudioManager");
    music.add<platform::AudioSource>();
    // Added before the probe, so a later copy has destroyed its object before the probe's turn
    // comes, and its start step is not counted.
    music.add<BGSoundScript>();
    music.add<Probe>().start = [this](Probe&) { ++musicStarts; };
  }
  static void addSwitch(platform::Scene& scene) {
    auto& sound = scene.add("Sound_toggle");
    sound.makeSwitch({260, 300, 200, 90});
    sound.add<FindAudioSource>();
  }

  bool switchOn() const { return engine->find("Sound_toggle")->toggle()->value(); }
  // Goes through the instance rather than a name, so it reaches the surviving source whichever
  // screen is up. A screen with music must have been loaded first.
  platform::AudioSource& keptMusic() const {
    return *BGSoundScript::Instance()->object().get<platform::AudioSource>();
  }
  int musicObjects() const {
    return static_cast<int>(
        std::count_if(engine->objects().begin(), engine->objects().end(),
                      [](const auto& o) { return o->name() == "AudioManager"; }));
  }
  // The key is down for a single frame, then 30 frames, half a second of game time, let the fade
  // finish. A failed ASSERT here leaves only this helper; the calling test runs on.
  void backHome() {
    platform::InputFrame back;
    back.back = true;
    frames(1, back);
    frames(30);
    ASSERT_EQ(engine->sceneName(), scene::kHome);
  }
  void toClassicScreen() {
    click("Classic_btn");
    frames(30);
    ASSERT_EQ(engine->sceneName(), scene::kChapterChoice);
  }
};

TEST_F(SoundTest, MutingCarriesToTheNextScreenAndUnmutingThereRestoresTheMusic) {
  ASSERT_TRUE(engine->load(scene::kHome));
  EXPECT_FALSE(switchOn());
  click("Sound_toggle");
  EXPECT_TRUE(FindAudioSource::muted);
  EXPECT_TRUE(keptMusic().muted());
  device.takeCalls();

  toClassicScreen();
  EXPECT_TRUE(switchOn());
  EXPECT_TRUE(keptMusic().muted());
  std::vector<std::string> calls = device.takeCalls();
  // all_of holds for an empty list, so without this line a screen that told the device nothing at
  // all would pass.
  EXPECT_FALSE(calls.empty());
  EXPECT_TRUE(std::all_of(calls.begin(), calls.end(), [](auto& c) { return c == "mute true"; }))
      << "the music was unmuted on the way";

  click("Sound_toggle");
  EXPECT_FALSE(FindAudioSource::muted);
  EXPECT_FALSE(keptMusic().muted());
  EXPECT_EQ(device.takeCalls(), std::vector<std::string>{"mute false"});
}

TEST_F(SoundTest, TheFirstMusicObjectIsKeptAndEveryLaterCopyGoesAtOnce) {
  ASSERT_TRUE(engine->load(scene::kHome));
  // The shared handle keeps the component alive, so the later comparisons cannot be fooled by a
  // new one at a reused address.
  platform::Shared<BGSoundScript> kept = BGSoundScript::Instance();
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->object().kept());

  toClassicScreen();
  EXPECT_EQ(BGSoundScript::Instance(), kept);
  EXPECT_EQ(musicObjects(), 1);
  EXPECT_EQ(engine->find("AudioManager"), &kept->object());
  // The copy never started: the music that plays is the first one, not restarted.
  EXPECT_EQ(musicStarts, 1);

  backHome();
  EXPECT_EQ(BGSoundScript::Instance(), kept);
  EXPECT_EQ(musicObjects(), 1);
  EXPECT_EQ(musicStarts, 1);

  // On a screen whose switch comes before its copy of the music, the switch mutes the kept one.
  toClassicScreen();
  click("Sound_toggle");
  EXPECT_TRUE(kept->object().get<platform::AudioSource>()->muted());
}

TEST_F(SoundTest, ARestartComesUpWithTheSoundOn) {
  ASSERT_TRUE(engine->load(scene::kHome));
  click("Sound_toggle");
  ASSERT_TRUE(FindAudioSource::muted);

  // A new process: the game state at its start values and a fresh engine.
  engine.reset();
  platform::game_state::resetAll();
  // The store is the same one as before, so a mute written there could come back here; the switch
  // being off shows that it does not.
  engine = std::make_unique<platform::Engine>(platform::Services{store, device, ads, log});
  SetUp();
  device.takeCalls();
  ASSERT_TRUE(engine->load(scene::kHome));
  EXPECT_FALSE(switchOn());
  EXPECT_FALSE(keptMusic().muted());
  EXPECT_EQ(device.takeCalls(), std::vector<std::string>{"mute false"});
}

class AppButtonsTest : public EngineTest {};

TEST_F(AppButtonsTest, RatingOpensTheStoreListingAndQuitEndsAtOnce) {
  engine->scenes().add(scene::kHome, [](platform::Scene& scene) {
    auto& rate = scene.add("Rate_btn");
    rate.makeButton({160, 200, 400, 120});
    rate.add<ratingPrompt>();
    auto& exit = scene.add("Exit_btn");
    exit.makeButton({160, 400, 400, 120});
    exit.add<Exit_Btn>();
  });
  ASSERT_TRUE(engine->load(scene::kHome));
  click("Rate_btn");
  EXPECT_EQ(device.takeCalls(),
            std::vector<std::string>{
                "open \"market://details?id=" + std::string(settings::kStorePackageId) + "\""});
  click("Exit_btn");
  EXPECT_EQ(device.takeCalls(), std::vector<std::string>{"quit"});
  EXPECT_TRUE(device.quitRequested());
  // An idle fader shows that the quit did not start a fade first.
  EXPECT_TRUE(engine->fader().idle());
}

}  // namespace
