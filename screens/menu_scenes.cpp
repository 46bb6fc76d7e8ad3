// The menus: the home screen, the chapter choice screen and the instructions.
#include "progress/chapter_counts.h"
#include "progress/chapter_lock.h"
#include "screens/advertising.h"
#include "screens/app_buttons.h"
#include "screens/kit_screen.h"
#include "screens/marker_resets.h"
#include "screens/menu_navigation.h"
#include "screens/scenes.h"
#include "screens/sound.h"

namespace screens {

using namespace kit;
using platform::Align;

namespace {

constexpr Part kHomeParts[] = {
    behaviour("MarkerReset", addComponent<clearChapterMarkers>),
    behaviour("AdHolder", addComponent<Admob>),
    title("Dot Pattern", 150),
    label("Tagline", {40, 260, 640, 60}, "Remember the pattern. Draw it back.", 30),
    button("Classic_btn", {160, 350, 400, kMinButtonSide}, "Classic", addComponent<toClassic>),
    button("Arcade_btn", {160, 510, 400, kMinButtonSide}, "Arcade", addComponent<home_to_Arcade1>),
    button("HowToPlay_btn", {160, 670, 400, kMinButtonSide}, "How to play",
           addComponent<home_to_Howtoplay>),
    button("Rate_btn", {160, 830, 192, kMinButtonSide}, "Rate", addComponent<ratingPrompt>),
    button("Exit_btn", {368, 830, 192, kMinButtonSide}, "Quit", addComponent<Exit_Btn>),
    toggle("Sound_toggle", {160, 1000, 400, kMinButtonSide}, "Mute music",
           addComponent<FindAudioSource>),
};

// A chapter button with what opens it while it is closed, the lock image on its top right corner
// (where a closed button carries its lock mark anyway), and beside it the label of its gold medals
// (or of what opens it).
constexpr Part golds(const char* name, float y) {
  return label(name, {460, y, 220, kMinButtonSide}, "", 30, Align::Left);
}
constexpr Part lockMark(const char* name, float y) {
  return image(name, {394, y + 6, 40, 40}, "lockOpen", "none");
}
constexpr platform::Rect chapterRect(float y) {
  return {40, y, 400, kMinButtonSide};
}

constexpr Part kChapterChoiceParts[] = {
    title("Classic"),
    button("normal", chapterRect(250), "1  Normal", addComponent<home_to_chapter>),
    golds("normal_golds", 250),
    button("memorize", chapterRect(410), "2  Memorize", addComponent<home_to_chapter2>,
           "Locked: 18 gold medals in Normal open it."),
    lockMark("lock1", 410),
    golds("memorize_golds", 410),
    button("reverse", chapterRect(570), "3  Reverse", addComponent<home_to_chapter3>,
           "Locked: 15 gold medals in Memorize open it."),
    lockMark("lock2", 570),
    golds("reverse_golds", 570),
    button("alfabeto", chapterRect(730), "4  Alfabeto", addComponent<home_to_chapter4>,
           "Locked: 15 gold medals in Reverse open it."),
    lockMark("lock3", 730),
    golds("alfabeto_golds", 730),
    button("advanced", chapterRect(890), "Advanced 4x4", addComponent<home_to_chapter4X>,
           "Locked: 15 gold medals in Alfabeto open it."),
    lockMark("lock4", 890),
    golds("advanced_golds", 890),
    label("Unlocking", {40, 1080, 640, 120},
          "18 gold medals in Normal open Memorize;\n15 in each chapter open the next.", 28),
    behaviour("ChapterLock", addComponent<chapterLock>),
    behaviour("ChapterCounts", addComponent<chapterCounts>),
    behaviour("BackKey", addComponent<chapter_to_Home>),
};

constexpr Part kHowToPlayParts[] = {
    title("How to play"),
    // The two boards with their numbers, the small one with the stroke of "8 3 2" on it.
    image("Board3x3", {60, 250, 290, 290}, "boardNumbers3", "board-numbers-3x3",
          "The 3 by 3 board: 1 2 3 on top, 7 8 9 at the bottom."),
    image("Board4x4", {370, 250, 290, 290}, "boardNumbers4", "board-numbers-4x4",
          "The 4 by 4 board: 1 to 4 on top, 13 to 16 at the bottom."),
    label("Instructions", {50, 570, 620, 690},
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
          32, Align::Left),
    behaviour("BackKey", addComponent<chapter_to_Home>),
};

}  // namespace

constexpr Screen kHomeScreen{.parts = kHomeParts};
constexpr Screen kChapterChoiceScreen{.parts = kChapterChoiceParts};
constexpr Screen kHowToPlayScreen{.parts = kHowToPlayParts};

}  // namespace screens
