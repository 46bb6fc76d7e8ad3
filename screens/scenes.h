// The builders of the game's screens, one per screen (or family of screens).
#pragma once

#include "platform/scene.h"

namespace screens {

void buildHome(platform::Scene& scene);
void buildChapterChoice(platform::Scene& scene);
void buildHowToPlay(platform::Scene& scene);

// Classic level choice of chapter 1 to 4, advanced level choice of sub-chapter 1 or 2.
void buildClassicLevelChoice(platform::Scene& scene, int chapter);
void buildAdvancedLevelChoice(platform::Scene& scene, int subChapter);

// The classic question screen (one for each chapter; they differ only by name and by a pattern
// written in letters) and the advanced.
void buildClassicQuestion(platform::Scene& scene, bool letters);
void buildAdvancedQuestion(platform::Scene& scene);

void buildClassicResult(platform::Scene& scene);
void buildAdvancedResult(platform::Scene& scene);

void buildArcadeDifficulty(platform::Scene& scene);
void buildArcadeQuestion(platform::Scene& scene);
void buildArcadeResult(platform::Scene& scene);

}  // namespace screens
