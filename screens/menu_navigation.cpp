// The menu transitions as data: one row per component, run by the shared navigation code.
#include "screens/menu_navigation.h"

#include "core/chapter.h"
#include "core/rules.h"
#include "core/scene_names.h"

namespace {

namespace scene = core::scene;

using core::kQuestionFadeSpeed;
using core::kResultOrChoiceFadeSpeed;
using platform::kBlack;
using screens::kChapterQuestionScreen;
using screens::kNoText;
using screens::Transition;

const char* chapterStartLog() {
  return core::classicChapter().startLog;
}

// Rows: component, resets, log line, target, colour, speed, the chapter it leaves.
// clang-format off
constexpr Transition kToClassic      {"toClassic",          nullptr, kNoText,                                     {scene::kChapterChoice},       kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kHomeToArcade   {"home_to_Arcade1",    nullptr, kNoText,                                     {scene::kArcadeDifficulty},    kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kHomeToHowToPlay{"home_to_Howtoplay",  nullptr, kNoText,                                     {scene::kHowToPlay},           kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kToChapter1     {"home_to_chapter",    nullptr, {"entering into normal chapter screen"},     {scene::kLevelChoice},         kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kToChapter2     {"home_to_chapter2",   nullptr, {"entreeing into mermorise chapter screen"}, {scene::kLevelChoice2},        kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kToChapter3     {"home_to_chapter3",   nullptr, {"entering rev chapter screen"},             {scene::kLevelChoice3},        kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kToChapter4     {"home_to_chapter4",   nullptr, {"entering afla chapter"},                   {scene::kLevelChoice4},        kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kToAdvanced     {"home_to_chapter4X",  nullptr, {"entering adv chaptre scrren"},             {scene::kAdvancedLevelChoice}, kBlack, kResultOrChoiceFadeSpeed};
constexpr Transition kChapterToGame  {"chapter_to_game",    nullptr, {.inUse = chapterStartLog},                  kChapterQuestionScreen,        kBlack, kQuestionFadeSpeed};
constexpr Transition kChapterToGameX {"chapter_to_gameX",   nullptr, kNoText,                                     {scene::kAdvancedQuestion},    kBlack, kQuestionFadeSpeed};
constexpr Transition kBackToHome     {"chapter_to_Home",    nullptr, kNoText,                                     {scene::kHome},                kBlack, kResultOrChoiceFadeSpeed};
// Leaving the level choice leaves the chapter: only the marker in use is cleared, and only when
// the fade is taken.
constexpr Transition kBackToClassic  {"chapter_to_classic", nullptr, kNoText,                                     {scene::kChapterChoice},       kBlack, kResultOrChoiceFadeSpeed, core::clearClassicChapterMarker};
// clang-format on

}  // namespace

toClassic::toClassic() : Navigation(kToClassic) {}
void toClassic::onCreate() {
  btn = listen([this] { onClick(); });
}
void toClassic::onClick() {
  go();
}

home_to_Arcade1::home_to_Arcade1() : Navigation(kHomeToArcade) {}
void home_to_Arcade1::onCreate() {
  arcadebtn = listen([this] { changeScreen(); });
}
void home_to_Arcade1::changeScreen() {
  go();
}

home_to_Howtoplay::home_to_Howtoplay() : Navigation(kHomeToHowToPlay) {}
void home_to_Howtoplay::onCreate() {
  btn = listen([this] { gotoHTP(); });
}
void home_to_Howtoplay::gotoHTP() {
  go();
}

void ChapterButton::onCreate() {
  classic = listen([this] { onClick(); });
}
void ChapterButton::onClick() {
  go();
}
home_to_chapter::home_to_chapter() : ChapterButton(kToChapter1) {}
home_to_chapter2::home_to_chapter2() : ChapterButton(kToChapter2) {}
home_to_chapter3::home_to_chapter3() : ChapterButton(kToChapter3) {}
home_to_chapter4::home_to_chapter4() : ChapterButton(kToChapter4) {}
home_to_chapter4X::home_to_chapter4X() : ChapterButton(kToAdvanced) {}

chapter_to_game::chapter_to_game() : Navigation(kChapterToGame) {}
void chapter_to_game::onCreate() {
  lvl = listen(onClick);
}
void chapter_to_game::onClick() {
  screens::run(kChapterToGame);
}

chapter_to_gameX::chapter_to_gameX() : Navigation(kChapterToGameX) {}
void chapter_to_gameX::onCreate() {
  lvl = listen([this] { onClick(); });
}
void chapter_to_gameX::onClick() {
  go();
}

chapter_to_Home::chapter_to_Home() : BackKeyNavigation(kBackToHome) {}
chapter_to_classic::chapter_to_classic() : BackKeyNavigation(kBackToClassic) {}
