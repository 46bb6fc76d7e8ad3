// The game's look, handed to the engine beside the game's screens: every part of a frame a host's
// scene painter draws, in the game's palette and pictures.
#pragma once

#include "platform/look.h"

namespace platform {

class GameLook final : public Look {
 public:
  void paintBars(Painter& p) const override;
  void paintScreen(Painter& p, const DesignMapping& m, const Engine& engine,
                   bool motion) const override;
  void paintBackButton(Painter& p, const Rect& pixels) const override;
  void paintCard(Painter& p, const DesignMapping& m, const CardText& card,
                 const Rect& close) const override;
  void paintNotice(Painter& p, const DesignMapping& m, std::string_view line) const override;
  void paintFocusRing(Painter& p, const Rect& pixels) const override;
};

}  // namespace platform
