// The page's table of 2^(k/128) against the C library's own (musl's, from Emscripten's sources
// where they are installed), entry for entry, and against long double arithmetic anywhere.
#include "hosts/web/exp_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if DOTPATTERN_MUSL_EXP_DATA
// musl's own table, built here under another name from its exp_data.c.
struct MuslExpData {
  double constants[14];
  std::uint64_t tab[2 * hosts::web::kExpTableSteps];
};
extern "C" const MuslExpData dotpattern_musl_exp_data;
#endif

namespace {

constexpr std::size_t kEntries = 2 * hosts::web::kExpTableSteps;

TEST(ExpTable, IsTheCLibrarysOwnBitForBit) {
#if DOTPATTERN_MUSL_EXP_DATA
  std::uint64_t made[kEntries];
  hosts::web::makeExpTable(made);
  for (std::size_t i = 0; i < kEntries; ++i)
    EXPECT_EQ(made[i], dotpattern_musl_exp_data.tab[i]) << i;
#else
  GTEST_SKIP() << "musl's exp_data.c (Emscripten's sources) is not installed here";
#endif
}

TEST(ExpTable, EachEntryIsTwoToTheKth128th) {
  std::uint64_t made[kEntries];
  hosts::web::makeExpTable(made);
  for (std::size_t k = 0; k < hosts::web::kExpTableSteps; ++k) {
    const std::uint64_t bitsH = made[2 * k + 1] + (std::uint64_t{k} << 52) / 128;
    double h = 0, t = 0;
    std::memcpy(&h, &bitsH, sizeof h);
    std::memcpy(&t, &made[2 * k], sizeof t);
    const long double exact = std::exp2(static_cast<long double>(k) / 128);
    // H is within half a step of a double, T within a hair of the rest.
    EXPECT_LE(std::fabs(exact - h), std::ldexp(1.0L, -53) * 1.01L) << k;
    EXPECT_LE(std::fabs(exact - h * (1 + static_cast<long double>(t))), std::ldexp(1.0L, -61)) << k;
  }
}

}  // namespace
