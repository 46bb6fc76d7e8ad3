// The scene names of the game and the screen each one builds, and the look they are drawn in.
#include "screens/game_scenes.h"

#include "core/scene_names.h"
#include "look/game_look.h"
#include "platform/shared.h"
#include "progress/chapter_lock.h"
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
    {core::scene::kLevelChoice, &kClassicLevelChoiceScreens[0]},
    {core::scene::kLevelChoice2, &kClassicLevelChoiceScreens[1]},
    {core::scene::kLevelChoice3, &kClassicLevelChoiceScreens[2]},
    {core::scene::kLevelChoice4, &kClassicLevelChoiceScreens[3]},
    {core::scene::kQuestion, &kClassicQuestionScreen},
    {core::scene::kQuestion2, &kClassicQuestionScreen},
    {core::scene::kQuestion3, &kClassicQuestionScreen},
    // The letter chapter's patterns are written in letters.
    {core::scene::kQuestion4, &kLetterQuestionScreen},
    {core::scene::kAdvancedLevelChoice, &kAdvancedLevelChoiceScreens[0]},
    {core::scene::kAdvancedLevelChoice2, &kAdvancedLevelChoiceScreens[1]},
    {core::scene::kAdvancedQuestion, &kAdvancedQuestionScreen},
    {core::scene::kResult, &kClassicResultScreen},
    {core::scene::kAdvancedResult, &kAdvancedResultScreen},
    {core::scene::kArcadeDifficulty, &kArcadeDifficultyScreen},
    {core::scene::kArcadeQuestion, &kArcadeQuestionScreen},
    {core::scene::kArcadeResult, &kArcadeResultScreen},
};

// The screen a player most often goes to next from a screen, and what gets it ready: rehearsed
// while the screen stands still, so the change costs less when it comes.
constexpr platform::SceneRegistry::LikelyNext kLikelyNext[] = {
    {core::scene::kHome, core::scene::kChapterChoice, progress::readLocksAhead},
    {core::scene::kChapterChoice, core::scene::kLevelChoice},
    {core::scene::kLevelChoice, core::scene::kQuestion},
};

}  // namespace

void registerGameScenes(platform::SceneRegistry& scenes) {
  scenes.setLook(platform::makeShared<look::GameLook>());
  for (const NamedScreen& named : kScreens) {
    const kit::Screen& screen = *named.screen;
    scenes.add(named.name, [&screen](platform::Scene& scene) { kit::build(scene, screen); });
  }
  for (const platform::SceneRegistry::LikelyNext& likely : kLikelyNext)
    scenes.setLikelyNext(likely);
}

}  // namespace screens
