// Navigation of the menus: the home screen, the chapter choice screen and the level choice
// screens, with the back key that leads out of them.
#pragma once

#include "platform/widgets.h"
#include "screens/navigation.h"

// --- Home screen ---

class toClassic final : public screens::Navigation {
 public:
  toClassic();
  void onCreate() override;
  void onClick();

  platform::Button* btn = nullptr;
};

class home_to_Arcade1 final : public screens::Navigation {
 public:
  home_to_Arcade1();
  void onCreate() override;
  void changeScreen();

  platform::Button* arcadebtn = nullptr;
};

class home_to_Howtoplay final : public screens::Navigation {
 public:
  home_to_Howtoplay();
  void onCreate() override;
  void gotoHTP();

  platform::Button* btn = nullptr;
};

// --- Chapter choice screen: one component per chapter button ---

// The chapter buttons differ only in the row they serve.
class ChapterButton : public screens::Navigation {
 public:
  void onCreate() override;
  void onClick();

  platform::Button* classic = nullptr;

 protected:
  using Navigation::Navigation;
};

class home_to_chapter final : public ChapterButton {
 public:
  home_to_chapter();
};

class home_to_chapter2 final : public ChapterButton {
 public:
  home_to_chapter2();
};

class home_to_chapter3 final : public ChapterButton {
 public:
  home_to_chapter3();
};

class home_to_chapter4 final : public ChapterButton {
 public:
  home_to_chapter4();
};

class home_to_chapter4X final : public ChapterButton {
 public:
  home_to_chapter4X();
};

// --- Level choice screens: each level button, beside the level setup of its level ---

class chapter_to_game final : public screens::Navigation {
 public:
  chapter_to_game();
  void onCreate() override;
  // Class-level: every classic level button leads to the same screen, that of the chapter in use.
  static void onClick();

  platform::Button* lvl = nullptr;
};

class chapter_to_gameX final : public screens::Navigation {
 public:
  chapter_to_gameX();
  void onCreate() override;
  void onClick();

  platform::Button* lvl = nullptr;
};

// --- Back key ---

// Leads the back key of its screen home.
class chapter_to_Home final : public screens::BackKeyNavigation {
 public:
  chapter_to_Home();
};

// On the classic level choice screens: back to the chapter choice, leaving the chapter.
class chapter_to_classic final : public screens::BackKeyNavigation {
 public:
  chapter_to_classic();
};
