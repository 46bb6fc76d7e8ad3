// The game's screens as tables, one per screen (or family of screens), each read by `kit::build`.
#pragma once

#include "screens/kit_screen.h"

namespace screens {

extern const kit::Screen kHomeScreen;
extern const kit::Screen kChapterChoiceScreen;
extern const kit::Screen kHowToPlayScreen;

// Classic level choice of chapter 1 to 4, advanced level choice of sub-chapter 1 or 2.
extern const kit::Screen kClassicLevelChoiceScreens[4];
extern const kit::Screen kAdvancedLevelChoiceScreens[2];

// The classic question screen (one for each chapter; they differ only by name and by a pattern
// written in letters) and the advanced.
extern const kit::Screen kClassicQuestionScreen;
extern const kit::Screen kLetterQuestionScreen;
extern const kit::Screen kAdvancedQuestionScreen;

extern const kit::Screen kClassicResultScreen;
extern const kit::Screen kAdvancedResultScreen;

extern const kit::Screen kArcadeDifficultyScreen;
extern const kit::Screen kArcadeQuestionScreen;
extern const kit::Screen kArcadeResultScreen;

}  // namespace screens
