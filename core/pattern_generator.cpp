// Pattern generation: a first dot drawn from the whole board, then each step drawn from the move
// table of the dot before it until it finds a dot not used yet.
#include "core/pattern_generator.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/engine.h"
#include "platform/format.h"
#include "platform/joined.h"
#include "platform/random.h"

namespace core {
namespace {

constexpr int kDrawsPerStep = 50;
// Room for the largest board's pattern, so an attempt needs no allocation.
constexpr int kMostDots = 16;

// Fills pattern[1 .. size - 1] from its first dot; false when a step used up its draws. The dots
// used so far are bits of a mask: a dot is new exactly when `present` would say it is not among
// the dots placed before the current one, as the current dot is never in its own row.
bool completeAttempt(const Board& board, int* pattern, int size, std::mt19937& random,
                     platform::Field<int>& loopCount) {
  std::uint32_t used = 1U << pattern[0];
  for (int len = 0; len < size - 1; ++len) {
    const int current = pattern[len];
    const int reach = board.reach(current);
    const std::uint8_t* row =
        &board.table[static_cast<std::size_t>(current - 1) * board.cellsPerRow];
    int draws = 0;
    int candidate = 0;
    do {
      candidate = row[platform::randomBelow(random, reach)];
      ++draws;
    } while ((used & (1U << candidate)) != 0 && draws < kDrawsPerStep);
    loopCount = draws;
    if ((used & (1U << candidate)) != 0) return false;
    used |= 1U << candidate;
    pattern[len + 1] = candidate;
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
  text.reserve(pattern.size() * 3);
  for (int dot : pattern) {
    text += platform::wholeDigits(dot);
    if (form == TextForm::BlankAfterEach) text += ' ';
  }
  return text;
}

void compute(const Board& board, GeneratorFields fields, TextForm form, void (*onAttempt)()) {
  // A length the board cannot hold would make every attempt fail, for ever.
  int size = fields.SIZE;
  int dots = std::min<int>(fields.MAX, board.dots());
  if (size < 1 || size > std::min(dots, kMostDots)) {
    int clamped = std::clamp(size, 1, std::min(dots, kMostDots));
    platform::log(platform::joined(
        "A pattern of ", platform::wholeDigits(size), " dots cannot be drawn on a board of ",
        platform::wholeDigits(dots), "; making one of ", platform::wholeDigits(clamped)));
    size = clamped;
  }
  std::mt19937& random = platform::randomSource();
  std::array<int, kMostDots> pattern{};
  while (true) {
    if (onAttempt) onAttempt();
    pattern[0] = platform::randomBelow(random, fields.MAX) + 1;
    if (completeAttempt(board, pattern.data(), size, random, fields.loopCount)) break;
  }
  // A new array for the finished pattern: whoever holds the last pattern keeps it unchanged.
  fields.finalArray =
      platform::makeShared<std::vector<int>>(pattern.begin(), pattern.begin() + size);
  fields.final_num = textForm(*fields.finalArray, form);
}

}  // namespace core
