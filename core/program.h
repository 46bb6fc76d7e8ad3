// The classic question: its pattern generator and how the question screen shows the pattern in
// each of the four chapters.
#pragma once

#include "core/game_state.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace PatternGameNumberGenerator {

class Program final : public platform::Component, public ProgramState {
 public:
  static void Compute();
  static bool present(const platform::IntArray& arr, int len, int num);

  void onCreate() override;
  void onFrame() override;

  platform::Label* num = nullptr;
};

}  // namespace PatternGameNumberGenerator
