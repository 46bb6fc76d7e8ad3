// Gold medals per chapter, and what opens a closed one, for the chapter choice screen.
#include "progress/chapter_counts.h"

#include <string>

#include "core/chapter.h"
#include "core/rules.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "progress/best_result.h"

namespace {

// Each chapter button, the count label beside it, the progress keys whose golds it counts, and
// what the label says while the button is closed.
struct ChapterCount {
  const char* button;
  const char* label;
  const char* const* prefixes;
  int chapters;
  const char* whileClosed;
};

constexpr ChapterCount kCounts[] = {
    {"normal", "normal_golds", &core::kClassicPrefixes[0], 1, ""},
    {"memorize", "memorize_golds", &core::kClassicPrefixes[1], 1, "Needs 18 gold in Normal"},
    {"reverse", "reverse_golds", &core::kClassicPrefixes[2], 1, "Needs 15 gold in Memorize"},
    {"alfabeto", "alfabeto_golds", &core::kClassicPrefixes[3], 1, "Needs 15 gold in Reverse"},
    {"advanced", "advanced_golds", core::kAdvancedPrefixes, 2, "Needs 15 gold in Alfabeto"},
};

int golds(const ChapterCount& row) {
  int count = 0;
  for (int chapter = 0; chapter < row.chapters; ++chapter) {
    for (int level = 1; level <= core::kLevelsPerChapter; ++level) {
      const std::string key = row.prefixes[chapter] + std::to_string(level);
      count += progress::storedResult(key, progress::kMostMedal) == progress::kMostMedal;
    }
  }
  return count;
}

}  // namespace

void chapterCounts::onCreate() {
  for (const ChapterCount& row : kCounts) {
    platform::Object* object = platform::find(row.label);
    platform::Label* text = object ? object->label() : nullptr;
    if (!text) {
      platform::log(std::string("chapterCounts found no label \"") + row.label + "\"");
      continue;
    }
    platform::Object* button = platform::find(row.button);
    const bool closed = button && button->button() && !button->button()->interactable;
    text->setText(closed ? row.whileClosed
                         : std::to_string(golds(row)) + "/" +
                               std::to_string(row.chapters * core::kLevelsPerChapter) + " gold");
  }
}
