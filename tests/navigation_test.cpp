// Navigation between screens: each button's target, colour, speed, resets and log line; the
// chapter markers and the chapter in use; and the back keys of the level choice screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "tests/navigation_fixture.h"

namespace scene = core::scene;

namespace {

using namespace testing_support::navigation;

TEST_F(NavigationTest, EachButtonLeadsToItsScreenWithItsResetsColourSpeedAndLog) {
  using platform::kBlack;
  using platform::kGrey;
  struct Case {
    const char* screen;
    const char* button;
    std::array<int, 4> markers;  // 2, 3, 4, 4x as set at the tap
    const char* target;
    platform::Color colour;
    float speed;
    std::optional<std::string> logLine;
    void (*reset)(Fields&);  // what the tap is to change in kInPlay
  } cases[] = {
      {scene::kHome, "Classic_btn", {}, scene::kChapterChoice, kBlack, 10, {}, nullptr},
      {scene::kHome, "Arcade_btn", {}, scene::kArcadeDifficulty, kBlack, 10, {}, nullptr},
      {scene::kHome, "HowToPlay_btn", {}, scene::kHowToPlay, kBlack, 10, {}, nullptr},
      {scene::kChapterChoice,
       "normal",
       {},
       scene::kLevelChoice,
       kBlack,
       10,
       "entering into normal chapter screen",
       nullptr},
      {scene::kChapterChoice,
       "memorize",
       {},
       scene::kLevelChoice2,
       kBlack,
       10,
       "entreeing into mermorise chapter screen",
       nullptr},
      {scene::kChapterChoice,
       "reverse",
       {},
       scene::kLevelChoice3,
       kBlack,
       10,
       "entering rev chapter screen",
       nullptr},
      {scene::kChapterChoice,
       "alfabeto",
       {},
       scene::kLevelChoice4,
       kBlack,
       10,
       "entering afla chapter",
       nullptr},
      {scene::kChapterChoice,
       "advanced",
       {},
       scene::kAdvancedLevelChoice,
       kBlack,
       10,
       "entering adv chaptre scrren",
       nullptr},
      {scene::kResult,
       "Retry_btn",
       {0, 3, 0, 0},
       scene::kQuestion3,
       kBlack,
       5,
       {},
       resetClassicLevel},
      {scene::kResult,
       "Chapter_btn",
       {0, 0, 4, 0},
       scene::kLevelChoice4,
       kBlack,
       10,
       {},
       resetClassicLevel},
      {scene::kResult, "Chapter_btn", {}, scene::kLevelChoice, kBlack, 10, {}, resetClassicLevel},
      // Home leaves the answer flags and the marker as they are.
      {scene::kResult, "Home_btn", {2, 0, 0, 0}, scene::kHome, kBlack, 10, {}, resetClassicCounts},
      {scene::kAdvancedResult,
       "Retry_btn",
       {0, 0, 0, 4},
       scene::kAdvancedQuestion,
       kBlack,
       5,
       {},
       resetAdvancedLevel},
      // Always the first sub-chapter's screen, even while the second is in use.
      {scene::kAdvancedResult,
       "Chapter_btn",
       {0, 0, 0, 4},
       scene::kAdvancedLevelChoice,
       kBlack,
       10,
       {},
       resetAdvancedLevel},
      {scene::kAdvancedResult, "Home_btn", {}, scene::kHome, kBlack, 10, {}, resetAdvancedCounts},
      {scene::kArcadeResult, "Retry_btn", {}, scene::kArcadeQuestion, kGrey, 5, {}, resetArcadeRun},
      {scene::kArcadeResult,
       "Home_btn",
       {},
       scene::kHomeFromArcade,
       kBlack,
       10,
       {},
       resetArcadeRun},
      {scene::kArcadeResult,
       "Difficulty_btn",
       {},
       scene::kArcadeDifficulty,
       kBlack,
       10,
       {},
       resetArcadeRun},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.button);
    load(c.screen);
    Fields before = kInPlay;
    std::copy(c.markers.begin(), c.markers.end(), before.markers);
    setFields(before);
    Fields expected = before;
    if (c.reset) c.reset(expected);

    click(c.button);
    EXPECT_EQ(fieldsNow(), expected);
    EXPECT_EQ(takeLog(),
              c.logLine ? std::vector<std::string>{*c.logLine} : std::vector<std::string>{});
    EXPECT_EQ(engine->fader().colour(), c.colour);
    // The tap's own frame already advanced the overlay by one frame at the request's speed.
    EXPECT_NEAR(engine->fader().opacity(), c.speed * testing_support::kFrame, 1e-4);
    settle();
    EXPECT_EQ(engine->sceneName(), c.target);
  }
}

TEST_F(NavigationTest, LevelButtonStartsTheQuestionScreenOfTheChapterInUse) {
  struct Case {
    const char* levelChoice;
    std::array<int, 3> markersBefore;  // 2, 3, 4 before the screen comes up
    std::vector<std::string> arrivalLog;
    const char* questionScreen;
    const char* startLog;
  } cases[] = {
      {scene::kLevelChoice, {}, {}, scene::kQuestion, "entering into normal game screen"},
      {scene::kLevelChoice3,
       {},
       {"chapter number 3 is having 3"},
       scene::kQuestion3,
       "entering into reverse game screen"},
      {scene::kLevelChoice4,
       {},
       {"chapter number 4 is having 4"},
       scene::kQuestion4,
       "entering into alfa game screen"},
      // With chapter 3 left set, chapter 2 still comes first.
      {scene::kLevelChoice2,
       {0, 3, 0},
       {"chapter number 2 is having 2"},
       scene::kQuestion2,
       "entering into memo gamescreen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelChoice);
    setClassicMarkers(c.markersBefore[0], c.markersBefore[1], c.markersBefore[2]);
    ASSERT_TRUE(engine->load(c.levelChoice));
    EXPECT_EQ(takeLog(), c.arrivalLog);
    click("Level1_btn");
    EXPECT_EQ(takeLog(), std::vector<std::string>{c.startLog});
    EXPECT_NEAR(engine->fader().opacity(), 5 * testing_support::kFrame, 1e-4);
    settle();
    EXPECT_EQ(engine->sceneName(), c.questionScreen);
    EXPECT_EQ(Level::selectedLevel.get(), 1);
  }
}

TEST_F(NavigationTest, BackKeyOnALevelChoiceScreenClearsOnlyTheMarkerInUseOnce) {
  // Chapter 3 was left with its marker set; the player is now in chapter 2.
  load(scene::kLevelChoice3);
  load(scene::kLevelChoice2);
  ASSERT_EQ(Marker2::chapterNumber.get(), 2);
  ASSERT_EQ(Marker3::chapterNumber.get(), 3);

  // Held down across the fade and into the next screen, the key still counts as one press:
  // chapter 3's marker stays and the chapter choice screen does not lead on home.
  pressBack(40);
  EXPECT_EQ(engine->sceneName(), scene::kChapterChoice);
  EXPECT_EQ(Marker2::chapterNumber.get(), 0);
  EXPECT_EQ(Marker3::chapterNumber.get(), 3);

  // A new press on the chapter choice screen leads home.
  pressBack();
  settle();
  EXPECT_EQ(engine->sceneName(), scene::kHome);
}

// A back key while the level choice screen fades in is dropped with its fade: the chapter stays
// in use, so its level buttons still play that chapter.
TEST_F(NavigationTest, BackKeyWhileALevelChoiceFadesInKeepsItsChapter) {
  load(scene::kChapterChoice);
  click("alfabeto");
  for (int i = 0; i < 30 && engine->sceneName() != scene::kLevelChoice4; ++i)
    frames(1);
  ASSERT_EQ(engine->sceneName(), scene::kLevelChoice4);
  ASSERT_EQ(engine->fader().phase(), platform::Fader::Phase::In);

  pressBack();
  EXPECT_EQ(Marker4::chapterNumber.get(), 4);
  settle();
  EXPECT_EQ(engine->sceneName(), scene::kLevelChoice4);
  click("Level1_btn");
  settle();
  EXPECT_EQ(engine->sceneName(), scene::kQuestion4);
}

TEST_F(NavigationTest, LeavingAndComingBackToChapterThreeClearsAndSetsItsMarker) {
  load(scene::kChapterChoice);
  click("reverse");
  settle();
  ASSERT_EQ(engine->sceneName(), scene::kLevelChoice3);
  EXPECT_EQ(Marker3::chapterNumber.get(), 3);

  pressBack();
  settle();
  EXPECT_EQ(engine->sceneName(), scene::kChapterChoice);
  EXPECT_EQ(Marker3::chapterNumber.get(), 0);
  takeLog();

  click("reverse");
  settle();
  EXPECT_EQ(engine->sceneName(), scene::kLevelChoice3);
  EXPECT_EQ(Marker3::chapterNumber.get(), 3);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"entering rev chapter screen",
                                                 "chapter number 3 is having 3"}));
}

TEST_F(NavigationTest, SecondAdvancedSubChapterSetsItsMarkerSilently) {
  load(scene::kAdvancedLevelChoice);
  EXPECT_EQ(Marker4x::chapterNumber4x.get(), 0);
  ASSERT_TRUE(engine->load(scene::kAdvancedLevelChoice2));
  EXPECT_EQ(Marker4x::chapterNumber4x.get(), 4);
  EXPECT_EQ(takeLog(), std::vector<std::string>{});

  click("Level3_btn");
  EXPECT_EQ(takeLog(), std::vector<std::string>{});
  settle();
  EXPECT_EQ(engine->sceneName(), scene::kAdvancedQuestion);
  EXPECT_EQ(LevelX::selectedLevel.get(), 3);
}

TEST_F(NavigationTest, ANavigationComponentWithoutAButtonSaysSo) {
  engine->scenes().add("Broken",
                       [](platform::Scene& scene) { scene.add("Retry_btn").add<retry>(); });
  ASSERT_TRUE(engine->load("Broken"));
  EXPECT_EQ(takeLog(), std::vector<std::string>{"retry on \"Retry_btn\" needs a button on its "
                                                "object; it will not react to taps"});
}

}  // namespace
