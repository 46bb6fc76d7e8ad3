// The level choice screens: twenty level buttons with their medal badges and locks.
#include "levels/advanced_levels.h"
#include "levels/classic_levels.h"
#include "progress/level_select.h"
#include "screens/chapter_markers.h"
#include "screens/kit_screen.h"
#include "screens/marker_resets.h"
#include "screens/menu_navigation.h"
#include "screens/scenes.h"

namespace screens {

using namespace kit;

namespace {

// The chapter's marker (the screen's component 0) is set before anything on the screen reads the
// chapter's progress; chapter 1 has none.
constexpr Part kMarker = withSlot(behaviour("ChapterMarker", nullptr), 0);
constexpr Part kLevelButtons{.kind = PartKind::LevelButtons, .name = "Badges"};

constexpr LevelButtons kClassicLevels{addBadges<checkLevelCompletion>,
                                      addComponent<question_sizeSetter>,
                                      addComponent<chapter_to_game>};
constexpr LevelButtons kAdvancedLevels{addBadges<checkLevelCompletionX>,
                                       addComponent<question_size_setterX>,
                                       addComponent<chapter_to_gameX>};

constexpr Part kClassicParts[] = {
    kMarker,
    title(nullptr),
    kLevelButtons,
    behaviour("Locks", addComponent<levelLocking>),
    behaviour("BackKey", addComponent<chapter_to_classic>),
};

// The blink chapter's button (the screen's component 1) is on the first sub-chapter's screen.
constexpr Part kAdvancedParts[] = {
    kMarker,
    title(nullptr),
    kLevelButtons,
    behaviour("Locks", addComponent<levelLockingX>),
    withSlot(button("blink_btn", {160, 1090, 400, kMinButtonSide}, "Blink chapter", nullptr,
                    "Locked: 15 gold medals in Advanced open it."),
             1),
    behaviour("BackKey", addComponent<chapter_to_Home>),
};

}  // namespace

constexpr Screen kClassicLevelChoiceScreens[4] = {
    {.parts = kClassicParts, .title = "Normal", .levels = &kClassicLevels},
    {.parts = kClassicParts,
     .slots = {addComponent<chapterNumber2::chapterNumberHolder2>},
     .title = "Memorize",
     .levels = &kClassicLevels},
    {.parts = kClassicParts,
     .slots = {addComponent<chapterNumber3::chapterNumberHolder3>},
     .title = "Reverse",
     .levels = &kClassicLevels},
    {.parts = kClassicParts,
     .slots = {addComponent<chapterNumber4::chapterNumberHolder4>},
     .title = "Alfabeto",
     .levels = &kClassicLevels},
};

constexpr Screen kAdvancedLevelChoiceScreens[2] = {
    {.parts = kAdvancedParts,
     .slots = {addComponent<clearBlinkMarker>, addComponent<chapter4x_to_blink>},
     .title = "Advanced",
     .levels = &kAdvancedLevels},
    {.parts = kAdvancedParts,
     .slots = {addComponent<chapterNUmber4x2::chapterNumberHolder4x2>},
     .title = "Advanced: Blink",
     .levels = &kAdvancedLevels},
};

}  // namespace screens
