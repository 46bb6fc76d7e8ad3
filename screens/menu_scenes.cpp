// The menus: the home screen, the chapter choice screen and the instructions.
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
// opens it.
template <class Navigation>
void addChapterButton(platform::Scene& scene, const char* name, const char* text, const char* lock,
                      float y, const char* opens = "") {
  addButton<Navigation>(scene, name, {120, y, 480, kMinButtonSide}, text);
  if (*opens) scene.objects().back()->button()->lockHint = opens;
  // On the button's top right corner, where a closed button carries its lock mark anyway.
  if (lock) scene.add(lock).makeImage({554, y + 6, 40, 40}, {"lockOpen", "none"});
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
  addBehaviour<chapter_to_Home>(scene, "BackKey");
}

void buildHowToPlay(platform::Scene& scene) {
  addCameraAndMusic(scene);
  addTitle(scene, "How to play");
  auto& text = addLabel(scene, "Instructions", {50, 210, 620, 1040},
                        "A pattern of dots is shown as a row of numbers. The dots are numbered "
                        "row by row: 1 2 3 on top, 7 8 9 at the bottom.\n\n"
                        "Remember it, then draw it: slide one finger over the dots in the same "
                        "order before the time runs out. Going back over a dot you drew is fine; "
                        "a dot out of order is wrong. Lifting your finger ends the answer.\n\n"
                        "Classic: three questions a level. 3 right is gold, 2 silver, 1 bronze.\n"
                        "Memorize hides the pattern after a few seconds.\n"
                        "Reverse writes it backwards: draw it from right to left.\n"
                        "Alfabeto writes it in letters: A is 1, B is 2, up to I for 9.\n\n"
                        "Advanced: a 4x4 board. In Blink the pattern flashes with the clock.\n\n"
                        "Arcade: as many patterns as you can in 60 seconds. A wrong dot or a "
                        "lifted finger ends the run. Each right answer scores 100.\n\n"
                        "Keyboard: Tab moves to a button, Enter presses it. On a question, type "
                        "the dot numbers (a space ends a number on the 4x4 board); Enter lifts "
                        "your finger. Escape goes back. A screen reader hears each screen, the "
                        "pattern, the time left and the result.",
                        26);
  text.align = platform::Align::Left;
  addBehaviour<chapter_to_Home>(scene, "BackKey");
}

}  // namespace screens
