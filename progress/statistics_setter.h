// The level result screens, classic and advanced: right and wrong answers, the medal they earn,
// the best medal kept, and the back key to the level choice screen.
#pragma once

#include "core/game_state.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace statistics {

// On the classic result screen ("Result"), on the object that carries the medal image.
class statistics_setter final : public platform::Component, public statistics_setterState {
 public:
  void onCreate() override;
  void onFrame() override;

  platform::Label* rightAns = nullptr;
  platform::Label* wrongAns = nullptr;
  // correctAnswerCount comes with statistics_setterState.
  static constexpr platform::Picture Gold{"Gold", "medal-gold", "Gold medal"};
  static constexpr platform::Picture Silver{"Silver", "medal-silver", "Silver medal"};
  static constexpr platform::Picture Bronze{"Bronze", "medal-bronze", "Bronze medal"};
  static constexpr platform::Picture Wrong{"Wrong", "medal-none", "No medal"};
  platform::Image* image = nullptr;
};

}  // namespace statistics

namespace statisticsx {

// On the advanced result screen ("Result4x"), on the object that carries the medal image.
class statistics_Setter_4x final : public platform::Component, public statistics_Setter_4xState {
 public:
  void onCreate() override;
  void onFrame() override;

  platform::Label* rightAns = nullptr;
  platform::Label* wrongAns = nullptr;
  // correctAnswerCount comes with statistics_Setter_4xState.
  static constexpr platform::Picture goldMedal{"goldMedal", "medal-gold", "Gold medal"};
  static constexpr platform::Picture silverMedal{"silverMedal", "medal-silver", "Silver medal"};
  static constexpr platform::Picture bronzeMedal{"bronzeMedal", "medal-bronze", "Bronze medal"};
  static constexpr platform::Picture sad{"sad", "medal-none", "No medal"};
  platform::Image* image = nullptr;
};

}  // namespace statisticsx
