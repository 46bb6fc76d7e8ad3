// Level progress of the classic and advanced chapters: the level the player has chosen.
#pragma once

#include "core/game_state.h"

namespace level_Progress {

// The classic chapters share one chosen level; the chapter in use tells them apart.
class LevelProgress : public LevelProgressState {
 public:
  static void SelectLevel(int level);
};

}  // namespace level_Progress

namespace levelProgressX {

// The advanced chapter keeps its chosen level apart from the classic one, so going back and forth
// between the two never mixes their places.
class levelProgressX : public levelProgressXState {
 public:
  static void SelectLevel(int level);
};

}  // namespace levelProgressX
