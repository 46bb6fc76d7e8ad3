// The font lookup through the DOTPATTERN_FONT setting and fontconfig.
#include "hosts/sdl/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <fstream>

namespace hosts::sdl {
namespace {

// Settles which font file the game's text is drawn from. findFont() returns a readable path from
// the setting, or its error, without touching fontconfig; only an unset or empty setting leads to
// fromFontconfig(), which asks for the family below and accepts a substitute. Either way the path
// is opened once as a test before it is handed out, so a caller needs only to look at whether
// `file` is empty.
constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kInstallHint =
    "install Debian's fonts-dejavu-core, or set DOTPATTERN_FONT to a TrueType font file";

bool readable(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return file.good();
}

FontChoice fromFontconfig() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) {
    return {{}, std::string("fontconfig could not load its configuration; ") + kInstallHint, {}};
  }
  FontChoice choice;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
  FcPattern* match = nullptr;
  if (pattern) {
    // fontconfig expects both substitutions, the configuration's rules and then the defaults,
    // before FcFontMatch; without them the match can be wrong.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    match = FcFontMatch(config, pattern, &result);
  }
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    // The string belongs to `match`, so it is copied here, before the pattern is destroyed below.
    choice.file = reinterpret_cast<const char*>(file);
    // Matching falls back to the nearest font, so only the family name tells whether DejaVu Sans
    // itself was found.
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family &&
        std::string(reinterpret_cast<const char*>(family)) != kFamily) {
      choice.note = std::string(kFamily) + " is not installed; using " +
                    reinterpret_cast<const char*>(family) + " (" + choice.file + ")";
    }
  }
  if (match) FcPatternDestroy(match);
  if (pattern) FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  if (choice.file.empty()) {
    choice.error = std::string("no font was found for the game's text; ") + kInstallHint;
  } else if (!readable(choice.file)) {
    choice.error = "fontconfig names " + choice.file + ", which cannot be read; " + kInstallHint;
    // An unreadable path is emptied after the message has used it, since callers take a non-empty
    // `file` as success.
    choice.file.clear();
  }
  return choice;
}

}  // namespace

FontChoice findFont() {
  const char* setting = std::getenv("DOTPATTERN_FONT");
  if (setting && *setting) {
    std::string path = setting;
    if (!readable(path)) {
      return {{},
              "DOTPATTERN_FONT names " + path +
                  ", which cannot be read; point it to a "
                  "TrueType font file, or unset it to use DejaVu Sans",
              {}};
    }
    return {path, {}, {}};
  }
  return fromFontconfig();
}

}  // namespace hosts::sdl
