// Classic questions: the length by question number, the pattern, and the chapter's way of
// showing it (digits, hidden after a while, reversed, letters).
#include "core/program.h"

#include <algorithm>

#include "core/boards.h"
#include "core/dot_names.h"
#include "core/pattern_generator.h"
#include "platform/engine.h"

namespace PatternGameNumberGenerator {
namespace {

using display_Result::Result_displayState;

}  // namespace

void Program::Compute() {
  core::compute(core::kBoard3x3, {finalArray, final_num, loopCount, SIZE, MAX},
                core::TextForm::BlankAfterEach, [] {
                  platform::log("****");
                  platform::log(std::to_string(computeDebugNumber));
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
  // Chapter 4's letters for the digits of the text; its blanks stay blanks.
  for (int dot = 1; dot <= core::kBoard3x3.dots(); ++dot)
    mydict.emplace(std::to_string(dot), core::writtenDot(dot, true));
  mydict.emplace(" ", " ");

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
    charArray.assign(final_num->begin(), final_num->end());
    std::reverse(charArray.begin(), charArray.end());
    final_num = std::string(charArray.begin(), charArray.end());
    show(final_num);
  }
  if (chapterNumber4::chapterNumberHolder4State::chapterNumber == 4) {
    platform::log("number for chapter4 is ready");
    charArray.assign(final_num->begin(), final_num->end());
    for (char c : charArray) {
      str = std::string(1, c);
      platform::log("checking for converting " + *str);
      final_num1 = *final_num1 + mydict[*str];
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
