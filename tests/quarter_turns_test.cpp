// The page's reduction of angles by quarter turns against the C library's own (musl's, from
// Emscripten's sources where they are installed): the same count and the same two doubles for
// every angle tried, the near multiples of π/2 and the bounds between its cases among them.
#include "hosts/web/quarter_turns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "hosts/web/double_bits.h"

#if DOTPATTERN_MUSL_REM_PIO2
// musl's own, built here under another name from its __rem_pio2.c.
extern "C" int dotpattern_musl_rem_pio2(double x, double* y);
#endif

namespace {

using hosts::web::bitsOf;
using hosts::web::fromBits;

// Angles where a reduction goes wrong if it does: the multiples of π/4 up to 2^20 quarter turns
// and a few ulps either side, every bound between the library's cases (high words) with the
// words next to them, the infinities and NaN, and random angles of every size, all in range.
std::vector<double> anglesToTry() {
  std::vector<double> angles;
  const auto withNeighbours = [&angles](double x) {
    std::uint64_t bits = bitsOf(x);
    for (std::uint64_t step = 0; step < 4; ++step) {
      angles.push_back(fromBits(bits + step));
      angles.push_back(fromBits(bits - step));
    }
  };
  const double quarter = std::acos(-1.0) / 2;
  for (double k = 1; k < 64; ++k)
    withNeighbours(k * quarter / 2);
  for (double k = 64; k < 0x1p21; k = std::ceil(k * 1.01))
    withNeighbours(k * quarter / 2);
  for (const std::uint32_t high :
       {0x3fe921fbU, 0x3ff921fbU, 0x400921fbU, 0x4002d97cU, 0x400f6a7aU, 0x4012d97cU, 0x4015fdbcU,
        0x401921fbU, 0x401c463bU, 0x413921faU}) {
    for (const std::uint32_t word : {high - 1, high, high + 1}) {
      for (const std::uint64_t low :
           {std::uint64_t{0}, std::uint64_t{0xffffffff}, std::uint64_t{0x54442d18}})
        withNeighbours(fromBits(std::uint64_t{word} << 32 | low));
    }
  }
  angles.push_back(std::numeric_limits<double>::infinity());
  angles.push_back(std::numeric_limits<double>::quiet_NaN());
  std::mt19937_64 random(23);
  std::uniform_int_distribution<std::uint64_t> inRange(bitsOf(0.75), bitsOf(0x1.921faffffffffp20));
  for (int i = 0; i < 400000; ++i)
    angles.push_back(fromBits(inRange(random)));
  // The tune's and the click's waves: whole samples of their frequencies.
  for (int i = 0; i < 200000; ++i)
    angles.push_back(2 * std::acos(-1.0) * 440 * i / 44100);
  std::erase_if(angles, [](double x) { return std::fabs(x) >= hosts::web::kMostQuarterTurns; });
  const std::size_t count = angles.size();
  for (std::size_t i = 0; i < count; ++i)
    angles.push_back(-angles[i]);
  return angles;
}

TEST(QuarterTurns, AreTheCLibrarysOwnBitForBit) {
#if DOTPATTERN_MUSL_REM_PIO2
  for (const double x : anglesToTry()) {
    double ours[2] = {}, theirs[2] = {};
    const int n = hosts::web::quarterTurns(x, ours);
    ASSERT_EQ(n, dotpattern_musl_rem_pio2(x, theirs)) << std::hexfloat << x;
    ASSERT_EQ(bitsOf(ours[0]), bitsOf(theirs[0])) << std::hexfloat << x;
    ASSERT_EQ(bitsOf(ours[1]), bitsOf(theirs[1])) << std::hexfloat << x;
  }
#else
  GTEST_SKIP() << "musl's __rem_pio2.c (Emscripten's sources) is not installed here";
#endif
}

TEST(QuarterTurns, LeaveLessThanAnEighthTurn) {
  const double quarter = std::acos(-1.0) / 2;
  for (const double x : {1.0, 2.5, -4.0, 100.0, 14000.0, -0x1p20}) {
    double y[2] = {};
    const int n = hosts::web::quarterTurns(x, y);
    EXPECT_LE(std::fabs(y[0]), quarter / 2 * 1.0001) << x;
    EXPECT_NEAR(static_cast<long double>(x), n * static_cast<long double>(quarter) + y[0] + y[1],
                std::fabs(x) * 1e-15)
        << x;
  }
}

}  // namespace
