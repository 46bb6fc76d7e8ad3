// A small demo of the engine (a home screen and one board) until the game's own screens exist.
#pragma once

#include "platform/scene.h"

void registerDemoScenes(platform::SceneRegistry& scenes);
