// The names of a level choice screen's objects: level 7's button "Level7_btn" and its badge
// "Level7_medal", written out at compile time for every level of a chapter.
#pragma once

namespace core {

// Level `level` (1 to kLevelsPerChapter)'s button and badge.
const char* levelButtonName(int level);
const char* levelBadgeName(int level);

}  // namespace core
