// The keyboard's play, for the desktop window and the page alike: Tab and Shift+Tab move the focus
// between the screen's controls, Enter or Space presses the focused one, and on a question the
// typed dot numbers draw the pattern. Every key becomes the pointer events a finger makes (a press
// is a touch down and up on the control; a typed pattern a touch down on its first dot, a slide to
// each next dot and, at Enter, the lift), so the game judges it as it judges a finger. Escape, the
// back key, is not read here.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hosts/common/host_input.h"
#include "hosts/common/screen_controls.h"
#include "platform/callback.h"
#include "platform/engine.h"

namespace hosts {

// Reads typed dot numbers on a board of `dots` dots. On the 3×3 board every digit is a dot; on the
// 4×4 board a number ends at a space, at Enter, or as soon as no longer number can start with it
// ("13 10 16", "2 3 4"). The keys of `letters` type dots 1, 2, … as well, in either case ("ABC").
class DotNumberReader {
 public:
  explicit DotNumberReader(int dots = 9, std::string letters = {})
      : dots_(dots), letters_(std::move(letters)) {}

  // The dots this character completes, in order (a digit that cannot go on a number ends it and
  // starts the next): at most two, held until the next character. Characters that are no dot are
  // ignored.
  std::span<const int> type(char c);
  // The number under way ends (a space, Enter): its dot, if there is one.
  std::optional<int> end();
  bool reading() const { return pending_ > 0; }

 private:
  int dots_;
  std::string letters_;
  int pending_ = 0;
  std::array<int, 2> typed_{};
};

class KeyboardPlay {
 public:
  struct Key {
    enum class Kind { Tab, Enter, Space, Character };
    Kind kind;
    bool shift = false;
    char character = 0;
  };

  KeyboardPlay(const platform::Engine& engine, HostInput& input) : engine_(engine), input_(input) {}

  // Where the engine's pixels stand on the host's surface (the host input takes surface pixels):
  // the same point unless the host shows the frame letterboxed.
  void setSurfaceMapping(platform::Callback<platform::Vec2(platform::Vec2)> toSurface) {
    toSurface_ = std::move(toSurface);
  }

  // A key went down; true when it was used (the host then keeps it from doing anything else).
  bool key(const Key& key);

  // Once a frame, before the engine's: the screen's controls are read again, the next step of a
  // typed pattern goes to the input, and a pattern the game has moved on from is lifted.
  void step(const AdCard* card, std::optional<platform::Rect> backButton);

  const std::vector<ScreenControl>& controls() const { return controls_; }
  // Goes up each time the controls are read anew; the same number, the same controls.
  unsigned controlsRevision() const { return controlsRevision_; }
  // The control with the focus, or null.
  const ScreenControl* focused() const;
  // The page moved the focus (a screen reader); an unknown name clears it.
  void focus(const std::string& name);
  // Presses the named control as a finger would; false when the screen has none of that name. A
  // dot of the board is entered next in the pattern, as if typed, and the board's "Done" lifts.
  bool press(const std::string& name);

 private:
  bool typing() const { return stroke_ || reader_.reading(); }
  bool typeDots(std::span<const int> dots);
  bool typeDot(int dot) { return typeDots(std::span<const int>(&dot, 1)); }
  bool moveFocus(bool backwards);
  // The number under way ends, and the finger is lifted.
  void finish();
  void lift();

  const platform::Engine& engine_;
  HostInput& input_;
  platform::Callback<platform::Vec2(platform::Vec2)> toSurface_;
  std::vector<ScreenControl> controls_;
  // What the controls were read from, and this frame's, kept to reuse their room.
  std::string controlsKey_;
  std::string nextKey_;
  unsigned controlsRevision_ = 0;
  std::string focus_;
  std::string screen_;
  DotNumberReader reader_;
  // The typed pattern's touch is down (or queued to go down).
  bool stroke_ = false;
  std::string strokeScreen_;
  // A typed pattern goes to the game one dot a frame, as a finger enters them; a pattern is a few
  // steps, so the queue is a row taken from its front. Each is the finger's event (a touch,
  // never the mouse's), as the input's own frame holds them.
  platform::PlainRow<platform::PointerEvent> queue_;
};

}  // namespace hosts
