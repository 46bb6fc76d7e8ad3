// Advanced level setup: a level button or the next-level step sets the three question lengths and
// the countdown of the chosen 4x4 level.
#pragma once

#include "platform/component.h"
#include "platform/widgets.h"

// One level button of the advanced level choice screen.
class question_size_setterX final : public platform::Component {
 public:
  void onCreate() override;

  platform::Button* lvlbtn = nullptr;
};

// The advanced result screen's way on to the following level, once the chosen level has been
// raised.
class nextLevelQuestionSizeSetterX {
 public:
  static void SetQuestionSize();
};
