// What the board and the countdown tell the player while a question is played: the path drawn so
// far, each dot's pop as the finger enters it, a wrong dot's shake, a right answer's flash, the
// dot that was due, the time running out, the dots' numbers for a new player, and the cue of a
// pattern about to hide. Read from the widgets' feedback marks; motion follows game time.
#pragma once

#include <array>
#include <span>

#include "platform/design_mapping.h"
#include "platform/engine.h"
#include "platform/painter.h"
#include "platform/screen_description.h"
#include "platform/widgets.h"

namespace look {

class BoardFeedback {
 public:
  // Takes in the dots of the screen now shown. Without motion every mark keeps its colour and
  // shape and none of it moves (a player who asked for less motion).
  BoardFeedback(const platform::Engine& engine, bool motion);

  // Lines through the dots of the answer in the order drawn, under the dots; while the finger is
  // still drawing, one more from the last dot to the finger.
  void paintPath(platform::Painter& p, const platform::DesignMapping& m) const;
  // A dot the finger has entered, with its mark and motion, the dot that was due where a wrong
  // one was entered, or a dot with its number in it; false for any other button.
  bool paintDot(platform::Painter& p, const platform::DesignMapping& m,
                const platform::Button& dot) const;
  // Whether the answer's path is drawn above the fade (the answer was judged).
  bool overFade() const;
  // The bar under a text about to go, running out with its seconds; nothing for another label.
  void paintCue(platform::Painter& p, const platform::DesignMapping& m,
                const platform::Label& label) const;
  // A countdown's label with the bar of the time left; false for any other label.
  bool paintCountdown(platform::Painter& p, const platform::DesignMapping& m,
                      const platform::Label& label) const;

 private:
  void paintExpected(platform::Painter& p, const platform::DesignMapping& m,
                     const platform::Button& dot) const;

  double now_;
  bool motion_;
  // The dots of the answer, first drawn first: each of the board's dots once at most.
  std::array<const platform::Button*, platform::kMostBoardDots> dots_{};
  std::size_t drawn_ = 0;
  std::span<const platform::Button* const> path() const { return {dots_.data(), drawn_}; }
  const platform::Button* wrong_ = nullptr;
  const platform::Button* right_ = nullptr;
  // Where the finger is, in design units, while it draws.
  bool drawing_ = false;
  platform::Vec2 finger_;
};

}  // namespace look
