// The result screens' transitions as data, and the next-level rule.
#include "screens/result_navigation.h"

#include <string>

#include "core/chapter.h"
#include "core/game_state.h"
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

// What a level result hands back fresh, for the classic screens and for their advanced twins.
template <class Questions, class RightAnswers, class Answer>
struct LevelReset {
  static void retry() {
    Questions::questionCount = 1;
    RightAnswers::correctAnswerCount = 0;
    Answer::judjement = true;
    Answer::done = false;
  }
  static void toChapter() {
    RightAnswers::correctAnswerCount = 0;
    Answer::judjement = true;
    Answer::done = false;
    Questions::questionCount = 1;
  }
  static void toHome() {
    Questions::questionCount = 1;
    RightAnswers::correctAnswerCount = 0;
  }
};

using ClassicReset =
    LevelReset<display_Result::Result_displayState, statistics::statistics_setterState,
               detect_touch::Touch_detectState>;
using AdvancedReset =
    LevelReset<resultDisplayX::Result_displayXState, statisticsx::statistics_Setter_4xState,
               detectTouchx::Touch_detectXState>;

// Every way out of the arcade result: the next run starts from nothing with the full clock.
void arcadeReset() {
  arcadestatistics::Arcaade_Statistics_SetterState::correctAnswerCount = 0;
  arcadedetecttouch::Arcade_Touch_DetectState::input_enabled = false;
  arcadedetecttouch::Arcade_Touch_DetectState::judjement = true;
  arcadedetecttouch::Arcade_Touch_DetectState::done = false;
  arcadecountdown::Arcade_Countdown_ScriptState::curenttime = core::kArcadeRunSeconds;
}

// Rows: component, resets, log line, target, colour, speed.
// clang-format off
constexpr Transition kRetry             {"retry",                       ClassicReset::retry,      kNoText, kChapterQuestionScreen,        kBlack, kQuestionFadeSpeed};
// The next-level rule makes its own resets, or refuses, before the row runs.
constexpr Transition kNextLevel         {"nextLevel",                   nullptr,                  kNoText, kChapterQuestionScreen,        kBlack, kQuestionFadeSpeed};
constexpr Transition kResultToChapter   {"reslut_TO_ChapterScreens",    ClassicReset::toChapter,  kNoText, kChapterLevelChoiceScreen,     kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kResultToHome      {"result_to_home",              ClassicReset::toHome,     kNoText, {scene::kHome},                kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kRetryX            {"retryX",                      AdvancedReset::retry,     kNoText, {scene::kAdvancedQuestion},    kBlack, kQuestionFadeSpeed};
constexpr Transition kNextLevelX        {"nextLevelX",                  nullptr,                  kNoText, {scene::kAdvancedQuestion},    kBlack, kQuestionFadeSpeed};
constexpr Transition kResultXToChapter  {"Resultx_to_ChapterScreen",    AdvancedReset::toChapter, kNoText, {scene::kAdvancedLevelChoice}, kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kResultXToHome     {"resultX_to_home",             AdvancedReset::toHome,    kNoText, {scene::kHome},                kBlack, kResultOrChoiceFadeSpeed};
// The arcade retry fades through grey, the one transition that does.
constexpr Transition kArcadeRetry       {"Arcaderetry",                 arcadeReset,              kNoText, {scene::kArcadeQuestion},      kGrey,  kQuestionFadeSpeed};
constexpr Transition kArcadeToHome      {"Arcade_result_back_to_Home",  arcadeReset,              kNoText, {scene::kHomeFromArcade},      kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kArcadeToDifficulty{"Arcade_result_back_to_Score", arcadeReset,              kNoText, {scene::kArcadeDifficulty},    kBlack, kResultOrChoiceFadeSpeed};
// clang-format on

// The fields the next-level rule reads and writes, classic or advanced.
struct NextLevelFields {
  platform::Field<int>& selectedLevel;
  std::string (*progressKey)(int level);  // of the chapter in use
  platform::Field<int>& correctAnswerCount;
  platform::Field<int>& questionCount;
  void (*setQuestionSize)();
};

const NextLevelFields kClassicNext{
    level_Progress::LevelProgressState::selectedLevel,
    core::classicProgressKey,
    statistics::statistics_setterState::correctAnswerCount,
    display_Result::Result_displayState::questionCount,
    nextLevelQuestionSizeSetter::SetQuestionSize,
};

const NextLevelFields kAdvancedNext{
    levelProgressX::levelProgressXState::selectedLevel,
    core::advancedProgressKey,
    statisticsx::statistics_Setter_4xState::correctAnswerCount,
    resultDisplayX::Result_displayXState::questionCount,
    nextLevelQuestionSizeSetterX::SetQuestionSize,
};

// Moves the selected level on by one and sets up its questions, when the level just played is
// not the last and holds a medal; otherwise changes nothing and says false. A refusal is the
// button's normal answer, so it writes no log line.
bool nextLevelApplies(const NextLevelFields& fields) {
  int level = fields.selectedLevel;
  if (level < 1 || level >= core::kLevelsPerChapter) return false;
  if (progress::storedResult(fields.progressKey(level), progress::kMostMedal) < 1) return false;
  fields.correctAnswerCount = 0;
  fields.questionCount = 1;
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
