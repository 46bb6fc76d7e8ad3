// The game's one random source, and its one seeding point.
#pragma once

#include <bit>
#include <cstdint>
#include <random>

namespace platform {

// Seeded from the system's entropy at its first use unless the host seeds it first.
std::mt19937& randomSource();
void seedRandom(std::uint32_t seed);

// A uniformly drawn integer from 0 to bound - 1 (bound >= 1) from `source`. Inline, so a loop
// that draws many (the pattern generator) holds the source once and pays no call per draw; the
// draws are those of randomBelow(bound) on the same source.
inline int randomBelow(std::mt19937& source, int bound) {
  if (bound <= 1) return 0;
#ifdef _LIBCPP_VERSION
  // The C++ library of the page (libc++) draws so for a source of 32 bits: as few of a draw's low
  // bits as hold bound - 1, drawn again until below bound. Written out, the same numbers come
  // without the general engine it builds for any source and width.
  const auto range = static_cast<std::uint32_t>(bound);
  const std::uint32_t mask = ~0U >> std::countl_zero(range - 1);
  std::uint32_t drawn = 0;
  do {
    drawn = source() & mask;
  } while (drawn >= range);
  return static_cast<int>(drawn);
#else
  return std::uniform_int_distribution<int>(0, bound - 1)(source);
#endif
}
// The same from the game's source.
int randomBelow(int bound);
// A uniformly drawn integer from low (included) to high (excluded); low when the range is empty.
int randomRange(int low, int high);

}  // namespace platform
