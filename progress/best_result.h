// The best-of rule for every result the game keeps on the device: medals and arcade scores.
#pragma once

#include <string>

namespace progress {

// Stores `value` under `key` unless the stored value is greater, so a kept result never drops;
// an equal value is written again.
void keepBest(const std::string& key, int value);

// Whether the last keepBest raised the kept value: the result screens say "New best" for it.
bool lastKeepWasNewBest();

}  // namespace progress
