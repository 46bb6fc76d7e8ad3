// Clearing the chapter markers where no chapter (or only the first advanced one) is in use.
#include "screens/marker_resets.h"

#include "core/game_state.h"
#include "core/rules.h"
#include "core/scene_names.h"

namespace {

// clang-format off
const screens::Transition kToBlinkChapter{"chapter4x_to_blink", nullptr, {}, {core::scene::kAdvancedLevelChoice2}, platform::kBlack, core::kResultOrChoiceFadeSpeed};
// clang-format on

}  // namespace

void clearChapterMarkers::onCreate() {
  chapterNumber2::chapterNumberHolder2State::chapterNumber = 0;
  chapterNumber3::chapterNumberHolder3State::chapterNumber = 0;
  chapterNumber4::chapterNumberHolder4State::chapterNumber = 0;
  chapterNUmber4x2::chapterNumberHolder4x2State::chapterNumber4x = 0;
}

void clearBlinkMarker::onCreate() {
  chapterNUmber4x2::chapterNumberHolder4x2State::chapterNumber4x = 0;
}

chapter4x_to_blink::chapter4x_to_blink() : Navigation(kToBlinkChapter) {}

void chapter4x_to_blink::onCreate() {
  btn = listen([this] { goToBlink(); });
}

void chapter4x_to_blink::goToBlink() {
  go();
}
