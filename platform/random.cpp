// The game's random source: one std::mt19937 that every draw of the game goes through.
#include "platform/random.h"

#include <unistd.h>

#include "platform/error_line.h"

namespace platform {
namespace {

// A seed from the system's entropy: the kernel's natively, the browser's crypto in the page. Asked
// for directly, as std::random_device would ask for it, without its device names and messages.
std::uint32_t entropySeed() {
  std::uint32_t seed = 0;
  if (getentropy(&seed, sizeof seed) != 0) {
    errorLine("Dot Pattern: the system gave no random seed; the game's draws start from 0");
  }
  return seed;
}

}  // namespace

std::mt19937& randomSource() {
  static std::mt19937 source{entropySeed()};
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
