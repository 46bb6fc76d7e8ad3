// Level choice screens: each level's best medal on its button, and the levels after the first
// one without a medal closed. Both read the chapter marker when the screen starts, once the
// screen's own marker holder has set it during creation.
#include "progress/level_select.h"

#include <string>

#include "core/chapter.h"
#include "core/level_names.h"
#include "core/rules.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/joined.h"
#include "platform/object.h"
#include "progress/best_result.h"

namespace {

using core::kLevelsPerChapter;

constexpr int kGold = core::kQuestionsPerLevel, kBronze = 1;
static_assert(progress::kMostMedal == kGold,
              "a stored medal indexes the badges by its right answers");

struct BadgeLog {
  const char* gold;
  const char* silver;
  const char* bronze;
};

// What the badges write for each medal they show, by classic chapter 1 to 4.
constexpr BadgeLog kClassicBadgeLogs[] = {
    {"You got Gold medal Before in nor", "You got Silver medal Before in nor",
     "You got Bronze medal Before in nor"},
    {"You got Gold medal Before in mem", "You got Silver medal Before in mem",
     "You got Bronze medal Before in mem"},
    {"You got Gold medal Before in rev", "You got Silver medal Before in rev",
     "You got Bronze medal Before in rev"},
    {"You got Gold medal Before in alfa", "You got Silver medal Before in alfa",
     "You got Bronze medal Before in alfa"},
};
constexpr BadgeLog kAdvancedBadgeLog = {"You got Gold medal Before", "You got Silver medal Before",
                                        "You got Bronze medal Before"};

struct BadgePictures {
  const platform::Picture& gold;
  const platform::Picture& silver;
  const platform::Picture& bronze;
};

void logClassicMarkers() {
  platform::log(platform::joined(
      "chapternumber 2 is ",
      platform::wholeDigits(chapterNumber2::chapterNumberHolder2State::chapterNumber.get())));
  platform::log(platform::joined(
      "chapternumber 3 is ",
      platform::wholeDigits(chapterNumber3::chapterNumberHolder3State::chapterNumber.get())));
  platform::log(platform::joined(
      "chapternumber 4 is ",
      platform::wholeDigits(chapterNumber4::chapterNumberHolder4State::chapterNumber.get())));
}

void logAdvancedMarker() {
  platform::log(
      platform::wholeDigits(chapterNUmber4x2::chapterNumberHolder4x2State::chapterNumber4x.get()));
}

// Puts the badge of each level's stored medal on its slot; a level without a medal keeps the
// picture the screen gave it.
void showBadges(const char* owner, std::string (*progressKey)(int),
                const std::array<platform::Image*, kLevelsPerChapter>& slots,
                const BadgePictures& pictures, const BadgeLog& texts) {
  const platform::Picture* const badges[kGold + 1] = {nullptr, &pictures.bronze, &pictures.silver,
                                                      &pictures.gold};
  const char* const logs[kGold + 1] = {nullptr, texts.bronze, texts.silver, texts.gold};
  for (int level = 1; level <= kLevelsPerChapter; ++level) {
    // A stored medal is 0 to 3 (none, bronze, silver, gold).
    const int medal = progress::storedResult(progressKey(level), progress::kMostMedal);
    if (medal < kBronze) continue;
    const platform::Picture* badge = badges[medal];
    const char* text = logs[medal];
    if (platform::Image* slot = slots[level - 1]) {
      slot->picture = *badge;
    } else {
      platform::log(platform::joined(owner, " has no image for level ",
                                     platform::wholeDigits(level),
                                     "; its medal badge is not shown"));
    }
    platform::log(text);
  }
}

// Counts the completed run from level 1 and closes every level past the one after it. With 19
// or 20 levels completed there is nothing left to close.
void lockLevels(const char* owner, std::string (*progressKey)(int), int& run) {
  run = 0;
  while (run < kLevelsPerChapter &&
         progress::storedResult(progressKey(run + 1), progress::kMostMedal) != 0)
    ++run;
  for (int level = run + 2; level <= kLevelsPerChapter; ++level) {
    const char* name = core::levelButtonName(level);
    platform::Object* object = platform::find(name);
    platform::Button* button = object ? object->button() : nullptr;
    if (!button) {
      platform::log(
          platform::joined(owner, " finds no button \"", name, "\"; that level cannot be closed"));
      continue;
    }
    button->interactable = false;
  }
}

}  // namespace

void checkLevelCompletion::onStart() {
  logClassicMarkers();
  int chapter = core::classicChapterInUse();
  if (chapter == 4) platform::log("cheking chapter 4 in levelcompletion");
  showBadges("checkLevelCompletion", core::classicProgressKey, lvlC,
             {childGold, childSilver, childBronze}, kClassicBadgeLogs[chapter - 1]);
}

void checkLevelCompletionX::onStart() {
  showBadges("checkLevelCompletionX", core::advancedProgressKey, lvlC,
             {childGold, childSilver, childBronze}, kAdvancedBadgeLog);
}

void levelLocking::onStart() {
  logClassicMarkers();
  lockLevels("levelLocking", core::classicProgressKey, i);
}

void levelLockingX::onStart() {
  logAdvancedMarker();
  lockLevels("levelLockingX", core::advancedProgressKey, i);
}
