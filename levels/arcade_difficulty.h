// Arcade difficulty choice: a difficulty button sets the run's pattern lengths and starts the run;
// the back key leaves for home with the run put back to its start.
#pragma once

#include "platform/component.h"
#include "platform/widgets.h"

// On each of the "easy", "medium" and "hard" buttons.
class Arcade_difficulty_time_Setter final : public platform::Component {
 public:
  void onCreate() override;
  void onFrame() override;

  platform::Button* lvlbtn = nullptr;
};
