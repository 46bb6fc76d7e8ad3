// What a widget shows of the play beyond its own look: how the finger's last visit to a dot was
// judged, and how much of a countdown is left. Only the painter reads it; no rule of the game does.
#pragma once

namespace platform {

struct Feedback {
  // Expected: the dot that was due where a wrong one was entered.
  enum class Mark { None, Entered, Wrong, Right, Expected };

  // The dot's last judgement and the game time it was made, for a short pop, shake or flash.
  Mark mark = Mark::None;
  double markedAt = 0;
  // Where the dot stands in the answer being drawn (0 first), so the path can be joined in
  // order; -1 when it is not part of it.
  int step = -1;

  // A result the player has not bettered before, shown with a short reveal from `markedAt`.
  bool newBest = false;

  // A countdown label: the seconds left and the seconds it started from; no countdown when
  // `total` is 0.
  float timeLeft = 0;
  float total = 0;

  // A text about to go (a pattern that hides): a thin bar under it runs out with the seconds
  // left; none when `cueTotal` is 0.
  float cueLeft = 0;
  float cueTotal = 0;

  // A dot's number, shown faintly inside it for a new player; 0 for none.
  int hint = 0;

  // The button of the screen's next step, drawn apart from the others.
  bool primary = false;

  // An answer's outcome: drawn above the fade while the screen darkens and the next one appears.
  bool overFade = false;

  void markAs(Mark newMark, double now) {
    mark = newMark;
    markedAt = now;
  }
};

}  // namespace platform
