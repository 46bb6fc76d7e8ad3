// The best-of rule for every result the game keeps on the device: medals and arcade scores.
#include "progress/best_result.h"

#include <algorithm>

#include "platform/engine.h"

namespace progress {
namespace {

unsigned keptCount = 0;
bool newBest = false;

}  // namespace

std::optional<int> readResult(const std::string& key, int most) {
  const std::optional<std::int32_t> stored = platform::store().read(key);
  if (!stored) return std::nullopt;
  return *stored >= 0 && *stored <= most ? *stored : 0;
}

int storedResult(const std::string& key, int most) {
  return readResult(key, most).value_or(0);
}

void keepBest(const std::string& key, int value, int most) {
  if (value < 0 || value > most) {
    const int kept = std::clamp(value, 0, most);
    platform::log("keepBest: " + std::to_string(value) + " is no result for " + key + " (0 to " +
                  std::to_string(most) + "); " + std::to_string(kept) + " is kept");
    value = kept;
  }
  platform::Store& store = platform::store();
  const std::optional<int> stored = readResult(key, most);
  // Unread, the kept result may be greater: no "New best" on a guess.
  newBest = stored && value > *stored;
  if (stored && *stored > value) return;
  ++keptCount;
  if (stored) {
    store.set(key, value);
  } else {
    store.keepAtLeast(key, value);
  }
}

unsigned keptResults() {
  return keptCount;
}

bool lastKeepWasNewBest() {
  return newBest;
}

}  // namespace progress
