// The arcade question: a pattern of a length drawn from the difficulty's range.
#pragma once

#include "core/game_state.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace arcadePatternNumberGenerator {

class Arcade_Program final : public platform::Component, public Arcade_ProgramState {
 public:
  static void Compute();
  static bool present(const platform::IntArray& arr, int len, int num);

  void onCreate() override;

  platform::Label* num = nullptr;
};

}  // namespace arcadePatternNumberGenerator
