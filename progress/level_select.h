// The level choice screens brought up to date with the stored progress of their chapter: a medal
// badge on each level button, and the levels not reached yet closed.
#pragma once

#include <array>

#include "platform/component.h"
#include "platform/widgets.h"
#include "progress/level_progress.h"

// Medal badges of a classic level choice screen; slot 0 of lvlC is level 1's image.
class checkLevelCompletion final : public platform::Component {
 public:
  void onStart() override;

  std::array<platform::Image*, progress::kLevelsPerChapter> lvlC{};
  platform::Picture childGold{"childGold", "medal-gold"};
  platform::Picture childSilver{"childSilver", "medal-silver"};
  platform::Picture childBronze{"childBronze", "medal-bronze"};
};

// Medal badges of an advanced level choice screen.
class checkLevelCompletionX final : public platform::Component {
 public:
  void onStart() override;

  std::array<platform::Image*, progress::kLevelsPerChapter> lvlC{};
  platform::Picture childGold{"childGold", "medal-gold"};
  platform::Picture childSilver{"childSilver", "medal-silver"};
  platform::Picture childBronze{"childBronze", "medal-bronze"};
};

// Level locks of a classic level choice screen: open are the levels completed one after another
// from level 1, and the one after them.
class levelLocking final : public platform::Component {
 public:
  void onStart() override;

  // The completed run: how many levels from level 1 on have a medal, one after another.
  int i = 0;
};

// Level locks of an advanced level choice screen.
class levelLockingX final : public platform::Component {
 public:
  void onStart() override;

  int i = 0;
};
