// The table of 2^(k/128) worked out in 126-bit fixed point: exact enough that every entry is the
// double nearest the true value, as the C library's own table has them. Written for little code
// (shifts by constants, the browser's own rounding of a 64-bit integer to a double), as the page
// downloads it instead of the table.
#include "hosts/web/exp_table.h"

#include "hosts/web/double_bits.h"

namespace hosts::web {
namespace {

// Numbers in [0, 4) with 126 bits after the point.
using Fixed = unsigned __int128;
constexpr int kPoint = 126;
constexpr Fixed kOne = Fixed{1} << kPoint;

// a·b, cut to 126 bits after the point (the product is below 4).
Fixed times(Fixed a, Fixed b) {
  const auto a1 = static_cast<std::uint64_t>(a >> 64), a0 = static_cast<std::uint64_t>(a);
  const auto b1 = static_cast<std::uint64_t>(b >> 64), b0 = static_cast<std::uint64_t>(b);
  const Fixed low = Fixed{a0} * b0, cross1 = Fixed{a0} * b1, cross2 = Fixed{a1} * b0;
  const Fixed middle =
      (low >> 64) + static_cast<std::uint64_t>(cross1) + static_cast<std::uint64_t>(cross2);
  const Fixed high = Fixed{a1} * b1 + (cross1 >> 64) + (cross2 >> 64) + (middle >> 64);
  // The product's bits from 126 up: high holds those from 128, middle's top bits 126 and 127.
  return (high << (128 - kPoint)) | (static_cast<std::uint64_t>(middle) >> (kPoint - 64));
}

// The square root of a number in [1, 4), bit by bit from the units down.
Fixed squareRoot(Fixed x) {
  Fixed root = 0, bit = kOne;
  for (int i = 0; i <= kPoint; ++i, bit >>= 1) {
    if (times(root | bit, root | bit) <= x) root |= bit;
  }
  return root;
}

// x as the nearest double: its top 64 bits with a last bit set for any below them, which the
// conversion then rounds as the whole number would be.
double nearestDouble(Fixed x) {
  const auto low = static_cast<std::uint64_t>(x);
  return static_cast<double>(static_cast<std::uint64_t>(x >> 64) | (low != 0 ? 1 : 0)) * 0x1p64;
}

double powerOfTwo(int exponent) {
  return fromBits(static_cast<std::uint64_t>(1023 + exponent) << 52);
}

}  // namespace

void makeExpTable(std::uint64_t* out) {
  // 2^(1/2), 2^(1/4), ... 2^(1/128): one square root after another.
  Fixed roots[7];
  Fixed below = 2 * kOne;
  for (Fixed& root : roots) {
    below = root = squareRoot(below);
  }
  for (std::size_t k = 0; k < kExpTableSteps; ++k) {
    // 2^(k/128) as the product of the roots k's bits name: at most 7 cuts, far below the 2^-119
    // the nearest doubles need here.
    Fixed power = kOne;
    for (std::size_t bit = 0; bit < 7; ++bit) {
      if ((k >> bit) & 1) power = times(power, roots[6 - bit]);
    }
    const double h = nearestDouble(power) * powerOfTwo(-kPoint);
    out[2 * k + 1] = bitsOf(h) - (std::uint64_t{k} << 52) / kExpTableSteps;
    // T = (power - H) / H, from H's 53-bit mantissa m: the difference moved up until the quotient
    // has 63 or 64 bits, divided by m bit by bit, a remainder kept as the last bit, and rounded
    // by the conversion to a double.
    constexpr std::uint64_t kLeadingOne = std::uint64_t{1} << 52;
    const std::uint64_t mantissa = (bitsOf(h) & (kLeadingOne - 1)) | kLeadingOne;
    const Fixed nearest = Fixed{mantissa} << (kPoint - 52);
    const bool negative = power < nearest;
    Fixed difference = negative ? nearest - power : power - nearest;
    if (difference == 0) {
      out[2 * k] = 0;
      continue;
    }
    int up = 0;
    while ((difference >> 115) == 0) {
      difference <<= 1;
      ++up;
    }
    std::uint64_t quotient = 0, rest = 0;
    for (int i = 0; i < 116; ++i, difference <<= 1) {
      rest = (rest << 1) | static_cast<std::uint64_t>(difference >> 115 & 1);
      quotient <<= 1;
      if (rest >= mantissa) {
        rest -= mantissa;
        quotient |= 1;
      }
    }
    const double t =
        static_cast<double>(quotient | (rest != 0 ? 1 : 0)) * powerOfTwo(-(kPoint - 52) - up);
    out[2 * k] = bitsOf(negative ? -t : t);
  }
}

}  // namespace hosts::web
