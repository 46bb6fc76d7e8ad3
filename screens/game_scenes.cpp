// The scene names of the game and the screen each one builds, and the look they are drawn in.
#include "screens/game_scenes.h"

#include "core/chapter.h"
#include "core/scene_names.h"
#include "look/game_look.h"
#include "platform/shared.h"
#include "screens/scenes.h"

namespace screens {

void registerGameScenes(platform::SceneRegistry& scenes) {
  scenes.setLook(platform::makeShared<look::GameLook>());
  // Classic paths ask for "Home", arcade paths for "HOME": both are the home screen.
  scenes.add(core::scene::kHome, buildHome);
  scenes.add(core::scene::kHomeFromArcade, buildHome);
  scenes.add(core::scene::kChapterChoice, buildChapterChoice);
  scenes.add(core::scene::kHowToPlay, buildHowToPlay);

  for (const core::ClassicChapter& chapter : core::kClassicChapters) {
    int number = chapter.number;
    scenes.add(chapter.levelChoiceScreen,
               [number](platform::Scene& scene) { buildClassicLevelChoice(scene, number); });
    bool letters = chapter.letters;
    scenes.add(chapter.questionScreen,
               [letters](platform::Scene& scene) { buildClassicQuestion(scene, letters); });
  }
  scenes.add(core::scene::kAdvancedLevelChoice,
             [](platform::Scene& scene) { buildAdvancedLevelChoice(scene, 1); });
  scenes.add(core::scene::kAdvancedLevelChoice2,
             [](platform::Scene& scene) { buildAdvancedLevelChoice(scene, 2); });
  scenes.add(core::scene::kAdvancedQuestion, buildAdvancedQuestion);

  scenes.add(core::scene::kResult, buildClassicResult);
  scenes.add(core::scene::kAdvancedResult, buildAdvancedResult);

  scenes.add(core::scene::kArcadeDifficulty, buildArcadeDifficulty);
  scenes.add(core::scene::kArcadeQuestion, buildArcadeQuestion);
  scenes.add(core::scene::kArcadeResult, buildArcadeResult);
}

}  // namespace screens
