// Every screen of the game, registered under its scene name, with the game's look.
#pragma once

#include "platform/scene.h"

namespace screens {

void registerGameScenes(platform::SceneRegistry& scenes);

}  // namespace screens
