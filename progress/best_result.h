// The best-of rule for every result the game keeps on the device: medals and arcade scores, and
// what a stored result may be.
#pragma once

#include <optional>
#include <string>

namespace progress {

// A medal is at most gold: 3 right answers.
inline constexpr int kMostMedal = 3;
// No pattern takes input before 0.3 s of its 60 s run have passed, so a run stays below 200 right
// answers of 100 points; three times that leaves room for frame-time rounding and still rejects
// the nonsense of a damaged or edited file.
inline constexpr int kMostScore = 60000;

// A stored result as the game counts it: 0 when the key is absent or holds a value outside
// 0..most, nothing when the store cannot read it now.
std::optional<int> readResult(const std::string& key, int most);
// The same for a screen that shows it: while the store cannot be read, the result this session
// kept (none when it kept nothing), so what the player wins opens levels and chapters at once.
int storedResult(const std::string& key, int most);

// Stores `value` (brought within 0..most) under `key` unless the stored result is greater, so a
// kept result never drops; an equal value is written again. The store keeps the greater of the
// two in one step on its medium, so neither a result it cannot read now nor one another copy of
// the game kept meanwhile is ever written over.
void keepBest(const std::string& key, int value, int most);

// How many results keepBest has handed to the store; a screen showing a result reads it again
// when this changes.
unsigned keptResults();

// Whether the last keepBest raised the kept value: the result screens say "New best" for it.
bool lastKeepWasNewBest();

}  // namespace progress
