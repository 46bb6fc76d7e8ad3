// The page's sines and cosines without the C library's reduction of huge angles: what it
// implements is the one function that reduction is reached by (musl's __rem_pio2), by
// quarterTurns, bit for bit the library's own below about 2^20 quarter turns, and past that a stop
// with an error line; it does not reduce huge angles.
//
// musl's sin and cos bring angles past about 2^20·π/2 down by a 2.8 KB table of 2/π's digits
// (`__rem_pio2_large`), which is most of the page's sine, and its __rem_pio2 spells out a case
// for each of the first few quarter turns. The game never asks that much: the tune's waves run to
// about 14,000 radians, the click's to about 500, the look's to a turn or two (and the
// countdown's beat to 60 seconds' worth). Every sine on the page is the same number to the last
// bit as the library's; one past the bound would be a fault in the game, and stops it with a line
// on the console rather than giving a wrong wave.
#include <cmath>

#include "hosts/web/quarter_turns.h"
#include "platform/error_line.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): the C library's own name, the one it links
extern "C" int __rem_pio2(double x, double* y) {
  if (std::isfinite(x) && std::fabs(x) >= hosts::web::kMostQuarterTurns) {
    platform::errorLine("Dot Pattern: a sine of an angle past 2^20 quarter-turns; the page stops");
    __builtin_trap();
  }
  return hosts::web::quarterTurns(x, y);
}
