// The game's one palette: a calm night-blue board with bright, warm marks, readable on a phone.
#pragma once

#include "platform/types.h"

namespace look::palette {

// A colour from its 0xRRGGBB value, as designers write it.
constexpr platform::Color rgb(unsigned hex, float alpha = 1) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255, static_cast<float>((hex >> 8) & 0xff) / 255,
          static_cast<float>(hex & 0xff) / 255, alpha};
}

// The screen: the letterbox bars are darker than the board so the design surface stands out.
inline constexpr platform::Color kBars = rgb(0x0a0e1a);
inline constexpr platform::Color kBackground = rgb(0x1f2b4d);

// Text. Labels bring their own colour (white unless a screen says otherwise).
inline constexpr platform::Color kText = rgb(0xffffff);
inline constexpr platform::Color kTextDimmed = rgb(0x8a93ad);

// Buttons: a bright face with a light edge; a closed one sinks into the background.
inline constexpr platform::Color kButtonFace = rgb(0x3c6fd8);
inline constexpr platform::Color kButtonEdge = rgb(0xa9c4ff);
// Under the finger: a deeper face, a little sunk into the screen.
inline constexpr platform::Color kButtonPressed = rgb(0x2a55b0);
inline constexpr platform::Color kButtonDimmed = rgb(0x2e3a5c);
inline constexpr platform::Color kButtonEdgeDimmed = rgb(0x4a5678);
// The screen's next step ("Next level"): a warm face with dark words, apart from the others.
inline constexpr platform::Color kPrimaryFace = rgb(0xffc53d);
inline constexpr platform::Color kPrimaryEdge = rgb(0xfff1c2);
inline constexpr platform::Color kPrimaryPressed = rgb(0xe0a52a);
inline constexpr platform::Color kPrimaryText = rgb(0x2a2a33);
// Laid over a closed button that is only a picture.
inline constexpr platform::Color kDimVeil = rgb(0x1f2b4d, 0.6f);

// The dots: a pale ring before the finger enters, a warm filled disc after.
inline constexpr platform::Color kDotIdle = rgb(0xc9d4f5);
inline constexpr platform::Color kDotDrawn = rgb(0xffc53d);
inline constexpr platform::Color kDotDrawnCore = rgb(0xfff1c2);
inline constexpr platform::Color kTrail = rgb(0xffd866);
// What the board says of the answer: the path drawn so far joins the dots in the drawn colour; a
// wrong dot is a coral disc crossed out, a right answer's dots turn mint with a tick.
inline constexpr platform::Color kPath = rgb(0xffc53d, 0.85f);
inline constexpr platform::Color kDotWrong = rgb(0xff5a5f);
inline constexpr platform::Color kDotWrongMark = rgb(0x3a0d14);
inline constexpr platform::Color kDotRight = rgb(0x5ee08f);
inline constexpr platform::Color kDotRightMark = rgb(0x0d3a22);

// An answer's outcome in words, on a dark pill that reads over the fade as well as the board.
inline constexpr platform::Color kOutcomePill = rgb(0x0a0e1a, 0.92f);

// The countdown's bar: calm while there is time, coral in the last seconds.
inline constexpr platform::Color kTimeTrack = rgb(0xffffff, 0.16f);
inline constexpr platform::Color kTimeBar = rgb(0xa9c4ff);
inline constexpr platform::Color kUrgent = rgb(0xff6b5b);

// The switch.
inline constexpr platform::Color kSwitchOn = rgb(0x45c486);
inline constexpr platform::Color kSwitchOff = rgb(0x4a5678);
inline constexpr platform::Color kKnob = rgb(0xffffff);
inline constexpr platform::Color kKnobOff = rgb(0xc9d4f5);

// Medals: each metal with a darker rim; the rank is written on it in dark ink.
inline constexpr platform::Color kGold = rgb(0xf2c230);
inline constexpr platform::Color kGoldRim = rgb(0xb8860b);
inline constexpr platform::Color kSilver = rgb(0xc8d0da);
inline constexpr platform::Color kSilverRim = rgb(0x8a94a3);
inline constexpr platform::Color kBronze = rgb(0xd48a4f);
inline constexpr platform::Color kBronzeRim = rgb(0x935226);
inline constexpr platform::Color kMedalInk = rgb(0x2a2a33);
inline constexpr platform::Color kRibbonLeft = rgb(0xe4574c);
inline constexpr platform::Color kRibbonRight = rgb(0x3f8ce8);
// The empty medal of an answer without one.
inline constexpr platform::Color kNoMedal = rgb(0x7a839c);

// The lock of a closed chapter or level.
inline constexpr platform::Color kLockBody = rgb(0xe8ecf5);
inline constexpr platform::Color kLockShackle = rgb(0xb8c2d9);
inline constexpr platform::Color kLockKeyhole = rgb(0x1f2b4d);

// What lies over the screen: the back button and the interstitial's card and its shadow.
inline constexpr platform::Color kBackButtonFace = rgb(0xffffff, 0.18f);
inline constexpr platform::Color kBackArrow = rgb(0xffffff);
inline constexpr platform::Color kShadow = rgb(0x000000, 0.6f);
inline constexpr platform::Color kCard = rgb(0xf7f9ff);
inline constexpr platform::Color kCardTitle = rgb(0x1f2b4d);
inline constexpr platform::Color kCardBody = rgb(0x3a4566);
inline constexpr platform::Color kCardButton = rgb(0x3c6fd8);

// The keyboard's focus: a bright ring with a dark edge, seen on the background and on a button.
inline constexpr platform::Color kFocusRing = rgb(0xffd84a);
inline constexpr platform::Color kFocusEdge = rgb(0x101820);

}  // namespace look::palette
