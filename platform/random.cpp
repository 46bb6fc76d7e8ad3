// The game's random source: one std::mt19937 that every draw of the game goes through.
#include "platform/random.h"

namespace platform {

std::mt19937& randomSource() {
  static std::mt19937 source{std::random_device{}()};
  return source;
}

void seedRandom(std::uint32_t seed) {
  randomSource().seed(seed);
}

int randomBelow(int bound) {
  return randomBelow(randomSource(), bound);
}

int randomRange(int low, int high) {
  return low + randomBelow(high - low);
}

}  // namespace platform
