// The scene names of the game and the screen each one builds, and the look they are drawn in.
#include "screens/game_scenes.h"

#include <memory>

#include "core/chapter.h"
#include "core/scene_names.h"
#include "look/game_look.h"
#include "screens/scenes.h"

namespace screens {

namespace {

struct NamedScreen {
  const char* name;
  const kit::Screen* screen;
};

constexpr NamedScreen kScreens[] = {
    // Classic paths ask for "Home", arcade paths for "HOME": both are the home screen.
    {core::scene::kHome, &kHomeScreen},
    {core::scene::kHomeFromArcade, &kHomeScreen},
    {core::scene::kChapterChoice, &kChapterChoiceScreen},
    {core::scene::kHowToPlay, &kHowToPlayScreen},
    {core::scene::kAdvancedLevelChoice, &kAdvancedLevelChoiceScreens[0]},
    {core::scene::kAdvancedLevelChoice2, &kAdvancedLevelChoiceScreens[1]},
    {core::scene::kAdvancedQuestion, &kAdvancedQuestionScreen},
    {core::scene::kResult, &kClassicResultScreen},
    {core::scene::kAdvancedResult, &kAdvancedResultScreen},
    {core::scene::kArcadeDifficulty, &kArcadeDifficultyScreen},
    {core::scene::kArcadeQuestion, &kArcadeQuestionScreen},
    {core::scene::kArcadeResult, &kArcadeResultScreen},
};

void add(platform::SceneRegistry& scenes, const char* name, const kit::Screen& screen) {
  scenes.add(name, [&screen](platform::Scene& scene) { kit::build(scene, screen); });
}

}  // namespace

void registerGameScenes(platform::SceneRegistry& scenes) {
  scenes.setLook(std::make_shared<look::GameLook>());
  for (const NamedScreen& named : kScreens)
    add(scenes, named.name, *named.screen);
  for (const core::ClassicChapter& chapter : core::kClassicChapters) {
    add(scenes, chapter.levelChoiceScreen, kClassicLevelChoiceScreens[chapter.number - 1]);
    add(scenes, chapter.questionScreen,
        chapter.letters ? kLetterQuestionScreen : kClassicQuestionScreen);
  }
}

}  // namespace screens
