// The runner's own test screens, small and stable, on which the script language is tested.
#pragma once

#include "platform/scene.h"

void registerRunnerScenes(platform::SceneRegistry& scenes);
