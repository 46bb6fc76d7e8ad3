// The game's pictures, drawn by code through the painter: dots, medals, the empty medal, the lock,
// the answers' marks and the numbered boards of How to play.
#pragma once

#include <string_view>

#include "platform/painter.h"

namespace look {

// Draws picture `art` centred in `pixels`, as large as fits while keeping its shape; "none", an
// empty art and any art the game does not know draw nothing.
void drawPicture(platform::Painter& painter, std::string_view art, const platform::Rect& pixels);

}  // namespace look
