// The game's look, handed to the engine beside the game's screens: every part of a frame a host's
// scene painter draws, in the game's palette and pictures.
#pragma once

#include "platform/look.h"

namespace look {

class GameLook final : public platform::Look {
 public:
  void paintBars(platform::Painter& p) const override;
  void paintScreen(platform::Painter& p, const platform::DesignMapping& m,
                   const platform::Engine& engine, bool motion) const override;
  void paintOverFade(platform::Painter& p, const platform::DesignMapping& m,
                     const platform::Engine& engine, bool motion) const override;
  void paintBackButton(platform::Painter& p, const platform::Rect& pixels) const override;
  void paintCard(platform::Painter& p, const platform::DesignMapping& m,
                 const platform::CardText& card, const platform::Rect& close) const override;
  void paintNotice(platform::Painter& p, const platform::DesignMapping& m,
                   std::string_view line) const override;
  void paintFocusRing(platform::Painter& p, const platform::Rect& pixels) const override;
};

}  // namespace look
