// Number formatting in the device's format, and the runner's shortest and quoted forms.
#include "platform/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

NumberFormat NumberFormat::forLocale(std::string_view tag) {
  // The languages whose everyday number format writes a decimal comma.
  static constexpr std::string_view kCommaLanguages[] = {
      "de", "fr", "es", "it", "pt", "nl", "ru", "pl", "tr", "sv", "da", "fi", "nb", "cs", "id"};
  std::string_view language = tag.substr(0, tag.find_first_of("-_"));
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
  return std::to_string(roundHalfEven(value));
}

std::string formatFixed(double value, const NumberFormat& format) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", std::isfinite(value) ? value : 0.0);
  std::string text = buffer;
  if (auto dot = text.find('.'); dot != std::string::npos) {
    text.replace(dot, 1, format.decimalSeparator);
  }
  return text;
}

std::string shortest(float value) {
#if defined(__EMSCRIPTEN__)
  // The web build's C++ library has no floating-point to_chars, and nothing there prints these
  // for a tool to read: nine digits always read back as the same float, and checking fewer would
  // bring strtof's long-double code into the page.
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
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
