// The game's one random source, and its one seeding point.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

// Seeded from std::random_device at process start unless the host seeds it.
std::mt19937& randomSource();
void seedRandom(std::uint32_t seed);

// A uniformly drawn integer from 0 to bound - 1 (bound >= 1) from `source`. Inline, so a loop
// that draws many (the pattern generator) holds the source once and pays no call per draw; the
// draws are those of randomBelow(bound) on the same source.
inline int randomBelow(std::mt19937& source, int bound) {
  if (bound <= 1) return 0;
  return std::uniform_int_distribution<int>(0, bound - 1)(source);
}
// The same from the game's source.
int randomBelow(int bound);
// A uniformly drawn integer from low (included) to high (excluded); low when the range is empty.
int randomRange(int low, int high);

}  // namespace platform
