// Putting a level back to its start, once for each mode: what a new level or run expects fresh.
#pragma once

namespace core {

// Question 1 next, no right answer yet, no judged answer waiting: what a retry, the back key on a
// question or a result, and the way from a result to the level choice all hand back. One for the
// classic levels, one for the advanced ones; neither touches the other mode's level.
void resetClassicLevel();
void resetAdvancedLevel();

// A run started afresh at the difficulty chosen before: no score, the dots closed until the next
// pattern opens them, no judged answer waiting, the full clock.
void resetArcadeRun();

}  // namespace core
