// Chapter locks: the gold medals of each classic chapter decide how many of the later chapters
// are open, always from the first one on.
#include "progress/chapter_lock.h"

#include <array>
#include <string>

#include "core/chapter.h"
#include "core/rules.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/joined.h"
#include "platform/object.h"
#include "progress/best_result.h"
#include "progress/level_progress.h"

namespace {

// Gold is every question of a level right.
constexpr int kGold = core::kQuestionsPerLevel;

// The chapters the screen can close, each opened by this many gold medals in the chapter before
// it (out of its 20 levels).
struct LockedChapter {
  const char* button;
  const char* lock;
  int goldsBefore;
};

constexpr std::array<LockedChapter, 4> kLockedChapters{{
    {"memorize", "lock1", 18},
    {"reverse", "lock2", 15},
    {"alfabeto", "lock3", 15},
    {"advanced", "lock4", 15},
}};

// One row per number of chapters opened so far; true closes that chapter's button and shows the
// lock on it, false hides its lock and leaves the button as the screen made it.
constexpr std::array<std::array<bool, 4>, 5> kLockRows{{
    {true, true, true, true},
    {false, true, true, true},
    {false, false, true, true},
    {false, false, false, true},
    {false, false, false, false},
}};

}  // namespace

int progress::goldsOf(const char* prefix) {
  int count = 0;
  for (int level = 1; level <= core::kLevelsPerChapter; ++level)
    count += storedResult(platform::numbered(prefix, level), kMostMedal) == kGold;
  return count;
}

void chapterLock::onCreate() {
  int* golds[] = {&chapter1Golds, &chapter2Golds, &chapter3Golds, &chapter4Golds};
  for (std::size_t chapter = 0; chapter < std::size(core::kClassicPrefixes); ++chapter)
    *golds[chapter] += progress::goldsOf(core::kClassicPrefixes[chapter]);
  i = core::kLevelsPerChapter + 1;

  // A chapter is reached only through every chapter before it.
  std::size_t opened = 0;
  while (opened < kLockedChapters.size() && *golds[opened] >= kLockedChapters[opened].goldsBefore)
    ++opened;

  const std::array<bool, 4>& row = kLockRows[opened];
  for (std::size_t chapter = 0; chapter < kLockedChapters.size(); ++chapter) {
    const LockedChapter& locked = kLockedChapters[chapter];
    platform::Object* lockObject = platform::find(locked.lock);
    lockButton = lockObject ? lockObject->image() : nullptr;
    if (!lockButton) {
      platform::log(platform::joined("chapterLock finds no lock image \"", locked.lock,
                                     "\"; that lock is not changed"));
    } else if (row[chapter]) {
      lockButton->picture = lockSymbol;
    } else {
      lockButton->visible = false;
    }
    if (!row[chapter]) continue;
    platform::Object* buttonObject = platform::find(locked.button);
    platform::Button* button = buttonObject ? buttonObject->button() : nullptr;
    if (!button) {
      platform::log(platform::joined("chapterLock finds no chapter button \"", locked.button,
                                     "\"; that chapter cannot be closed"));
      continue;
    }
    chapterButton = button;
    chapterButton->interactable = false;
  }
}

void progress::readLocksAhead() {
  progress::storedResult(platform::numbered(core::kClassicPrefixes[0], 1), progress::kMostMedal);
}
