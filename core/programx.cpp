// Advanced questions: the length by question number on the 4×4 board, and in sub-chapter 2 the
// pattern shown only while the whole seconds left are odd.
#include "core/programx.h"

#include "core/boards.h"
#include "core/chapter.h"
#include "core/pattern_generator.h"
#include "platform/engine.h"

namespace PatternNumberGenerator4x {

void Programx::Compute() {
  core::compute(core::kBoard4x4, {finalArray, final_num, loopCount, SIZE, MAX},
                core::TextForm::BlankAfterEach);
}

bool Programx::present(const platform::IntArray& arr, int len, int num) {
  return core::present(arr, len, num);
}

void Programx::onCreate() {
  int& question = resultDisplayX::Result_displayXState::questionCount.get();
  SIZE = question == 1 ? fqs : question == 2 ? sqs : tqs;
  Compute();
  question += 1;
  if (!number) {
    platform::log("Programx has no pattern label assigned; the pattern cannot be shown");
    return;
  }
  number->setText(final_num);
}

void Programx::onFrame() {
  if (!number || core::advancedChapterInUse() != 2) return;
  int seconds = static_cast<int>(clock_counter::CountdownScriptState::timer);
  number->setText(seconds % 2 != 0 ? *final_num : std::string());
}

}  // namespace PatternNumberGenerator4x
