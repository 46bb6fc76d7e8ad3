// How the game looks: the game hands its look to the engine beside its screens, and a host's
// scene painter draws every part of a frame through it, each where the host places it.
#pragma once

#include <string_view>

#include "platform/design_mapping.h"
#include "platform/painter.h"

namespace platform {

class Engine;

// The words of an interstitial's card as the host's ad service shows them.
struct CardText {
  std::string_view title;
  std::string_view body;
  std::string_view close;
};

class Look {
 public:
  virtual ~Look() = default;

  // The whole surface, before anything: the bars the picture stands between.
  virtual void paintBars(Painter& p) const = 0;
  // The screen on show in its viewport `m`: its background, widgets and trails, with what the
  // play marked on them. Without motion nothing moves (a player who asked for less motion).
  virtual void paintScreen(Painter& p, const DesignMapping& m, const Engine& engine,
                           bool motion) const = 0;
  // What stays in sight above the fader's overlay while the screen darkens and the next one
  // appears (a judged answer and its outcome); nothing by default.
  virtual void paintOverFade(Painter&, const DesignMapping&, const Engine&, bool) const {}
  // What a host lays over the screen: the on-screen back button at `pixels`, an interstitial's
  // card with its close button at `close`, a line about the player's progress, and the ring
  // around the control with the keyboard's focus.
  virtual void paintBackButton(Painter& p, const Rect& pixels) const = 0;
  virtual void paintCard(Painter& p, const DesignMapping& m, const CardText& card,
                         const Rect& close) const = 0;
  virtual void paintNotice(Painter& p, const DesignMapping& m, std::string_view line) const = 0;
  virtual void paintFocusRing(Painter& p, const Rect& pixels) const = 0;
};

// The look of screens registered without one (the runner's own screens, a test's): every widget
// a plain outline with its text, so a frame still shows what is on screen and where.
const Look& plainLook();

}  // namespace platform
