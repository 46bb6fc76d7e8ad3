// The page's sines without the C library's reduction of huge angles: what it implements is the
// one function that reduction is, as a stop with an error line; it does not reduce anything.
//
// musl's sin and cos bring angles past about 2^20·π/2 down by a 2.8 KB table of 2/π's digits
// (`__rem_pio2_large`), which is most of the page's sine. The game never asks that much: the
// tune's waves run to about 14,000 radians, the click's to about 500, the look's to a turn or two
// (and the countdown's beat to 60 seconds' worth). Everything below the bound takes musl's own
// short reduction as before, so every sine on the page is the same number to the last bit; one
// past it would be a fault in the game, and stops it with a line on the console rather than
// giving a wrong wave.
#include "platform/error_line.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): the C library's own name, the one it links
extern "C" int __rem_pio2_large(double*, double*, int, int, int) {
  platform::errorLine("Dot Pattern: a sine of an angle past 2^20 quarter-turns; the page stops");
  __builtin_trap();
}
