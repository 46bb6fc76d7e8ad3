// The C library's reduction of an angle by quarter turns, in less code: its cases for angles up to
// 9π/4 are one round of its general one with the count read off the angle's high word, and are
// written so here; its second and third rounds are one loop.
#include "hosts/web/quarter_turns.h"

#include <cstdint>

#include "hosts/web/double_bits.h"

namespace hosts::web {
namespace {

// π/2 cut into 33-bit parts, each with what is left of π/2 after it (musl's, from FreeBSD's).
constexpr double kToInteger = 0x1.8p52;
constexpr double kPiOver4 = 0x1.921fb54442d18p-1;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kPart1 = 1.57079632673412561417e+00, kRest1 = 6.07710050650619224932e-11;
// The further rounds: a part and its rest, taken while the result has lost more than `lost`
// binary digits to cancellation.
struct Round {
  double part, rest;
  int lost;
};
constexpr Round kRounds[] = {{6.07710050630396597660e-11, 2.02226624879595063154e-21, 16},
                             {2.02226624871116645580e-21, 8.47842766036889956997e-32, 49}};

int exponentOf(double value) {
  return static_cast<int>(bitsOf(value) >> 52 & 0x7ff);
}

}  // namespace

int quarterTurns(double x, double* y) {
  const std::uint64_t bits = bitsOf(x);
  const bool negative = (bits >> 63) != 0;
  const auto ix = static_cast<std::uint32_t>(bits >> 32 & 0x7fffffff);
  if (ix >= 0x7ff00000) {
    y[0] = y[1] = x - x;
    return 0;
  }
  // Near 1, 2, 3 and 4 quarter turns the one round would cancel too much: those go the general way.
  const bool cancels =
      ix <= 0x400f6a7a ? (ix & 0xfffff) == 0x921fb : ix == 0x4012d97c || ix == 0x401921fb;
  const bool few = ix <= 0x401c463b && !cancels;
  double turns = 0;
  if (few) {
    // Up to 9π/4: the count by the high word's bounds at 3π/4, 5π/4 and 7π/4.
    const int n = ix <= 0x4002d97c ? 1 : ix <= 0x400f6a7a ? 2 : ix <= 0x4015fdbc ? 3 : 4;
    turns = negative ? -n : n;
  } else {
    turns = x * kTwoOverPi + kToInteger - kToInteger;
  }
  double rest = x - turns * kPart1;
  double cut = turns * kRest1;
  if (!few) {
    // The nearest count, which only a rounding mode other than to nearest can miss.
    const double off = rest - cut < -kPiOver4 ? -1 : rest - cut > kPiOver4 ? 1 : 0;
    if (off != 0) {
      turns += off;
      rest = x - turns * kPart1;
      cut = turns * kRest1;
    }
    y[0] = rest - cut;
    for (const Round& round : kRounds) {
      if (static_cast<int>(ix >> 20) - exponentOf(y[0]) <= round.lost) break;
      const double before = rest;
      cut = turns * round.part;
      rest = before - cut;
      cut = turns * round.rest - ((before - rest) - cut);
      y[0] = rest - cut;
    }
  }
  y[0] = rest - cut;
  y[1] = (rest - y[0]) - cut;
  return static_cast<int>(turns);
}

}  // namespace hosts::web
