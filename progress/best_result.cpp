// The best-of rule for every result the game keeps on the device: medals and arcade scores.
#include "progress/best_result.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/format.h"
#include "platform/joined.h"

namespace progress {
namespace {

unsigned keptCount = 0;
bool newBest = false;

// A stored value as a result: one outside 0..most comes from a damaged or edited file, and is none.
int asResult(std::int32_t stored, int most) {
  return stored >= 0 && stored <= most ? stored : 0;
}

}  // namespace

std::optional<int> readResult(const std::string& key, int most) {
  const std::optional<std::int32_t> stored = platform::store().read(key);
  if (!stored) return std::nullopt;
  return asResult(*stored, most);
}

int storedResult(const std::string& key, int most) {
  return asResult(platform::store().get(key), most);
}

void keepBest(const std::string& key, int value, int most) {
  if (value < 0 || value > most) {
    const int kept = std::clamp(value, 0, most);
    platform::log(platform::joined("keepBest: ", platform::wholeDigits(value), " is no result for ",
                                   key, " (0 to ", platform::wholeDigits(most), "); ",
                                   platform::wholeDigits(kept), " is kept"));
    value = kept;
  }
  const std::optional<int> stored = readResult(key, most);
  newBest = false;
  if (stored && *stored > value) return;
  ++keptCount;
  platform::store().keepAtLeast(key, value, most);
  // Unread, the kept result may be greater: no "New best" on a guess. Nor when the file held a
  // greater one that another copy of the game kept after this one read it.
  newBest = stored && value > *stored && readResult(key, most) == value;
}

unsigned keptResults() {
  return keptCount;
}

bool lastKeepWasNewBest() {
  return newBest;
}

}  // namespace progress
