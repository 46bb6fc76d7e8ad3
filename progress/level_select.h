// The level choice screens brought up to date with the stored progress of their chapter: a medal
// badge on each level button, and the levels not reached yet closed.
#pragma once

#include <array>

#include "core/rules.h"
#include "platform/component.h"
#include "platform/widgets.h"
#include "progress/level_progress.h"

namespace progress {

// What both kinds of level choice screen give their medal badges: slot 0 of lvlC is level 1's
// image, and the pictures for a stored gold, silver and bronze.
class LevelBadges : public platform::Component {
 public:
  std::array<platform::Image*, core::kLevelsPerChapter> lvlC{};
  // Read only in their level button's name ("Level 3, silver").
  static constexpr platform::Picture childGold{"childGold", "medal-gold", "gold"};
  static constexpr platform::Picture childSilver{"childSilver", "medal-silver", "silver"};
  static constexpr platform::Picture childBronze{"childBronze", "medal-bronze", "bronze"};
};

}  // namespace progress

// Medal badges of a classic level choice screen.
class checkLevelCompletion final : public progress::LevelBadges {
 public:
  void onStart() override;
};

// Medal badges of an advanced level choice screen.
class checkLevelCompletionX final : public progress::LevelBadges {
 public:
  void onStart() override;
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
