// The scene names of the game and the screen each one builds.
#include "screens/game_scenes.h"

#include "core/chapter.h"
#include "screens/scenes.h"

namespace screens {

void registerGameScenes(platform::SceneRegistry& scenes) {
  // Classic paths ask for "Home", arcade paths for "HOME": both are the home screen.
  scenes.add("Home", buildHome);
  scenes.add("HOME", buildHome);
  scenes.add("Classic_screen", buildChapterChoice);
  scenes.add("How_to_Play", buildHowToPlay);

  for (const core::ClassicChapter& chapter : core::kClassicChapters) {
    int number = chapter.number;
    scenes.add(chapter.levelChoiceScreen,
               [number](platform::Scene& scene) { buildClassicLevelChoice(scene, number); });
    // The alfabeto chapter writes its patterns in letters.
    bool letters = number == 4;
    scenes.add(chapter.questionScreen,
               [letters](platform::Scene& scene) { buildClassicQuestion(scene, letters); });
  }
  scenes.add("chapterScreen4x", [](platform::Scene& scene) { buildAdvancedLevelChoice(scene, 1); });
  scenes.add("chapterScreen4x2",
             [](platform::Scene& scene) { buildAdvancedLevelChoice(scene, 2); });
  scenes.add("gameScreen_4x", buildAdvancedQuestion);

  scenes.add("Result", buildClassicResult);
  scenes.add("Result4x", buildAdvancedResult);

  scenes.add("Arcade_Lvl_Difficulty", buildArcadeDifficulty);
  scenes.add("Arcade", buildArcadeQuestion);
  scenes.add("ArcadeResult", buildArcadeResult);
}

}  // namespace screens
