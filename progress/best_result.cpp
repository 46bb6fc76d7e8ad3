// The best-of rule for every result the game keeps on the device: medals and arcade scores.
#include "progress/best_result.h"

#include "platform/engine.h"

namespace progress {

void keepBest(const std::string& key, int value) {
  platform::Store& store = platform::store();
  if (store.get(key) > value) return;
  store.set(key, value);
}

}  // namespace progress
