// The executables' `--version` line, from the header the build writes (app/version_stamp.cmake).
#include "app/version.h"

#include "app/version_stamp.h"

namespace app {

std::string versionLine(std::string_view program) {
  std::string line = std::string(program) + " " + kVersion;
  if (*kRevision != '\0') line += std::string(" (git ") + kRevision + ")";
  return line;
}

}  // namespace app
