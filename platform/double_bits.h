// A double's bits and the double of given bits, for the page's number work: its C++ library has no
// std::bit_cast yet.
#pragma once

#include <cstdint>
#include <cstring>

namespace hosts::web {

inline std::uint64_t bitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline double fromBits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace hosts::web
