// The page's table for the C library's exp, exp2 and pow: what it implements is that library's
// `__exp_data` with its constants, its 2 KB table of 2^(k/128) left empty in the download and
// made as the page starts (fillExpTable); it implements no part of the functions themselves.
//
// The table is 256 numbers that look random to gzip, some 2 KB of the page's wasm packed, while
// working them out takes a few microseconds. Made the same as the library's own, bit for bit (a
// test holds them side by side), every exponential on the page (the tune's and the click's decay)
// is the same number as before. The game's static constructors, run at build time, use none.
#include <cstdint>

#include "hosts/web/exp_table.h"

// The library's layout of it (musl's exp_data.h), which its exp, exp2 and pow read.
struct ExpData {
  double invln2N;
  double shift;
  double negln2hiN;
  double negln2loN;
  double poly[4];
  double exp2_shift;
  double exp2_poly[5];
  std::uint64_t tab[2 * hosts::web::kExpTableSteps];
};

// NOLINTNEXTLINE(bugprone-reserved-identifier,cppcoreguidelines-avoid-non-const-global-variables)
extern "C" ExpData __exp_data = {
    .invln2N = 0x1.71547652b82fep0 * hosts::web::kExpTableSteps,
    .shift = 0x1.8p52,
    .negln2hiN = -0x1.62e42fefa0000p-8,
    .negln2loN = -0x1.cf79abc9e3b3ap-47,
    .poly = {0x1.ffffffffffdbdp-2, 0x1.555555555543cp-3, 0x1.55555cf172b91p-5,
             0x1.1111167a4d017p-7},
    .exp2_shift = 0x1.8p52 / hosts::web::kExpTableSteps,
    .exp2_poly = {0x1.62e42fefa39efp-1, 0x1.ebfbdff82c424p-3, 0x1.c6b08d70cf4b5p-5,
                  0x1.3b2abd24650ccp-7, 0x1.5d7e09b4e3a84p-10},
    .tab = {},
};

namespace hosts::web {

void fillExpTable() {
  makeExpTable(__exp_data.tab);
}

}  // namespace hosts::web
