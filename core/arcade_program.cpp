// Arcade questions: every pattern of a run has a length of its own, drawn from minsize up to
// (not including) maxsize, written as digits without separators.
#include "core/arcade_program.h"

#include "core/boards.h"
#include "core/pattern_generator.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace arcadePatternNumberGenerator {

void Arcade_Program::Compute() {
  core::compute(core::kBoard3x3, {finalArray, final_num, loopCount, SIZE, MAX},
                core::TextForm::Joined);
}

bool Arcade_Program::present(const platform::IntArray& arr, int len, int num) {
  return core::present(arr, len, num);
}

void Arcade_Program::onCreate() {
  num = label();
  if (num) num->setText(" ");
  SIZE = platform::randomRange(minsize, maxsize);
  Compute();
  if (!num) {
    platform::log("Arcade_Program needs a text label on its object to show the pattern");
    return;
  }
  num->setText(final_num);
}

}  // namespace arcadePatternNumberGenerator
