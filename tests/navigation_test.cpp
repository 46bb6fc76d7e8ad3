// Navigation between screens: each button's target, colour, speed, resets and log line; the
// chapter markers and the chapter in use; the back keys of the level choice screens; and the
// next-level rule of both result screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "levels/advanced_levels.h"
#include "levels/classic_levels.h"
#include "screens/chapter_markers.h"
#include "screens/menu_navigation.h"
#include "screens/result_navigation.h"
#include "tests/engine_fixture.h"
#include "tests/game_state_names.h"

using testing_support::EngineTest;

using namespace testing_support::state;

namespace {

using Level = level_Progress::LevelProgressState;
using LevelX = levelProgressX::levelProgressXState;
using Questions = display_Result::Result_displayState;
using QuestionsX = resultDisplayX::Result_displayXState;
using Rights = statistics::statistics_setterState;
using RightsX = statisticsx::statistics_Setter_4xState;
using ArcadeRights = arcadestatistics::Arcaade_Statistics_SetterState;
using Touch = detect_touch::Touch_detectState;
using TouchX = detectTouchx::Touch_detectXState;
using ArcadeTouch = arcadedetecttouch::Arcade_Touch_DetectState;
using Classic = PatternGameNumberGenerator::ProgramState;
using Advanced = PatternNumberGenerator4x::ProgramxState;

// Every field a transition may reset, compared as a whole so a stray reset shows too.
struct Fields {
  int questionCount, correctAnswerCount;
  bool judjement, done;
  int questionCountX, correctAnswerCountX;
  bool judjementX, doneX;
  int arcadeCorrect;
  bool arcadeInput, arcadeJudjement, arcadeDone;
  float curenttime;
  int selectedLevel, selectedLevelX;
  int markers[4];

  bool operator==(const Fields&) const = default;
  friend void PrintTo(const Fields& f, std::ostream* os) {
    *os << "{classic " << f.questionCount << " " << f.correctAnswerCount << " " << f.judjement
        << f.done << ", advanced " << f.questionCountX << " " << f.correctAnswerCountX << " "
        << f.judjementX << f.doneX << ", arcade " << f.arcadeCorrect << " " << f.arcadeInput
        << f.arcadeJudjement << f.arcadeDone << " " << f.curenttime << ", levels "
        << f.selectedLevel << " " << f.selectedLevelX << ", markers " << f.markers[0]
        << f.markers[1] << f.markers[2] << f.markers[3] << "}";
  }
};

Fields fieldsNow() {
  return {Questions::questionCount,
          Rights::correctAnswerCount,
          Touch::judjement,
          Touch::done,
          QuestionsX::questionCount,
          RightsX::correctAnswerCount,
          TouchX::judjement,
          TouchX::done,
          ArcadeRights::correctAnswerCount,
          ArcadeTouch::input_enabled,
          ArcadeTouch::judjement,
          ArcadeTouch::done,
          ArcadeClock::curenttime,
          Level::selectedLevel,
          LevelX::selectedLevel,
          {Marker2::chapterNumber, Marker3::chapterNumber, Marker4::chapterNumber,
           Marker4x::chapterNumber4x}};
}

void setFields(const Fields& f) {
  Questions::questionCount = f.questionCount;
  Rights::correctAnswerCount = f.correctAnswerCount;
  Touch::judjement = f.judjement;
  Touch::done = f.done;
  QuestionsX::questionCount = f.questionCountX;
  RightsX::correctAnswerCount = f.correctAnswerCountX;
  TouchX::judjement = f.judjementX;
  TouchX::done = f.doneX;
  ArcadeRights::correctAnswerCount = f.arcadeCorrect;
  ArcadeTouch::input_enabled = f.arcadeInput;
  ArcadeTouch::judjement = f.arcadeJudjement;
  ArcadeTouch::done = f.arcadeDone;
  ArcadeClock::curenttime = f.curenttime;
  Level::selectedLevel = f.selectedLevel;
  LevelX::selectedLevel = f.selectedLevelX;
  setClassicMarkers(f.markers[0], f.markers[1], f.markers[2]);
  Marker4x::chapterNumber4x = f.markers[3];
}

// A state in the middle of play: every resettable field away from its reset value.
constexpr Fields kInPlay{4, 2,    false, true, 3,     1, false, true,
                         5, true, false, true, 12.5f, 7, 9,     {0, 0, 0, 0}};

// What the result screens' buttons reset: a level's counts, with its answer flags too, and a run.
void resetClassicCounts(Fields& f) {
  f.questionCount = 1;
  f.correctAnswerCount = 0;
}
void resetClassicLevel(Fields& f) {
  resetClassicCounts(f);
  f.judjement = true;
  f.done = false;
}
void resetAdvancedCounts(Fields& f) {
  f.questionCountX = 1;
  f.correctAnswerCountX = 0;
}
void resetAdvancedLevel(Fields& f) {
  resetAdvancedCounts(f);
  f.judjementX = true;
  f.doneX = false;
}
void resetArcadeRun(Fields& f) {
  f.arcadeCorrect = 0;
  f.arcadeInput = false;
  f.arcadeJudjement = true;
  f.arcadeDone = false;
  f.curenttime = 60;
}

class NavigationTest : public EngineTest {
 protected:
  void SetUp() override {
    auto& scenes = engine->scenes();
    scenes.add("Home", [](platform::Scene& scene) {
      button<toClassic>(scene, "Classic_btn", 0);
      button<home_to_Arcade1>(scene, "Arcade_btn", 1);
      button<home_to_Howtoplay>(scene, "HowToPlay_btn", 2);
    });
    scenes.add("Classic_screen", [](platform::Scene& scene) {
      button<home_to_chapter>(scene, "normal", 0);
      button<home_to_chapter2>(scene, "memorize", 1);
      button<home_to_chapter3>(scene, "reverse", 2);
      button<home_to_chapter4>(scene, "alfabeto", 3);
      button<home_to_chapter4X>(scene, "advanced", 4);
      scene.add("BackKey").add<chapter_to_Home>();
    });
    scenes.add("chapterScreen", classicLevelChoice<void>);
    scenes.add("chapterScreen2", classicLevelChoice<chapterNumber2::chapterNumberHolder2>);
    scenes.add("chapterScreen3", classicLevelChoice<chapterNumber3::chapterNumberHolder3>);
    scenes.add("chapterScreen4", classicLevelChoice<chapterNumber4::chapterNumberHolder4>);
    scenes.add("chapterScreen4x", advancedLevelChoice<void>);
    scenes.add("chapterScreen4x2", advancedLevelChoice<chapterNUmber4x2::chapterNumberHolder4x2>);
    scenes.add("Result", [](platform::Scene& scene) {
      button<retry>(scene, "Retry_btn", 0);
      button<nextLevel>(scene, "Next_btn", 1);
      button<reslut_TO_ChapterScreens>(scene, "Chapter_btn", 2);
      button<result_to_home>(scene, "Home_btn", 3);
    });
    scenes.add("Result4x", [](platform::Scene& scene) {
      button<retryX>(scene, "Retry_btn", 0);
      button<nextLevelX>(scene, "Next_btn", 1);
      button<Resultx_to_ChapterScreen>(scene, "Chapter_btn", 2);
      button<resultX_to_home>(scene, "Home_btn", 3);
    });
    scenes.add("ArcadeResult", [](platform::Scene& scene) {
      button<Arcaderetry>(scene, "Retry_btn", 0);
      button<Arcade_result_back_to_Home>(scene, "Home_btn", 1);
      button<Arcade_result_back_to_Score>(scene, "Difficulty_btn", 2);
    });
    for (const char* name :
         {"HOME", "How_to_Play", "Arcade_Lvl_Difficulty", "Arcade", "gameScreen", "gameScreenTest2",
          "gameScreenTest3", "gameScreenTest4", "gameScreen_4x"}) {
      scenes.add(name, [](platform::Scene&) {});
    }
  }

  // A button in slot `slot` of a column, so each tap hits one button.
  template <class Navigation>
  static platform::Object& button(platform::Scene& scene, const std::string& name, int slot) {
    auto& object = scene.add(name);
    object.makeButton({160, 40.0f + slot * 140, 400, 120}, name);
    object.add<Navigation>();
    return object;
  }

  // A level choice screen: the marker holder first, two level buttons, the back key.
  template <class Holder>
  static void classicLevelChoice(platform::Scene& scene) {
    if constexpr (!std::is_void_v<Holder>) scene.add("Marker").add<Holder>();
    for (int slot = 0; int level : {1, 19}) {
      button<chapter_to_game>(scene, "Level" + std::to_string(level) + "_btn", slot++)
          .add<question_sizeSetter>();
    }
    scene.add("BackKey").add<chapter_to_classic>();
  }

  template <class Holder>
  static void advancedLevelChoice(platform::Scene& scene) {
    if constexpr (!std::is_void_v<Holder>) scene.add("Marker").add<Holder>();
    button<chapter_to_gameX>(scene, "Level3_btn", 0).add<question_size_setterX>();
    scene.add("BackKey").add<chapter_to_Home>();
  }

  void load(const std::string& scene) {
    ASSERT_TRUE(engine->load(scene));
    frames(1);
    takeLog();
  }
  // Frames enough for the slowest fade to have replaced the screen.
  void settle() { frames(30); }
  void pressBack(int framesHeld = 1) {
    frames(framesHeld, testing_support::backKey());
    frames(1);
  }
};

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
      {"Home", "Classic_btn", {}, "Classic_screen", kBlack, 10, {}, nullptr},
      {"Home", "Arcade_btn", {}, "Arcade_Lvl_Difficulty", kBlack, 10, {}, nullptr},
      {"Home", "HowToPlay_btn", {}, "How_to_Play", kBlack, 10, {}, nullptr},
      {"Classic_screen",
       "normal",
       {},
       "chapterScreen",
       kBlack,
       10,
       "entering into normal chapter screen",
       nullptr},
      {"Classic_screen",
       "memorize",
       {},
       "chapterScreen2",
       kBlack,
       10,
       "entreeing into mermorise chapter screen",
       nullptr},
      {"Classic_screen",
       "reverse",
       {},
       "chapterScreen3",
       kBlack,
       10,
       "entering rev chapter screen",
       nullptr},
      {"Classic_screen",
       "alfabeto",
       {},
       "chapterScreen4",
       kBlack,
       10,
       "entering afla chapter",
       nullptr},
      {"Classic_screen",
       "advanced",
       {},
       "chapterScreen4x",
       kBlack,
       10,
       "entering adv chaptre scrren",
       nullptr},
      {"Result", "Retry_btn", {0, 3, 0, 0}, "gameScreenTest3", kBlack, 5, {}, resetClassicLevel},
      {"Result", "Chapter_btn", {0, 0, 4, 0}, "chapterScreen4", kBlack, 10, {}, resetClassicLevel},
      {"Result", "Chapter_btn", {}, "chapterScreen", kBlack, 10, {}, resetClassicLevel},
      // Home leaves the answer flags and the marker as they are.
      {"Result", "Home_btn", {2, 0, 0, 0}, "Home", kBlack, 10, {}, resetClassicCounts},
      {"Result4x", "Retry_btn", {0, 0, 0, 4}, "gameScreen_4x", kBlack, 5, {}, resetAdvancedLevel},
      // Always the first sub-chapter's screen, even while the second is in use.
      {"Result4x",
       "Chapter_btn",
       {0, 0, 0, 4},
       "chapterScreen4x",
       kBlack,
       10,
       {},
       resetAdvancedLevel},
      {"Result4x", "Home_btn", {}, "Home", kBlack, 10, {}, resetAdvancedCounts},
      {"ArcadeResult", "Retry_btn", {}, "Arcade", kGrey, 5, {}, resetArcadeRun},
      {"ArcadeResult", "Home_btn", {}, "HOME", kBlack, 10, {}, resetArcadeRun},
      {"ArcadeResult",
       "Difficulty_btn",
       {},
       "Arcade_Lvl_Difficulty",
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
      {"chapterScreen", {}, {}, "gameScreen", "entering into normal game screen"},
      {"chapterScreen3",
       {},
       {"chapter number 3 is having 3"},
       "gameScreenTest3",
       "entering into reverse game screen"},
      {"chapterScreen4",
       {},
       {"chapter number 4 is having 4"},
       "gameScreenTest4",
       "entering into alfa game screen"},
      // With chapter 3 left set, chapter 2 still comes first.
      {"chapterScreen2",
       {0, 3, 0},
       {"chapter number 2 is having 2"},
       "gameScreenTest2",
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
  load("chapterScreen3");
  load("chapterScreen2");
  ASSERT_EQ(Marker2::chapterNumber.get(), 2);
  ASSERT_EQ(Marker3::chapterNumber.get(), 3);

  // Held down across the fade and into the next screen, the key still counts as one press:
  // chapter 3's marker stays and the chapter choice screen does not lead on home.
  pressBack(40);
  EXPECT_EQ(engine->sceneName(), "Classic_screen");
  EXPECT_EQ(Marker2::chapterNumber.get(), 0);
  EXPECT_EQ(Marker3::chapterNumber.get(), 3);

  // A new press on the chapter choice screen leads home.
  pressBack();
  settle();
  EXPECT_EQ(engine->sceneName(), "Home");
}

TEST_F(NavigationTest, LeavingAndComingBackToChapterThreeClearsAndSetsItsMarker) {
  load("Classic_screen");
  click("reverse");
  settle();
  ASSERT_EQ(engine->sceneName(), "chapterScreen3");
  EXPECT_EQ(Marker3::chapterNumber.get(), 3);

  pressBack();
  settle();
  EXPECT_EQ(engine->sceneName(), "Classic_screen");
  EXPECT_EQ(Marker3::chapterNumber.get(), 0);
  takeLog();

  click("reverse");
  settle();
  EXPECT_EQ(engine->sceneName(), "chapterScreen3");
  EXPECT_EQ(Marker3::chapterNumber.get(), 3);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"entering rev chapter screen",
                                                 "chapter number 3 is having 3"}));
}

TEST_F(NavigationTest, SecondAdvancedSubChapterSetsItsMarkerSilently) {
  load("chapterScreen4x");
  EXPECT_EQ(Marker4x::chapterNumber4x.get(), 0);
  ASSERT_TRUE(engine->load("chapterScreen4x2"));
  EXPECT_EQ(Marker4x::chapterNumber4x.get(), 4);
  EXPECT_EQ(takeLog(), std::vector<std::string>{});

  click("Level3_btn");
  EXPECT_EQ(takeLog(), std::vector<std::string>{});
  settle();
  EXPECT_EQ(engine->sceneName(), "gameScreen_4x");
  EXPECT_EQ(LevelX::selectedLevel.get(), 3);
}

TEST_F(NavigationTest, NextLevelMovesOnOnlyFromAMedalledLevelBelowTwenty) {
  struct Case {
    const char* name;
    int level;
    std::array<int, 3> markers;  // 2, 3, 4
    std::vector<std::pair<std::string, int>> stored;
    const char* target;  // null: the button does nothing
  } cases[] = {
      {"level 19 with bronze", 19, {}, {{"mygame_level19", 1}}, "gameScreen"},
      {"level 1 with gold", 1, {}, {{"mygame_level1", 3}}, "gameScreen"},
      {"the last level", 20, {}, {{"mygame_level20", 3}}, nullptr},
      {"no level chosen", 0, {}, {{"mygame_level0", 3}}, nullptr},
      {"no medal stored", 5, {}, {}, nullptr},
      {"stored as none", 5, {}, {{"mygame_level5", 0}}, nullptr},
      // The key of the chapter in use decides, not chapter 1's.
      {"chapter 3 medal", 7, {0, 3, 0}, {{"mygame_level37", 2}}, "gameScreenTest3"},
      {"chapter 1 medal in chapter 3", 8, {0, 3, 0}, {{"mygame_level8", 2}}, nullptr},
  };
  // Each case has keys of its own: the store lasts the whole test.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::game_state::resetAll();
    load("Result");
    for (const auto& [key, value] : c.stored)
      store.set(key, value);
    Fields before = kInPlay;
    before.selectedLevel = c.level;
    std::copy(c.markers.begin(), c.markers.end(), before.markers);
    setFields(before);

    click("Next_btn");
    Fields expected = before;
    if (c.target) {
      resetClassicCounts(expected);
      expected.selectedLevel = c.level + 1;
    }
    EXPECT_EQ(fieldsNow(), expected);
    settle();
    EXPECT_EQ(engine->sceneName(), c.target ? c.target : "Result");
    EXPECT_EQ(takeLog(), std::vector<std::string>{});
  }
}

TEST_F(NavigationTest, NextLevelSetsUpTheQuestionsOfTheNewLevel) {
  load("Result");
  store.set("mygame_level19", 2);
  Level::selectedLevel = 19;
  Classic::fqs = 0;
  click("Next_btn");
  EXPECT_EQ(engine->fader().colour(), platform::kBlack);
  EXPECT_NEAR(engine->fader().opacity(), 5 * testing_support::kFrame, 1e-4);
  // Level 20 of chapter 1: nine dots in every question, five seconds each.
  EXPECT_EQ(Classic::fqs.get(), 9);
  EXPECT_EQ(Classic::tqs.get(), 9);
  EXPECT_FLOAT_EQ(ClassicClock::mainTimer, 5);

  load("Result4x");
  Marker4x::chapterNumber4x = 4;
  store.set("mygame_levelx24", 1);
  LevelX::selectedLevel = 4;
  Advanced::fqs = 0;
  click("Next_btn");
  settle();
  EXPECT_EQ(engine->sceneName(), "gameScreen_4x");
  EXPECT_EQ(LevelX::selectedLevel.get(), 5);
  EXPECT_GT(Advanced::fqs.get(), 0);
}

TEST_F(NavigationTest, AdvancedNextLevelReadsTheSubChapterInUse) {
  struct Case {
    const char* name;
    int marker4x;
    const char* key;
    bool movesOn;
  } cases[] = {
      {"second sub-chapter, its own medal", 4, "mygame_levelx23", true},
      {"second sub-chapter, only the first's medal", 4, "mygame_levelx3", false},
      {"first sub-chapter", 0, "mygame_levelx3", true},
      {"first sub-chapter, only the second's medal", 0, "mygame_levelx23", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::game_state::resetAll();
    load("Result4x");
    store.set("mygame_levelx3", 0);
    store.set("mygame_levelx23", 0);
    store.set(c.key, 2);
    Fields before = kInPlay;
    before.selectedLevelX = 3;
    before.markers[3] = c.marker4x;
    setFields(before);

    click("Next_btn");
    Fields expected = before;
    if (c.movesOn) {
      resetAdvancedCounts(expected);
      expected.selectedLevelX = 4;
    }
    EXPECT_EQ(fieldsNow(), expected);
    settle();
    EXPECT_EQ(engine->sceneName(), c.movesOn ? "gameScreen_4x" : "Result4x");
  }
}

TEST_F(NavigationTest, ANavigationComponentWithoutAButtonSaysSo) {
  engine->scenes().add("Broken",
                       [](platform::Scene& scene) { scene.add("Retry_btn").add<retry>(); });
  ASSERT_TRUE(engine->load("Broken"));
  EXPECT_EQ(takeLog(), std::vector<std::string>{"retry on \"Retry_btn\" needs a button on its "
                                                "object; it will not react to taps"});
}

}  // namespace
