// `firstOf`: where the first of a few characters stands in a short text.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Where the first of `stops` stands in `text` from `from` on, or the text's size when none does
// (find_first_of's answer, with no npos to clamp). A plain scan: the game's texts are short, and
// the C++ library's searches cost the page more code than the scan does.
inline std::size_t firstOf(std::string_view text, std::string_view stops, std::size_t from = 0) {
  for (; from < text.size(); ++from) {
    for (const char stop : stops) {
      if (text[from] == stop) return from;
    }
  }
  return text.size();
}

}  // namespace platform
