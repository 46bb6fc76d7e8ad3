// Gold medals per chapter, and what opens a closed one, for the chapter choice screen.
#include "progress/chapter_counts.h"

#include <iterator>
#include <string>

#include "core/chapter.h"
#include "core/rules.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/joined.h"
#include "platform/object.h"
#include "progress/best_result.h"
#include "progress/chapter_lock.h"

namespace {

// Each chapter button, the count label beside it, the classic chapter it is (0 for the advanced
// chapters, counted together), what follows the count (out of 20 levels a chapter) and what the
// label says while the button is closed.
struct ChapterCount {
  const char* button;
  const char* label;
  int classic;
  const char* outOf;
  const char* whileClosed;
};

constexpr ChapterCount kCounts[] = {
    {"normal", "normal_golds", 1, "/20 gold", ""},
    {"memorize", "memorize_golds", 2, "/20 gold", "Needs 18 gold in Normal"},
    {"reverse", "reverse_golds", 3, "/20 gold", "Needs 15 gold in Memorize"},
    {"alfabeto", "alfabeto_golds", 4, "/20 gold", "Needs 15 gold in Reverse"},
    {"advanced", "advanced_golds", 0, "/40 gold", "Needs 15 gold in Alfabeto"},
};
static_assert(core::kLevelsPerChapter == 20 && std::size(core::kAdvancedPrefixes) == 2,
              "the counts' texts say 20 levels a chapter and two advanced chapters");

// The screen's chapter locks, which counted the classic chapters' golds as they were created: the
// counts are shared rather than read from the store a second time in the same build.
const chapterLock* screenLock() {
  for (const auto& object : platform::engine().objects()) {
    if (const chapterLock* lock = object->get<chapterLock>()) return lock;
  }
  return nullptr;
}

int golds(const ChapterCount& row, const chapterLock* lock) {
  if (row.classic == 0) {
    int count = 0;
    for (const char* prefix : core::kAdvancedPrefixes)
      count += progress::goldsOf(prefix);
    return count;
  }
  if (!lock) return progress::goldsOf(core::kClassicPrefixes[row.classic - 1]);
  const int counted[] = {lock->chapter1Golds, lock->chapter2Golds, lock->chapter3Golds,
                         lock->chapter4Golds};
  return counted[row.classic - 1];
}

}  // namespace

void chapterCounts::onCreate() {
  const chapterLock* lock = screenLock();
  for (const ChapterCount& row : kCounts) {
    platform::Object* object = platform::find(row.label);
    platform::Label* text = object ? object->label() : nullptr;
    if (!text) {
      platform::log(platform::joined("chapterCounts found no label \"", row.label, "\""));
      continue;
    }
    platform::Object* button = platform::find(row.button);
    const bool closed = button && button->button() && !button->button()->interactable;
    text->setText(closed ? row.whileClosed : platform::wholeDigits(golds(row, lock)) + row.outOf);
  }
}
