// `errorLine` on the native hosts: the line on stderr (the page has its own, on its console).
#include "platform/error_line.h"

#include <cstdio>

namespace platform {

void errorLine(const char* line) {
  std::fputs(line, stderr);
  std::fputc('\n', stderr);
}

}  // namespace platform
