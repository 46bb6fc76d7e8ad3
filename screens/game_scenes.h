// Every screen of the game, registered under its scene name.
#pragma once

#include "platform/scene.h"

namespace screens {

void registerGameScenes(platform::SceneRegistry& scenes);

}  // namespace screens
