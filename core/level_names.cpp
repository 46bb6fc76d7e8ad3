// The level choice screens' object names, made by the compiler rather than joined at each screen.
#include "core/level_names.h"

#include <array>

#include "core/rules.h"

namespace core {
namespace {

// One table, filled during compilation, serves both lookups, which only index it by level less
// one. Level 100 would break the digits: 100 / 10 is 10, and '0' + 10 is ':'.
static_assert(kLevelsPerChapter < 100, "a level's number is written in two digits at most");

struct Names {
  // Zero filled, which ends each string, as write adds no terminator; the longest,
  // "Level20_medal", takes 13 characters and its end.
  char button[16] = {};
  char badge[16] = {};
};

constexpr void write(char* out, int level, const char* suffix) {
  for (const char* c = "Level"; *c; ++c)
    *out++ = *c;
  // Level 7 skips this and gets no leading zero; 12 gives '1', then '2'.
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

constexpr std::array<Names, kLevelsPerChapter> kNames = makeNames();

}  // namespace

// The pointer is into static storage, so it stays valid and is not the caller's to free.
const char* levelButtonName(int level) {
  return kNames[level - 1].button;
}
const char* levelBadgeName(int level) {
  return kNames[level - 1].badge;
}

}  // namespace core
