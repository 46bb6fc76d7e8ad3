// `platform::errorLine` on the page: the line on the browser's console, through the page's log,
// as the C library's stderr would bring its streams into the wasm and fd_write into the JS.
#include "hosts/web/web_js.h"
#include "platform/error_line.h"

namespace platform {

void errorLine(const char* line) {
  dp_log(line);
}

}  // namespace platform
