// Level progress of the classic and advanced chapters: the level the player has chosen, and the
// best medal each level has earned.
#pragma once

#include "core/chapter.h"
#include "core/game_state.h"

namespace level_Progress {

// The classic chapters share one chosen level; the chapter in use tells them apart.
class LevelProgress : public LevelProgressState {
 public:
  static void SelectLevel(int level);
  // Keeps the medal of the classic level just played (its right answers, 1 to 3) under the
  // level's progress key in the chapter in use, unless a better one is stored already.
  static void CompleteLevel();
};

}  // namespace level_Progress

namespace levelProgressX {

// The advanced chapter keeps its chosen level apart from the classic one, so going back and forth
// between the two never mixes their places.
class levelProgressX : public levelProgressXState {
 public:
  static void SelectLevel(int level);
  // As the classic one, for the advanced level just played in the sub-chapter in use.
  static void CompleteLevel();
};

}  // namespace levelProgressX
