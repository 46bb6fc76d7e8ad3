// A double's bits, for the game's number work: the page's C++ library has no std::bit_cast yet.
#pragma once

#include <cstdint>
#include <cstring>

namespace platform {

inline std::uint64_t bitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace platform
