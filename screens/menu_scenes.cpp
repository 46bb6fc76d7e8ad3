// The menus: the home screen, the chapter choice screen and the instructions.
#include <string>

#include "progress/chapter_counts.h"
#include "progress/chapter_lock.h"
#include "screens/advertising.h"
#include "screens/app_buttons.h"
#include "screens/marker_resets.h"
#include "screens/menu_navigation.h"
#include "screens/scene_kit.h"
#include "screens/scenes.h"
#include "screens/sound.h"

namespace screens {

using namespace kit;

namespace {

// A chapter button, with the lock image that shows on it while the chapter is closed and what
// opens it, and beside it the label of its gold medals (or of what opens it).
template <class Navigation>
void addChapterButton(platform::Scene& scene, const char* name, const char* text, const char* lock,
                      float y, const char* opens = "") {
  addButton<Navigation>(scene, name, {40, y, 400, kMinButtonSide}, text);
  if (*opens) scene.objects().back()->button()->lockHint = opens;
  // On the button's top right corner, where a closed button carries its lock mark anyway.
  if (lock) scene.add(lock).makeImage({394, y + 6, 40, 40}, {"lockOpen", "none"});
  addLabel(scene, std::string(name) + "_golds", {460, y, 220, kMinButtonSide}, "", 30).align =
      platform::Align::Left;
}

}  // namespace

void buildHome(platform::Scene& scene) {
  addCameraAndMusic(scene);
  addBehaviour<clearChapterMarkers>(scene, "MarkerReset");
  addBehaviour<Admob>(scene, "AdHolder");
  addTitle(scene, "Dot Pattern", 150);
  addLabel(scene, "Tagline", {40, 260, 640, 60}, "Remember the pattern. Draw it back.", 30);
  addButton<toClassic>(scene, "Classic_btn", {160, 350, 400, kMinButtonSide}, "Classic");
  addButton<home_to_Arcade1>(scene, "Arcade_btn", {160, 510, 400, kMinButtonSide}, "Arcade");
  addButton<home_to_Howtoplay>(scene, "HowToPlay_btn", {160, 670, 400, kMinButtonSide},
                               "How to play");
  addButton<ratingPrompt>(scene, "Rate_btn", {160, 830, 192, kMinButtonSide}, "Rate");
  addButton<Exit_Btn>(scene, "Exit_btn", {368, 830, 192, kMinButtonSide}, "Quit");
  auto& sound = scene.add("Sound_toggle");
  sound.makeSwitch({160, 1000, 400, kMinButtonSide}).text = "Mute music";
  sound.add<FindAudioSource>();
}

void buildChapterChoice(platform::Scene& scene) {
  addCameraAndMusic(scene);
  addTitle(scene, "Classic");
  addChapterButton<home_to_chapter>(scene, "normal", "1  Normal", nullptr, 250);
  addChapterButton<home_to_chapter2>(scene, "memorize", "2  Memorize", "lock1", 410,
                                     "Locked: 18 gold medals in Normal open it.");
  addChapterButton<home_to_chapter3>(scene, "reverse", "3  Reverse", "lock2", 570,
                                     "Locked: 15 gold medals in Memorize open it.");
  addChapterButton<home_to_chapter4>(scene, "alfabeto", "4  Alfabeto", "lock3", 730,
                                     "Locked: 15 gold medals in Reverse open it.");
  addChapterButton<home_to_chapter4X>(scene, "advanced", "Advanced 4x4", "lock4", 890,
                                      "Locked: 15 gold medals in Alfabeto open it.");
  addLabel(scene, "Unlocking", {40, 1080, 640, 120},
           "18 gold medals in Normal open Memorize;\n15 in each chapter open the next.", 28);
  addBehaviour<chapterLock>(scene, "ChapterLock");
  addBehaviour<chapterCounts>(scene, "ChapterCounts");
  addBehaviour<chapter_to_Home>(scene, "BackKey");
}

void buildHowToPlay(platform::Scene& scene) {
  addCameraAndMusic(scene);
  addTitle(scene, "How to play");
  // The two boards with their numbers, the small one with the stroke of "8 3 2" on it.
  scene.add("Board3x3")
      .makeImage({60, 250, 290, 290}, {"boardNumbers3", "board-numbers-3x3",
                                       "The 3 by 3 board: 1 2 3 on top, 7 8 9 at the bottom."});
  scene.add("Board4x4")
      .makeImage({370, 250, 290, 290},
                 {"boardNumbers4", "board-numbers-4x4",
                  "The 4 by 4 board: 1 to 4 on top, 13 to 16 at the bottom."});
  auto& text = addLabel(scene, "Instructions", {50, 570, 620, 690},
                        "The dots are numbered row by row. The pattern 8 3 2 means: start on "
                        "8, slide to 3, then to 2.\n"
                        "Draw it with one finger before the time runs out. Lifting the finger "
                        "ends the answer.\n"
                        "Three right in a level win gold, two silver, one bronze. Gold medals "
                        "open the next chapter.\n"
                        "Memorize hides the pattern, Reverse writes it backwards, Alfabeto in "
                        "letters (A is 1).\n"
                        "Arcade: as many patterns as you can in 60 seconds.\n"
                        "Keyboard: Tab and Enter press buttons; type the dot numbers to draw.",
                        32);
  text.align = platform::Align::Left;
  addBehaviour<chapter_to_Home>(scene, "BackKey");
}

}  // namespace screens
