// What a widget shows of the play beyond its own look: how the finger's last visit to a dot was
// judged, and how much of a countdown is left. Only the painter reads it; no rule of the game does.
#pragma once

namespace platform {

struct Feedback {
  enum class Mark { None, Entered, Wrong, Right };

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

  void markAs(Mark newMark, double now) {
    mark = newMark;
    markedAt = now;
  }
};

}  // namespace platform
