// Choosing a level: the question screens and the result screens read the chosen level back.
#include "progress/level_progress.h"

namespace level_Progress {

void LevelProgress::SelectLevel(int level) {
  selectedLevel = level;
}

}  // namespace level_Progress

namespace levelProgressX {

void levelProgressX::SelectLevel(int level) {
  selectedLevel = level;
}

}  // namespace levelProgressX
