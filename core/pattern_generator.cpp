// Pattern generation: a first dot drawn from the whole board, then each step drawn from the move
// table of the dot before it until it finds a dot not used yet.
#include "core/pattern_generator.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/random.h"

namespace core {
namespace {

constexpr int kDrawsPerStep = 50;

// Fills `pattern` from its first dot; false when a step used up its draws.
bool completeAttempt(const Board& board, const platform::IntArray& pattern,
                     platform::Field<int>& loopCount) {
  int size = static_cast<int>(pattern->size());
  int len = 0;
  while (len < size - 1) {
    loopCount = 0;
    while (true) {
      int current = (*pattern)[len];
      int candidate = board.reachable(current, platform::randomBelow(board.reach(current)));
      ++loopCount;
      if (!present(pattern, len, candidate)) {
        (*pattern)[++len] = candidate;
        break;
      }
      if (loopCount >= kDrawsPerStep) return false;
    }
  }
  return true;
}

}  // namespace

bool present(const platform::IntArray& arr, int len, int num) {
  if (!arr || len <= 0) return false;
  int last = std::min<int>(len, static_cast<int>(arr->size()));
  return std::find(arr->begin(), arr->begin() + last, num) != arr->begin() + last;
}

std::string textForm(const std::vector<int>& pattern, TextForm form) {
  std::string text;
  for (int dot : pattern) {
    text += std::to_string(dot);
    if (form == TextForm::BlankAfterEach) text += ' ';
  }
  return text;
}

void compute(const Board& board, GeneratorFields fields, TextForm form,
             const std::function<void()>& onAttempt) {
  // A length the board cannot hold would make every attempt fail, for ever.
  int size = fields.SIZE;
  int dots = std::min<int>(fields.MAX, board.dots());
  if (size < 1 || size > dots) {
    int clamped = std::clamp(size, 1, dots);
    platform::log("A pattern of " + std::to_string(size) + " dots cannot be drawn on a board of " +
                  std::to_string(dots) + "; making one of " + std::to_string(clamped));
    size = clamped;
  }
  while (true) {
    if (onAttempt) onAttempt();
    // Every attempt makes a new array: whoever holds the last pattern keeps it unchanged.
    auto pattern = std::make_shared<std::vector<int>>(size, 0);
    fields.finalArray = pattern;
    (*pattern)[0] = platform::randomBelow(fields.MAX) + 1;
    if (completeAttempt(board, pattern, fields.loopCount)) break;
  }
  fields.final_num = textForm(*fields.finalArray, form);
}

}  // namespace core
