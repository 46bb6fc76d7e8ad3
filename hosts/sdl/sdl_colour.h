// The game's colours as SDL colours, for the SDL painter's shapes and its text.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/types.h"

namespace hosts::sdl {

inline Uint8 sdlChannel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

inline SDL_Color sdlColour(platform::Color colour, float alphaScale = 1) {
  return {sdlChannel(colour.r), sdlChannel(colour.g), sdlChannel(colour.b),
          sdlChannel(colour.a * alphaScale)};
}

}  // namespace hosts::sdl
