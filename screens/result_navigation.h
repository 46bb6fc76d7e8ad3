// Navigation of the result screens: retry, the next level, back to the level choice, home, and
// the arcade result screen's ways out.
#pragma once

#include "platform/widgets.h"
#include "screens/navigation.h"

// --- Classic result screen "Result" ---

class retry final : public screens::Navigation {
 public:
  retry();
  void onCreate() override;
  void Load();

  platform::Button* retrybtn = nullptr;
};

// The next level of the chapter in use, if the level just played holds a medal and is not the
// last one; otherwise the button does nothing.
class nextLevel final : public screens::Navigation {
 public:
  nextLevel();
  void onCreate() override;
  void movetoNextLevel();

  platform::Button* nextbtn = nullptr;
};

class reslut_TO_ChapterScreens final : public screens::Navigation {
 public:
  reslut_TO_ChapterScreens();
  void onCreate() override;
  void goToChapter();

  platform::Button* backbtn = nullptr;
};

class result_to_home final : public screens::Navigation {
 public:
  result_to_home();
  void onCreate() override;
  void gotohome();

  platform::Button* retrybtn = nullptr;
};

// --- Advanced result screen "Result4x" ---

class retryX final : public screens::Navigation {
 public:
  retryX();
  void onCreate() override;
  void Load();

  platform::Button* retrybtn = nullptr;
};

class nextLevelX final : public screens::Navigation {
 public:
  nextLevelX();
  void onCreate() override;
  void movetoNextLevel();

  platform::Button* nextbtn = nullptr;
};

class Resultx_to_ChapterScreen final : public screens::Navigation {
 public:
  Resultx_to_ChapterScreen();
  void onCreate() override;
  void goToChapter();

  platform::Button* backbtn = nullptr;
};

class resultX_to_home final : public screens::Navigation {
 public:
  resultX_to_home();
  void onCreate() override;
  void gotohome();

  platform::Button* retrybtn = nullptr;
};

// --- Arcade result screen "ArcadeResult": every way out starts the run afresh ---

// A new run at the difficulty chosen before.
class Arcaderetry final : public screens::Navigation {
 public:
  Arcaderetry();
  void onCreate() override;
  void Load();

  platform::Button* retry = nullptr;
};

// The two other buttons differ only in where they lead.
class ArcadeResultExit : public screens::Navigation {
 public:
  void onCreate() override;
  void goToScoreArea();

  platform::Button* back_btn = nullptr;

 protected:
  using Navigation::Navigation;
};

class Arcade_result_back_to_Home final : public ArcadeResultExit {
 public:
  Arcade_result_back_to_Home();
};

class Arcade_result_back_to_Score final : public ArcadeResultExit {
 public:
  Arcade_result_back_to_Score();
};
