// The best-of rule for every result the game keeps on the device: medals and arcade scores.
#include "progress/best_result.h"

#include "platform/engine.h"

namespace progress {

namespace {

bool newBest = false;

}  // namespace

void keepBest(const std::string& key, int value) {
  platform::Store& store = platform::store();
  const int kept = store.get(key);
  newBest = value > kept;
  if (kept > value) return;
  store.set(key, value);
}

bool lastKeepWasNewBest() {
  return newBest;
}

}  // namespace progress
