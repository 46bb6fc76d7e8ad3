// The executables' `--version` line: the game's version and the revision it was built from.
#pragma once

#include <string>
#include <string_view>

namespace app {

// "dotpattern 0.1 (git 0123456789ab)", or without the parenthesis when not built from a checkout.
std::string versionLine(std::string_view program);

}  // namespace app
