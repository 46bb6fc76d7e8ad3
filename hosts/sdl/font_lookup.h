// Finding the game's font file: the DOTPATTERN_FONT setting, else DejaVu Sans through fontconfig.
#pragma once

#include <string>

namespace hosts::sdl {

struct FontChoice {
  // The font file to open; empty when none was found.
  std::string file;
  // Why no font was found, in words for the player; empty when `file` is set.
  std::string error;
  // Something worth a log line about the choice (another family stood in); may be empty.
  std::string note;
};

// DOTPATTERN_FONT, when set and not empty, names the file and nothing else is tried: a setting
// that points nowhere is an error, not a silent fallback. Otherwise fontconfig's best match for
// "DejaVu Sans" (another installed family is taken, with a note, when DejaVu is missing).
FontChoice findFont();

}  // namespace hosts::sdl
