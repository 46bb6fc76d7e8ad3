// The chapter choice screen's locks: a chapter opens only once enough gold medals have been won
// in the chapter before it.
#pragma once

#include "platform/component.h"
#include "platform/widgets.h"

// On the chapter choice screen ("Classic_screen").
class chapterLock final : public platform::Component {
 public:
  void onCreate() override;

  // Levels of classic chapter 1 to 4 with a gold medal.
  int chapter1Golds = 0;
  int chapter2Golds = 0;
  int chapter3Golds = 0;
  int chapter4Golds = 0;
  // The level being counted.
  int i = 0;
  // The lock image handled last.
  platform::Image* lockButton = nullptr;
  platform::Picture lockSymbol{"lockSymbol", "lock"};
  // The chapter button closed last.
  platform::Button* chapterButton = nullptr;
};

namespace progress {

// Reads one level's medal as the locks do, and drops it: the code the chapter choice screen's
// creation runs first is then ready before the player asks for the screen (Engine::rehearseNext).
void readLocksAhead();

// The levels with a gold medal among a chapter's 20, by its progress keys' prefix.
int goldsOf(const char* prefix);

}  // namespace progress
