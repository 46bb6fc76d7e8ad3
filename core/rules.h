// The game's fixed numbers: defined once here, used by every folder of the game.
#pragma once

namespace core {

// Every chapter, classic or advanced, has this many levels.
inline constexpr int kLevelsPerChapter = 20;

// A level is three questions; its medal is its right answers, so 3 is gold.
inline constexpr int kQuestionsPerLevel = 3;

// Screen changes fade at these speeds (the overlay's opacity per second). Into a question screen
// the fade is slow enough for the player to get ready; to a result or a choice screen it is
// quicker, and a held back key on an arcade screen leaves at once.
inline constexpr float kQuestionFadeSpeed = 5;
inline constexpr float kResultOrChoiceFadeSpeed = 10;
inline constexpr float kHeldBackFadeSpeed = 20;

// The dots open this long after a question screen is made, so that a finger still on the glass
// from the last question does not draw at once.
inline constexpr float kDotInputDelaySeconds = 0.3f;

// An arcade run's clock, and what every way out of a run puts back.
inline constexpr float kArcadeRunSeconds = 60;

}  // namespace core
