// Screens that put the chapter markers right: a level chosen after them plays and is stored
// under the chapter whose screen the player sees.
#pragma once

#include "platform/component.h"
#include "screens/navigation.h"

// On the home screen: no chapter is in use there.
class clearChapterMarkers final : public platform::Component {
 public:
  void onCreate() override;
};

// On the first advanced level choice screen: the blinking sub-chapter is not in use there.
class clearBlinkMarker final : public platform::Component {
 public:
  void onCreate() override;
};

// The way into the blinking advanced sub-chapter, from the first one.
class chapter4x_to_blink final : public screens::Navigation {
 public:
  chapter4x_to_blink();
  void onCreate() override;
  void goToBlink();

  platform::Button* btn = nullptr;
};
