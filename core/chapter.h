// The chapter in use, decided from the chapter markers the level choice screens set.
#pragma once

#include "core/game_state.h"

namespace core {

// Classic chapter 1 to 4: the first marker that is set, tested in the order 2, 3, 4; none set
// means chapter 1.
inline int classicChapterInUse() {
  if (chapterNumber2::chapterNumberHolder2State::chapterNumber == 2) return 2;
  if (chapterNumber3::chapterNumberHolder3State::chapterNumber == 3) return 3;
  if (chapterNumber4::chapterNumberHolder4State::chapterNumber == 4) return 4;
  return 1;
}

// Advanced sub-chapter 1 or 2.
inline int advancedChapterInUse() {
  return chapterNUmber4x2::chapterNumberHolder4x2State::chapterNumber4x == 4 ? 2 : 1;
}

}  // namespace core
