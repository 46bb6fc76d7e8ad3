// What a screen tells its host about itself beyond what it draws: its board of dots, how its
// pattern reads, and what a screen reader's player is told as it arrives and plays. Written by the
// screen's builder; a host reads it and never the screen's object names.
#pragma once

#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/game_field.h"

namespace platform {

// One part of what a screen says as it arrives: an object's text (or its picture's spoken name)
// with words around it, or the words alone when no object is named.
struct SpokenPart {
  std::string object;
  std::string before = {};
  std::string after = {};
  // Said again when the same screen comes back at once (the arcade's next pattern, its score).
  bool again = false;
};

// What a screen reader reads for an object in place of its own text: these parts in order, its own
// text among them or not ("Level" and "7" read as "Level 7", a level's button with its badge).
// The other objects of the parts are read only there; no parts at all, and the object is not read
// (a caption its number's name holds already).
struct SpokenName {
  std::string object;
  std::vector<SpokenPart> parts;
};

// The largest board a screen has, 4 by 4: what keeps a board's dots in a fixed row (the dot echo,
// the drawn path) makes room for this many.
inline constexpr int kMostBoardDots = 16;

struct ScreenDescription {
  // The board: its side (3 or 4 dots), 0 on a screen without one; its dots' objects, dot 1 first,
  // and what each is called aloud ("3", or "3, C" where the pattern is written in letters).
  int boardSide = 0;
  std::vector<std::string> dots;
  std::vector<std::string> dotNames;
  // The keys that type dots 1, 2, … besides their numbers ("ABCDEFGHI" where the pattern is
  // written in letters); empty for none.
  std::string dotLetters;
  // Said when the screen has faded in, in this order.
  std::vector<SpokenPart> arrival;
  // The label that shows the pattern to draw (empty when hidden); none off a question.
  std::string pattern;
  // The right answers the question's play has counted: one more as the question ends is right.
  const Field<int>* rightAnswers = nullptr;
  // The label whose text is a countdown's seconds left, and how many of its last seconds are told
  // one by one (besides every ten).
  std::string countdown;
  int countdownLastSeconds = 3;
  // The label that tells a question's outcome in the screen's own words ("Time's up", the dot
  // that was due); none where the outcome is only right or wrong.
  std::string outcome;
  // Objects read together with others, or not at all.
  std::vector<SpokenName> names;
  // The button that takes the focus as the screen opens (a result's next step); empty for none.
  std::string primary;

  bool question() const { return !dots.empty() && !pattern.empty(); }
  // What dot `dot` (1 first) is called aloud: its number where the builder named none.
  std::string dotName(int dot) const {
    const auto at = static_cast<std::size_t>(dot - 1);
    return dot >= 1 && at < dotNames.size() ? dotNames[at] : wholeDigits(dot);
  }
};

}  // namespace platform
