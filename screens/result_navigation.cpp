// The result screens' transitions as data, and the next-level rule.
#include "screens/result_navigation.h"

#include <string>

#include "core/chapter.h"
#include "core/game_state.h"
#include "core/level_reset.h"
#include "core/rules.h"
#include "core/scene_names.h"
#include "levels/advanced_levels.h"
#include "levels/classic_levels.h"
#include "levels/level_buttons.h"
#include "platform/engine.h"
#include "progress/best_result.h"

namespace {

namespace scene = core::scene;

using core::kQuestionFadeSpeed;
using core::kResultOrChoiceFadeSpeed;
using platform::kBlack;
using platform::kGrey;
using screens::kChapterLevelChoiceScreen;
using screens::kChapterQuestionScreen;
using screens::kNoText;
using screens::Transition;

// The level counted afresh, the answer flags left as the last question left them: the home
// buttons and the next-level rule.
template <class Questions, class RightAnswers>
void resetCount() {
  Questions::questionCount = 1;
  RightAnswers::correctAnswerCount = 0;
}
constexpr auto resetClassicCount =
    resetCount<display_Result::Result_displayState, statistics::statistics_setterState>;
constexpr auto resetAdvancedCount =
    resetCount<resultDisplayX::Result_displayXState, statisticsx::statistics_Setter_4xState>;

// Rows: component, resets, log line, target, colour, speed.
// clang-format off
constexpr Transition kRetry             {"retry",                       core::resetClassicLevel,  kNoText, kChapterQuestionScreen,        kBlack, kQuestionFadeSpeed};
// The next-level rule makes its own resets, or refuses, before the row runs.
constexpr Transition kNextLevel         {"nextLevel",                   nullptr,                  kNoText, kChapterQuestionScreen,        kBlack, kQuestionFadeSpeed};
constexpr Transition kResultToChapter   {"reslut_TO_ChapterScreens",    core::resetClassicLevel,  kNoText, kChapterLevelChoiceScreen,     kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kResultToHome      {"result_to_home",              resetClassicCount,        kNoText, {scene::kHome},                kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kRetryX            {"retryX",                      core::resetAdvancedLevel, kNoText, {scene::kAdvancedQuestion},    kBlack, kQuestionFadeSpeed};
constexpr Transition kNextLevelX        {"nextLevelX",                  nullptr,                  kNoText, {scene::kAdvancedQuestion},    kBlack, kQuestionFadeSpeed};
constexpr Transition kResultXToChapter  {"Resultx_to_ChapterScreen",    core::resetAdvancedLevel, kNoText, {scene::kAdvancedLevelChoice}, kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kResultXToHome     {"resultX_to_home",             resetAdvancedCount,       kNoText, {scene::kHome},                kBlack, kResultOrChoiceFadeSpeed};
// The arcade retry fades through grey, the one transition that does.
constexpr Transition kArcadeRetry       {"Arcaderetry",                 core::resetArcadeRun,     kNoText, {scene::kArcadeQuestion},      kGrey,  kQuestionFadeSpeed};
constexpr Transition kArcadeToHome      {"Arcade_result_back_to_Home",  core::resetArcadeRun,     kNoText, {scene::kHomeFromArcade},      kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kArcadeToDifficulty{"Arcade_result_back_to_Score", core::resetArcadeRun,     kNoText, {scene::kArcadeDifficulty},    kBlack, kResultOrChoiceFadeSpeed};
// clang-format on

// The fields the next-level rule reads and writes, classic or advanced.
struct NextLevelFields {
  platform::Field<int>& selectedLevel;
  std::string (*progressKey)(int level);  // of the chapter in use
  void (*resetCount)();
  void (*setQuestionSize)();
};

const NextLevelFields kClassicNext{
    level_Progress::LevelProgressState::selectedLevel,
    core::classicProgressKey,
    resetClassicCount,
    nextLevelQuestionSizeSetter::SetQuestionSize,
};

const NextLevelFields kAdvancedNext{
    levelProgressX::levelProgressXState::selectedLevel,
    core::advancedProgressKey,
    resetAdvancedCount,
    nextLevelQuestionSizeSetterX::SetQuestionSize,
};

// Moves the selected level on by one and sets up its questions, when the level just played is
// not the last and holds a medal; otherwise changes nothing and says false. A refusal is the
// button's normal answer, so it writes no log line.
bool nextLevelApplies(const NextLevelFields& fields) {
  int level = fields.selectedLevel;
  if (level < 1 || level >= core::kLevelsPerChapter) return false;
  if (progress::storedResult(fields.progressKey(level), progress::kMostMedal) < 1) return false;
  fields.resetCount();
  fields.selectedLevel = level + 1;
  fields.setQuestionSize();
  return true;
}

}  // namespace

retry::retry() : Navigation(kRetry) {}
void retry::onCreate() {
  retrybtn = listen([this] { Load(); });
}
void retry::Load() {
  go();
}

nextLevel::nextLevel() : Navigation(kNextLevel) {}
void nextLevel::onCreate() {
  nextbtn = listen([this] { movetoNextLevel(); });
}
void nextLevel::movetoNextLevel() {
  if (nextLevelApplies(kClassicNext)) go();
}

reslut_TO_ChapterScreens::reslut_TO_ChapterScreens() : Navigation(kResultToChapter) {}
void reslut_TO_ChapterScreens::onCreate() {
  backbtn = listen([this] { goToChapter(); });
}
void reslut_TO_ChapterScreens::goToChapter() {
  go();
}

result_to_home::result_to_home() : Navigation(kResultToHome) {}
void result_to_home::onCreate() {
  retrybtn = listen([this] { gotohome(); });
}
void result_to_home::gotohome() {
  go();
}

retryX::retryX() : Navigation(kRetryX) {}
void retryX::onCreate() {
  retrybtn = listen([this] { Load(); });
}
void retryX::Load() {
  go();
}

nextLevelX::nextLevelX() : Navigation(kNextLevelX) {}
void nextLevelX::onCreate() {
  nextbtn = listen([this] { movetoNextLevel(); });
}
void nextLevelX::movetoNextLevel() {
  if (nextLevelApplies(kAdvancedNext)) go();
}

Resultx_to_ChapterScreen::Resultx_to_ChapterScreen() : Navigation(kResultXToChapter) {}
void Resultx_to_ChapterScreen::onCreate() {
  backbtn = listen([this] { goToChapter(); });
}
void Resultx_to_ChapterScreen::goToChapter() {
  go();
}

resultX_to_home::resultX_to_home() : Navigation(kResultXToHome) {}
void resultX_to_home::onCreate() {
  retrybtn = listen([this] { gotohome(); });
}
void resultX_to_home::gotohome() {
  go();
}

Arcaderetry::Arcaderetry() : Navigation(kArcadeRetry) {}
void Arcaderetry::onCreate() {
  retry = listen([this] { Load(); });
}
void Arcaderetry::Load() {
  go();
}

void ArcadeResultExit::onCreate() {
  back_btn = listen([this] { goToScoreArea(); });
}
void ArcadeResultExit::goToScoreArea() {
  go();
}
Arcade_result_back_to_Home::Arcade_result_back_to_Home() : ArcadeResultExit(kArcadeToHome) {}
Arcade_result_back_to_Score::Arcade_result_back_to_Score()
    : ArcadeResultExit(kArcadeToDifficulty) {}
