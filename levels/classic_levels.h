// Classic level setup: a level button or the next-level step sets the three question lengths and
// the countdown of the chosen level, in the chapter in use.
#pragma once

#include "platform/component.h"
#include "platform/widgets.h"

// One level button of a classic level choice screen.
class question_sizeSetter final : public platform::Component {
 public:
  void onCreate() override;

  platform::Button* lvlbtn = nullptr;
};

// The result screen's way on to the following level, once the chosen level has been raised.
class nextLevelQuestionSizeSetter {
 public:
  static void SetQuestionSize();
};
