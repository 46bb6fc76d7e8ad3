// The level result screens: the medal of the level just played, kept if it is the best, and the
// back key that leaves for the chapter's level choice screen.
#include "progress/statistics_setter.h"

#include <string>

#include "core/chapter.h"
#include "core/level_reset.h"
#include "core/rules.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/joined.h"
#include "progress/best_result.h"
#include "progress/level_progress.h"

namespace {

// Pictures by right answers: none, bronze, silver, gold.
using MedalPictures = const platform::Picture* const[core::kQuestionsPerLevel + 1];

platform::Label* labelOf(const char* objectName, const char* owner) {
  platform::Object* object = platform::find(objectName);
  platform::Label* label = object ? object->label() : nullptr;
  if (!label) {
    platform::log(platform::joined(owner, " finds no text label \"", objectName,
                                   "\" on the result screen; that count is not shown"));
  }
  return label;
}

// Shows the right and wrong answers and the medal they earn, and keeps the medal through
// `completeLevel` when there is one.
void showResult(const char* owner, int rightAnswers, platform::Label* rightAns,
                platform::Label* wrongAns, platform::Image* image, MedalPictures& medals,
                void (*completeLevel)()) {
  if (rightAns) rightAns->setText(platform::wholeDigits(rightAnswers));
  if (wrongAns) wrongAns->setText(platform::wholeDigits(core::kQuestionsPerLevel - rightAnswers));
  bool medal = rightAnswers >= 1 && rightAnswers <= core::kQuestionsPerLevel;
  if (medal) completeLevel();
  const platform::Picture& shown = *medals[medal ? rightAnswers : 0];
  if (image) {
    image->picture = shown;
    // For the painter: the medal arrives with a reveal, and says so when it is a new best.
    image->feedback.markAs(platform::Feedback::Mark::Entered, platform::engine().time());
    image->feedback.newBest = medal && progress::lastKeepWasNewBest();
  } else {
    platform::log(platform::joined(owner, " needs an image on its object; the medal \"", shown.name,
                                   "\" is not shown"));
  }
}

}  // namespace

namespace statistics {

void statistics_setter::onCreate() {
  platform::log(platform::joined("in statistics for result start()\n corrctans couunt",
                                 platform::wholeDigits(correctAnswerCount.get())));
  rightAns = labelOf("RightCnt", "statistics_setter");
  wrongAns = labelOf("WrongCnt", "statistics_setter");
  image = platform::Component::image();
  MedalPictures medals = {&Wrong, &Bronze, &Silver, &Gold};
  showResult("statistics_setter", correctAnswerCount, rightAns, wrongAns, image, medals,
             level_Progress::LevelProgress::CompleteLevel);
}

void statistics_setter::onFrame() {
  if (!platform::input().backWentDown()) return;
  core::resetClassicLevel();
  core::leaveChapter(core::classicChapter().levelChoiceScreen, platform::kBlack,
                     core::kResultOrChoiceFadeSpeed, core::clearClassicChapterMarker);
}

}  // namespace statistics

namespace statisticsx {

void statistics_Setter_4x::onCreate() {
  rightAns = labelOf("RightCnt", "statistics_Setter_4x");
  wrongAns = labelOf("WrongCnt", "statistics_Setter_4x");
  image = platform::Component::image();
  MedalPictures medals = {&sad, &bronzeMedal, &silverMedal, &goldMedal};
  showResult("statistics_Setter_4x", correctAnswerCount, rightAns, wrongAns, image, medals,
             levelProgressX::levelProgressX::CompleteLevel);
}

// Held, the key asks every frame; the fader takes the first request and drops the rest, and by
// then the marker is clear, so the later requests name sub-chapter 1's screen to no effect.
void statistics_Setter_4x::onFrame() {
  if (!platform::input().backHeld()) return;
  core::resetAdvancedLevel();
  core::leaveChapter(core::advancedLevelChoiceScreen(), platform::kBlack,
                     core::kResultOrChoiceFadeSpeed, core::clearAdvancedChapterMarker);
}

}  // namespace statisticsx
