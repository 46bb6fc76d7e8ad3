// What the screens are built from: the camera and music every screen carries, the dot boards,
// and the places of buttons on the 720×1280 design surface.
#pragma once

#include "core/chapter.h"

#include <string>

#include "platform/object.h"
#include "platform/scene.h"
#include "play/touch_detect.h"

namespace screens::kit {

// The camera (fitted to the screen) and the music keeper, first on every screen, so the kept
// music is settled before anything on the screen looks for it.
void addCameraAndMusic(platform::Scene& scene);

// The top left corner is the on-screen back button's own: no screen puts text or a number there.
inline constexpr platform::Rect kBackStrip{0, 0, 136, 128};
// The least side of a button, so a fingertip finds it on a phone held sideways (44 CSS pixels
// of a 390 pixel high page are 144.4 design units).
inline constexpr float kMinButtonSide = 146;

// The board of `side` × `side` dots "Dot1" … numbered row by row from the top left, each a round
// button hit as a circle half as wide as the spacing of the dots, so a straight stroke between
// two dots of a move never enters a third. Each dot carries a Dot component with its number. The
// screen's description names the board's side, its dots and what each is called, with its letter
// where the pattern is written in `letters`.
struct BoardLayout {
  int side;
  float spacing;
  float centreX, centreY;  // the middle of the board

  platform::Vec2 centre(int dot) const;
  platform::Rect rect(int dot) const;
};

inline constexpr BoardLayout kBoard3x3{3, 220, 360, 800};
inline constexpr BoardLayout kBoard4x4{4, 160, 360, 800};

// What makes one dot's component on its object: the mode's own dot.
using AddDot = play::DotPlay& (*)(platform::Object&);
template <class Dot>
play::DotPlay& addDot(platform::Object& object) {
  return object.add<Dot>();
}

void addBoard(platform::Scene& scene, const BoardLayout& board, bool letters, AddDot addDot);

// The trail that follows the finger over the board.
void addTrail(platform::Scene& scene, const BoardLayout& board);

// Twenty level buttons "Level1_btn" … in a grid, each with its medal badge "Level1_medal".
platform::Rect levelButtonRect(int level);
platform::Rect levelMedalRect(int level);

}  // namespace screens::kit
