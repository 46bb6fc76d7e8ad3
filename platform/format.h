// Numbers as the player's device writes them, and the shortest forms the tools print.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The device's number format; only the decimal separator matters to the game.
struct NumberFormat {
  std::string decimalSeparator = ".";

  static NumberFormat forLocale(std::string_view tag);
};

// A whole number's decimal digits as std::to_string writes them (-12, 0, 345), without the C++
// library's digit tables, which the page would carry for them alone.
std::string wholeDigits(long value);

// A name or key with a number at its end, `prefix` then the number's digits ("Dot3", "highScore2"),
// made once here rather than by a `+` at every place that names one.
std::string numbered(std::string_view prefix, long number);

// A whole number, rounded to nearest with halves to the even neighbour (8.5 -> 8, 9.5 -> 10).
long roundHalfEven(double value);
std::string formatWhole(double value);

// The digits printf's %.Nf writes for 0 to 3 decimals, with a decimal point; non-finite values
// write as 0. Made here so the page's wasm carries no floating-point printf.
std::string fixedDigits(double value, int decimals);

// The fixed-point "f" format: two decimals with the device's separator (59.98, 59,98).
std::string formatFixed(double value, const NumberFormat& format);

// Shortest text that reads back as the same number: 5, 0.5, 59.98333 (in the page, where no
// tool reads them, to three decimals: 59.983).
std::string shortest(float value);

// A text in double quotes with `"` and `\` escaped, as the runner prints labels and log lines.
std::string quoted(std::string_view text);

}  // namespace platform
