// Classic questions: the length by question number, the pattern, and the chapter's way of
// showing it (digits, hidden after a while, reversed, letters).
#include "core/program.h"

#include <algorithm>
#include <string>

#include "core/boards.h"
#include "core/dot_names.h"
#include "core/pattern_generator.h"
#include "platform/engine.h"
#include "platform/format.h"

namespace PatternGameNumberGenerator {
namespace {

using display_Result::Result_displayState;

// Chapter 4's letter for a character of the pattern's text: a dot's digit its letter, a blank a
// blank, anything else nothing.
std::string letterOf(char c) {
  if (c >= '1' && c <= '0' + core::kBoard3x3.dots()) return core::writtenDot(c - '0', true);
  return c == ' ' ? " " : "";
}

}  // namespace

void Program::Compute() {
  core::compute(core::kBoard3x3, {finalArray, final_num, loopCount, SIZE, MAX},
                core::TextForm::BlankAfterEach, [] {
                  platform::log("****");
                  platform::log(platform::wholeDigits(computeDebugNumber));
                  platform::log("****");
                  ++computeDebugNumber;
                });
}

bool Program::present(const platform::IntArray& arr, int len, int num) {
  return core::present(arr, len, num);
}

void Program::onCreate() {
  num = label();
  if (!num) platform::log("Program needs a text label on its object to show the pattern");
  auto show = [this](const std::string& text) {
    if (num) num->setText(text);
  };
  show("");

  int question = Result_displayState::questionCount;
  SIZE = question == 1 ? fqs : question == 2 ? sqs : tqs;
  Compute();
  Result_displayState::questionCount += 1;
  show(final_num);
  platform::log("after awake num is" + (num ? num->text() : *final_num));

  // Each chapter marker is tested for itself: with both set, the pattern is reversed, then
  // turned into letters.
  if (chapterNumber3::chapterNumberHolder3State::chapterNumber == 3) {
    platform::log("number for chapter 3 ready");
    std::reverse(final_num->begin(), final_num->end());
    show(final_num);
  }
  if (chapterNumber4::chapterNumberHolder4State::chapterNumber == 4) {
    platform::log("number for chapter4 is ready");
    for (char c : *final_num) {
      str = std::string(1, c);
      platform::log("checking for converting " + *str);
      final_num1 += letterOf(c);
    }
    show(final_num1);
  }
  final_num1 = "";
}

void Program::onFrame() {
  if (!num) return;
  // Chapter 2 ("memorize"): the pattern goes once the countdown has run disappearTime seconds.
  if (chapterNumber2::chapterNumberHolder2State::chapterNumber == 2 &&
      clock_counter::CountdownScriptState::timer <=
          clock_counter::CountdownScriptState::mainTimer - disappearTime) {
    num->setText("");
  }
}

}  // namespace PatternGameNumberGenerator
