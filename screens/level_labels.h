// The level number shown on the question and result screens.
#pragma once

#include "platform/component.h"
#include "platform/widgets.h"

// Shows the classic selected level on the label of its own object.
class display_level_number final : public platform::Component {
 public:
  void onCreate() override;
  void onFrame() override;

  platform::Label* lvlnumber = nullptr;
};

// Shows the advanced selected level on the label of its own object.
class Display_level_numberX final : public platform::Component {
 public:
  void onCreate() override;
  void onFrame() override;

  platform::Label* lvlnumber = nullptr;
};
