// The navigation tests' screens, a small screen per menu with its buttons in a column, and every
// field a transition may reset, read and set as one value.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>

#include "core/rules.h"
#include "core/scene_names.h"
#include "levels/advanced_levels.h"
#include "levels/classic_levels.h"
#include "screens/chapter_markers.h"
#include "screens/menu_navigation.h"
#include "screens/result_navigation.h"
#include "tests/engine_fixture.h"
#include "tests/game_state_names.h"

namespace testing_support::navigation {

namespace scene = core::scene;

using namespace testing_support::state;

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
  // The members stand in groups: classic, advanced, arcade, selected levels, markers. fieldsNow()
  // and kInPlay fill them by position, so a new member has to go into both at the same place, and
  // into setFields() and PrintTo() as well.
  int questionCount, correctAnswerCount;
  bool judjement, done;
  int questionCountX, correctAnswerCountX;
  bool judjementX, doneX;
  int arcadeCorrect;
  bool arcadeInput, arcadeJudjement, arcadeDone;
  float curenttime;
  int selectedLevel, selectedLevelX;
  // In the order chapter 2, chapter 3, chapter 4, and then the advanced levels' second
  // sub-chapter.
  int markers[4];

  // Compares every member, including the markers one by one. A test can thus take the state before
  // a transition, apply the expected resets to the copy and compare once.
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

// Takes a copy of the live fields that later transitions do not change.
inline Fields fieldsNow() {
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

// The inverse of fieldsNow(): writes every member back to its live field, so setFields(kInPlay)
// followed by fieldsNow() gives kInPlay again.
inline void setFields(const Fields& f) {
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
  // The helper takes the three classic markers only, so the fourth is set by itself.
  setClassicMarkers(f.markers[0], f.markers[1], f.markers[2]);
  Marker4x::chapterNumber4x = f.markers[3];
}

// A state in the middle of play: every resettable field away from its reset value.
inline constexpr Fields kInPlay{4, 2,    false, true, 3,     1, false, true,
                                5, true, false, true, 12.5f, 7, 9,     {0, 0, 0, 0}};

// What the result screens' buttons reset: a level's counts, with its answer flags too, and a run.
inline void resetClassicCounts(Fields& f) {
  // Questions are counted from 1, so a fresh level starts at 1 and not 0, while the count of right
  // answers starts at 0.
  f.questionCount = 1;
  f.correctAnswerCount = 0;
}
// Applied to kInPlay this turns 4, 2, false, true into 1, 0, true, false. A transition that resets
// the counts but leaves the answer flags is described by resetClassicCounts() instead.
inline void resetClassicLevel(Fields& f) {
  resetClassicCounts(f);
  f.judjement = true;
  f.done = false;
}
inline void resetAdvancedCounts(Fields& f) {
  f.questionCountX = 1;
  f.correctAnswerCountX = 0;
}
// Touches the advanced fields alone. The classic ones of the same Fields stay, so a transition
// that resets the wrong kind shows up as a difference.
inline void resetAdvancedLevel(Fields& f) {
  resetAdvancedCounts(f);
  f.judjementX = true;
  f.doneX = false;
}
// An arcade run has no question count. Input starts disabled, and the clock returns to the full
// length of a run taken from the rules, not to 0.
inline void resetArcadeRun(Fields& f) {
  f.arcadeCorrect = 0;
  f.arcadeInput = false;
  f.arcadeJudjement = true;
  f.arcadeDone = false;
  f.curenttime = core::kArcadeRunSeconds;
}

// Registers the screens under their real names, so the navigation components find their
// destinations by the names they use in the game. Tests set the fields, press a button or the back
// key, let the fade end and compare the scene and the fields.
class NavigationTest : public EngineTest {
 protected:
  void SetUp() override {
    auto& scenes = engine->scenes();
    scenes.add(scene::kHome, [](platform::Scene& scene) {
      button<toClassic>(scene, "Classic_btn", 0);
      button<home_to_Arcade1>(scene, "Arcade_btn", 1);
      button<home_to_Howtoplay>(scene, "HowToPlay_btn", 2);
    });
    scenes.add(scene::kChapterChoice, [](platform::Scene& scene) {
      button<home_to_chapter>(scene, "normal", 0);
      button<home_to_chapter2>(scene, "memorize", 1);
      button<home_to_chapter3>(scene, "reverse", 2);
      button<home_to_chapter4>(scene, "alfabeto", 3);
      button<home_to_chapter4X>(scene, "advanced", 4);
      scene.add("BackKey").add<chapter_to_Home>();
    });
    // With void as its holder the screen sets no marker, which is how chapter 1 is recognised; the
    // next three differ only in the holder they create.
    scenes.add(scene::kLevelChoice, classicLevelChoice<void>);
    scenes.add(scene::kLevelChoice2, classicLevelChoice<chapterNumber2::chapterNumberHolder2>);
    scenes.add(scene::kLevelChoice3, classicLevelChoice<chapterNumber3::chapterNumberHolder3>);
    scenes.add(scene::kLevelChoice4, classicLevelChoice<chapterNumber4::chapterNumberHolder4>);
    scenes.add(scene::kAdvancedLevelChoice, advancedLevelChoice<void>);
    scenes.add(scene::kAdvancedLevelChoice2,
               advancedLevelChoice<chapterNUmber4x2::chapterNumberHolder4x2>);
    scenes.add(scene::kResult, [](platform::Scene& scene) {
      button<retry>(scene, "Retry_btn", 0);
      button<nextLevel>(scene, "Next_btn", 1);
      button<reslut_TO_ChapterScreens>(scene, "Chapter_btn", 2);
      button<result_to_home>(scene, "Home_btn", 3);
    });
    scenes.add(scene::kAdvancedResult, [](platform::Scene& scene) {
      button<retryX>(scene, "Retry_btn", 0);
      button<nextLevelX>(scene, "Next_btn", 1);
      button<Resultx_to_ChapterScreen>(scene, "Chapter_btn", 2);
      button<resultX_to_home>(scene, "Home_btn", 3);
    });
    scenes.add(scene::kArcadeResult, [](platform::Scene& scene) {
      button<Arcaderetry>(scene, "Retry_btn", 0);
      button<Arcade_result_back_to_Home>(scene, "Home_btn", 1);
      button<Arcade_result_back_to_Score>(scene, "Difficulty_btn", 2);
    });
    // Destinations from which no test needs to go on by a button. They must be registered to be
    // loaded, but they can be empty.
    for (const char* name : {scene::kHomeFromArcade, scene::kHowToPlay, scene::kArcadeDifficulty,
                             scene::kArcadeQuestion, scene::kQuestion, scene::kQuestion2,
                             scene::kQuestion3, scene::kQuestion4, scene::kAdvancedQuestion}) {
      scenes.add(name, [](platform::Scene&) {});
    }
  }

  // A button in slot `slot` of a column, so each tap hits one button.
  template <class Navigation>
  static platform::Object& button(platform::Scene& scene, const std::string& name, int slot) {
    auto& object = scene.add(name);
    // Each slot is 140 further down and a button is 120 high, so slot 1 spans 180 to 300 and 20
    // stay free before slot 2.
    object.makeButton({160, 40.0f + slot * 140, 400, 120}, name);
    object.add<Navigation>();
    // Returned so that a caller can put a second component on the same button, as the level
    // buttons do with their setter.
    return object;
  }

  // A level choice screen: the marker holder first, two level buttons, the back key.
  template <class Holder>
  static void classicLevelChoice(platform::Scene& scene) {
    // The constexpr test removes the call altogether for void, for which add<Holder>() could not
    // be compiled.
    if constexpr (!std::is_void_v<Holder>) scene.add("Marker").add<Holder>();
    // The slot counts places while the level takes the listed values: level 1 stands in slot 0 and
    // level 19 in slot 1.
    for (int slot = 0; int level : {1, 19}) {
      // A level button needs both components: one tap must choose the level's sizes and also leave
      // for the question screen.
      button<chapter_to_game>(scene, "Level" + std::to_string(level) + "_btn", slot++)
          .add<question_sizeSetter>();
    }
    scene.add("BackKey").add<chapter_to_classic>();
  }

  template <class Holder>
  static void advancedLevelChoice(platform::Scene& scene) {
    if constexpr (!std::is_void_v<Holder>) scene.add("Marker").add<Holder>();
    button<chapter_to_gameX>(scene, "Level3_btn", 0).add<question_size_setterX>();
    // Back from an advanced level choice uses the same component as the chapter choice screen,
    // whereas the classic level choices have one of their own.
    scene.add("BackKey").add<chapter_to_Home>();
  }

  // Runs one frame so that the screen has been updated once before a test acts, then drops the log
  // so that later lines come from the test's own steps.
  void load(const std::string& scene) {
    ASSERT_TRUE(engine->load(scene));
    frames(1);
    takeLog();
  }
  // Frames enough for the slowest fade to have replaced the screen.
  void settle() { frames(30); }
  // The last frame runs with the key released, so a second call is a new press and not a longer
  // hold. This does not wait for the fade to end; settle() does that.
  void pressBack(int framesHeld = 1) {
    frames(framesHeld, testing_support::backKey());
    frames(1);
  }
};

}  // namespace testing_support::navigation
