// Number formatting in the device's format, and the runner's shortest and quoted forms.
#include "platform/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/double_bits.h"
#include "platform/first_of.h"
#include "platform/joined.h"

namespace platform {

NumberFormat NumberFormat::forLocale(std::string_view tag) {
  // The languages whose everyday number format writes a decimal comma.
  static constexpr std::string_view kCommaLanguages[] = {
      "de", "fr", "es", "it", "pt", "nl", "ru", "pl", "tr", "sv", "da", "fi", "nb", "cs", "id"};
  std::string_view language = tag.substr(0, firstOf(tag, "-_"));
  for (std::string_view comma : kCommaLanguages) {
    if (language == comma) return {","};
  }
  return {"."};
}

long roundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  double floor = std::floor(value);
  double fraction = value - floor;
  long whole = static_cast<long>(floor);
  if (fraction > 0.5) return whole + 1;
  if (fraction < 0.5) return whole;
  return (whole % 2 == 0) ? whole : whole + 1;
}

std::string formatWhole(double value) {
  return wholeDigits(roundHalfEven(value));
}

namespace {

// Writes `number` in decimal backwards so that it ends at `end`, in at least `width` digits
// (zeros in front); returns where it begins.
char* digitsBefore(char* end, std::uint64_t number, int width = 1) {
  do {
    *--end = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (--width > 0 || number != 0);
  return end;
}

// A whole number of any size, mantissa * 2^doublings, written backwards to end at `end`: a double
// of 2^53 or more, in base 10^9 digits from the lowest. 35 of them hold the largest double.
char* wholeDigitsBefore(char* end, std::uint64_t mantissa, int doublings) {
  constexpr std::uint32_t kBase = 1'000'000'000;
  std::uint32_t limbs[35] = {static_cast<std::uint32_t>(mantissa % kBase),
                             static_cast<std::uint32_t>(mantissa / kBase % kBase),
                             static_cast<std::uint32_t>(mantissa / kBase / kBase)};
  int used = 3;
  for (int i = 0; i < doublings; ++i) {
    std::uint32_t carry = 0;
    for (int limb = 0; limb < used; ++limb) {
      std::uint32_t doubled = limbs[limb] * 2 + carry;
      carry = doubled >= kBase ? 1 : 0;
      limbs[limb] = doubled - carry * kBase;
    }
    if (carry) limbs[used++] = carry;
  }
  while (used > 1 && limbs[used - 1] == 0)
    --used;
  for (int limb = 0; limb < used - 1; ++limb)
    end = digitsBefore(end, limbs[limb], 9);
  return digitsBefore(end, limbs[used - 1]);
}

// The digits written from `at` to `end`, as a string made from a pointer and a length: the page has
// that constructor anyway, and would carry the one from two pointers for these alone.
std::string digitsFrom(const char* at, const char* end) {
  return {at, static_cast<std::size_t>(end - at)};
}

}  // namespace

std::string wholeDigits(long value) {
  char text[24];
  char* const end = text + sizeof text;
  // Negated as an unsigned number, so the least long has its digits too.
  const auto magnitude = static_cast<std::uint64_t>(value);
  char* at = digitsBefore(end, value < 0 ? 0 - magnitude : magnitude);
  if (value < 0) *--at = '-';
  return digitsFrom(at, end);
}

std::string numbered(std::string_view prefix, long number) {
  return joined(prefix, wholeDigits(number));
}

std::string fixedDigits(double value, int decimals) {
  if (!std::isfinite(value)) value = 0;
  decimals = std::clamp(decimals, 0, 3);
  // |value| is mantissa * 2^shift exactly, read from its bits: 52 stored bits, the leading 1 of
  // a normal number, and an 11-bit biased exponent (subnormals share the least one's scale).
  const auto bits = bitsOf(value);
  const int biased = static_cast<int>(bits >> 52 & 0x7ff);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased != 0) mantissa |= std::uint64_t{1} << 52;
  int shift = std::max(biased, 1) - 1075;
  std::uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i)
    scale *= 10;
  // Written from the last digit back: the largest double has 309 whole digits.
  char text[320];
  char* const end = text + sizeof text;
  char* at = end;
  bool whole = mantissa != 0 && shift >= 0;
  // The value in units of the last decimal, rounded to nearest from the exact binary value, halves
  // to even; below 2^-64 of a unit it is 0. mantissa * scale stays below 2^63.
  std::uint64_t units = 0;
  if (!whole && mantissa != 0 && shift > -64) {
    std::uint64_t scaled = mantissa * scale;
    int bits = -shift;
    units = scaled >> bits;
    std::uint64_t rest = scaled & ((std::uint64_t{1} << bits) - 1);
    std::uint64_t half = std::uint64_t{1} << (bits - 1);
    if (rest > half || (rest == half && units % 2 == 1)) ++units;
  }
  if (decimals) {
    at = digitsBefore(at, units % scale, decimals);
    *--at = '.';
  }
  at = whole ? wholeDigitsBefore(at, mantissa, shift) : digitsBefore(at, units / scale);
  if (std::signbit(value)) *--at = '-';
  return digitsFrom(at, end);
}

std::string formatFixed(double value, const NumberFormat& format) {
  const std::string digits = fixedDigits(value, 2);
  // The point always stands before the two decimals.
  const std::string_view text = digits;
  return joined(text.substr(0, text.size() - 3), format.decimalSeparator,
                text.substr(text.size() - 2));
}

std::string shortest(float value) {
#if defined(__EMSCRIPTEN__)
  // The web build's C++ library has no floating-point to_chars, and nothing there prints these
  // for a tool to read: three decimals without trailing zeros, which keeps printf's and strtof's
  // floating-point code out of the page.
  std::string text = fixedDigits(value, 3);
  while (text.back() == '0')
    text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
#else
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc{}) return "nan";
  return std::string(buffer, end);
#endif
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace platform
