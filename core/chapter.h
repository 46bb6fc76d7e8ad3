// The chapter in use, decided from the chapter markers the level choice screens set, and the
// screens that belong to each chapter.
#pragma once

#include <string>

#include "core/game_state.h"
#include "core/rules.h"
#include "core/scene_names.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/types.h"

namespace core {

struct ClassicChapter {
  int number;
  const char* levelChoiceScreen;
  const char* questionScreen;
  const char* startLog;  // written when a level of the chapter is started
  bool letters = false;  // its patterns are written in letters, A for dot 1 to I for dot 9
};

inline constexpr ClassicChapter kClassicChapters[] = {
    {1, scene::kLevelChoice, scene::kQuestion, "entering into normal game screen"},
    {2, scene::kLevelChoice2, scene::kQuestion2, "entering into memo gamescreen"},
    {3, scene::kLevelChoice3, scene::kQuestion3, "entering into reverse game screen"},
    {4, scene::kLevelChoice4, scene::kQuestion4, "entering into alfa game screen", true},
};

// Classic chapter 1 to 4: the first marker that is set, tested in the order 2, 3, 4; none set
// means chapter 1.
inline int classicChapterInUse() {
  if (chapterNumber2::chapterNumberHolder2State::chapterNumber == 2) return 2;
  if (chapterNumber3::chapterNumberHolder3State::chapterNumber == 3) return 3;
  if (chapterNumber4::chapterNumberHolder4State::chapterNumber == 4) return 4;
  return 1;
}

inline const ClassicChapter& classicChapter() {
  return kClassicChapters[classicChapterInUse() - 1];
}

// Clears the marker of the chapter in use (only that one); chapter 1 has none.
inline void clearClassicChapterMarker() {
  switch (classicChapterInUse()) {
    case 2:
      chapterNumber2::chapterNumberHolder2State::chapterNumber = 0;
      break;
    case 3:
      chapterNumber3::chapterNumberHolder3State::chapterNumber = 0;
      break;
    case 4:
      chapterNumber4::chapterNumberHolder4State::chapterNumber = 0;
      break;
  }
}

// Advanced sub-chapter 1 or 2.
inline int advancedChapterInUse() {
  return chapterNUmber4x2::chapterNumberHolder4x2State::chapterNumber4x == 4 ? 2 : 1;
}

// Clears the marker of the second advanced sub-chapter when it is in use.
inline void clearAdvancedChapterMarker() {
  if (advancedChapterInUse() == 2)
    chapterNUmber4x2::chapterNumberHolder4x2State::chapterNumber4x = 0;
}

inline const char* advancedLevelChoiceScreen() {
  return advancedChapterInUse() == 2 ? scene::kAdvancedLevelChoice2 : scene::kAdvancedLevelChoice;
}

// The back key's way out of a chapter's screens: the fade to `scene`, and the chapter's marker
// cleared by `clearMarker` only when the fader takes that fade. The choice is made at the press:
// while another fade runs the request is dropped and the marker stays, so the screen that fade
// brings (or this one, while it fades in) still plays and stores the chapter the player is in.
// True when the fader took the fade.
inline bool leaveChapter(const char* scene, platform::Color colour, float speed,
                         void (*clearMarker)()) {
  if (!platform::fade(scene, colour, speed)) return false;
  clearMarker();
  return true;
}

// The progress key of a level: the chapter's prefix followed directly by the level number.
inline constexpr const char* kClassicPrefixes[] = {"mygame_level", "mygame_level2", "mygame_level3",
                                                   "mygame_level4"};
inline constexpr const char* kAdvancedPrefixes[] = {"mygame_levelx", "mygame_levelx2"};

inline std::string classicProgressKey(int level) {
  return platform::numbered(kClassicPrefixes[classicChapterInUse() - 1], level);
}
inline std::string advancedProgressKey(int level) {
  return platform::numbered(kAdvancedPrefixes[advancedChapterInUse() - 1], level);
}

}  // namespace core
