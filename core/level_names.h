// The names of a level choice screen's objects: level 7's button "Level7_btn" and its badge
// "Level7_medal", written out at compile time for every level of a chapter.
#pragma once

#include <array>

#include "core/rules.h"

namespace core {

static_assert(kLevelsPerChapter < 100, "a level's number is written in two digits at most");

namespace level_names_detail {

struct Names {
  char button[16] = {};
  char badge[16] = {};
};

constexpr void write(char* out, int level, const char* suffix) {
  for (const char* c = "Level"; *c; ++c)
    *out++ = *c;
  if (level >= 10) *out++ = static_cast<char>('0' + level / 10);
  *out++ = static_cast<char>('0' + level % 10);
  while (*suffix)
    *out++ = *suffix++;
}

constexpr std::array<Names, kLevelsPerChapter> makeNames() {
  std::array<Names, kLevelsPerChapter> names{};
  for (int level = 1; level <= kLevelsPerChapter; ++level) {
    write(names[level - 1].button, level, "_btn");
    write(names[level - 1].badge, level, "_medal");
  }
  return names;
}

inline constexpr std::array<Names, kLevelsPerChapter> kNames = makeNames();

}  // namespace level_names_detail

// Level `level` (1 to kLevelsPerChapter)'s button and badge.
constexpr const char* levelButtonName(int level) {
  return level_names_detail::kNames[level - 1].button;
}
constexpr const char* levelBadgeName(int level) {
  return level_names_detail::kNames[level - 1].badge;
}

}  // namespace core
