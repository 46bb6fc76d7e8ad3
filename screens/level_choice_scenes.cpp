// The level choice screens: twenty level buttons with their medal badges and locks.
#include <string>

#include "core/rules.h"
#include "levels/advanced_levels.h"
#include "levels/classic_levels.h"
#include "progress/level_select.h"
#include "screens/chapter_markers.h"
#include "screens/marker_resets.h"
#include "screens/menu_navigation.h"
#include "screens/scene_kit.h"
#include "screens/scenes.h"

namespace screens {

using namespace kit;

namespace {

constexpr const char* kClassicTitles[] = {"Normal", "Memorize", "Reverse", "Alfabeto"};

// The buttons and badges, with the level table and the way into the question screen on each
// button; the badge slots go to the medal component.
template <class LevelSetter, class ToQuestion, class Badges>
void addLevelButtons(platform::Scene& scene, Badges& badges) {
  for (int level = 1; level <= core::kLevelsPerChapter; ++level) {
    std::string number = std::to_string(level);
    auto& button = scene.add("Level" + number + "_btn");
    button.makeButton(levelButtonRect(level), number).lockHint =
        "Locked: win a medal in every level before it.";
    button.add<LevelSetter>();
    button.add<ToQuestion>();
    // "Level 3, silver": the button is read with its badge.
    scene.description().names.push_back(
        {button.name(), {{button.name(), "Level "}, {"Level" + number + "_medal", ", "}}});
  }
  // Badges after the buttons: drawn on top of them, and pictures never catch the finger.
  for (int level = 1; level <= core::kLevelsPerChapter; ++level) {
    badges.lvlC[level - 1] = &scene.add("Level" + std::to_string(level) + "_medal")
                                  .makeImage(levelMedalRect(level), {"noMedal", "none"});
  }
}

}  // namespace

void buildClassicLevelChoice(platform::Scene& scene, int chapter) {
  addCameraAndMusic(scene);
  // The chapter's marker is set before anything on the screen reads the chapter's progress.
  if (chapter == 2) addBehaviour<chapterNumber2::chapterNumberHolder2>(scene, "ChapterMarker");
  if (chapter == 3) addBehaviour<chapterNumber3::chapterNumberHolder3>(scene, "ChapterMarker");
  if (chapter == 4) addBehaviour<chapterNumber4::chapterNumberHolder4>(scene, "ChapterMarker");
  addTitle(scene, kClassicTitles[chapter - 1]);
  auto& badges = addBehaviour<checkLevelCompletion>(scene, "Badges");
  addLevelButtons<question_sizeSetter, chapter_to_game>(scene, badges);
  addBehaviour<levelLocking>(scene, "Locks");
  addBehaviour<chapter_to_classic>(scene, "BackKey");
}

void buildAdvancedLevelChoice(platform::Scene& scene, int subChapter) {
  addCameraAndMusic(scene);
  if (subChapter == 2) {
    addBehaviour<chapterNUmber4x2::chapterNumberHolder4x2>(scene, "ChapterMarker");
  } else {
    addBehaviour<clearBlinkMarker>(scene, "ChapterMarker");
  }
  addTitle(scene, subChapter == 2 ? "Advanced: Blink" : "Advanced");
  auto& badges = addBehaviour<checkLevelCompletionX>(scene, "Badges");
  addLevelButtons<question_size_setterX, chapter_to_gameX>(scene, badges);
  addBehaviour<levelLockingX>(scene, "Locks");
  if (subChapter == 1) {
    addButton<chapter4x_to_blink>(scene, "blink_btn", {160, 1090, 400, kMinButtonSide},
                                  "Blink chapter");
    scene.objects().back()->button()->lockHint = "Locked: 15 gold medals in Advanced open it.";
  }
  addBehaviour<chapter_to_Home>(scene, "BackKey");
}

}  // namespace screens
