// The scene names of the game and the screen each one builds, and the look they are drawn in.
#include "screens/game_scenes.h"

#include <memory>

#include "core/chapter.h"
#include "look/game_look.h"
#include "screens/scenes.h"

namespace screens {

void registerGameScenes(platform::SceneRegistry& scenes) {
  scenes.setLook(std::make_shared<platform::GameLook>());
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
