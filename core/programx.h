// The advanced question: its 4×4 pattern generator, and the blinking of sub-chapter 2.
#pragma once

#include "core/game_state.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace PatternNumberGenerator4x {

class Programx final : public platform::Component, public ProgramxState {
 public:
  static void Compute();
  static bool present(const platform::IntArray& arr, int len, int num);

  void onCreate() override;
  void onFrame() override;

  // The pattern label, assigned when the screen is authored.
  platform::Label* number = nullptr;
};

}  // namespace PatternNumberGenerator4x
