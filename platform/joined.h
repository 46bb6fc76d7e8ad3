// Log lines and labels joined from several texts in one string.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// The texts appended in order to one string: a chain of `+` makes and drops a new string at
// every step, which the page pays for in code at each line the game writes. Numbers go in as
// texts (wholeDigits), never as characters.
template <class... Texts>
requires(std::is_convertible_v<const Texts&, std::string_view>&&...) std::string
    joined(const Texts&... texts) {
  std::string line;
  ((line += texts), ...);
  return line;
}

}  // namespace platform
