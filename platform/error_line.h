// `errorLine`: a developer's error line said where no log can take it.
#pragma once

namespace platform {

// For the faults found where no engine's or host's log is at hand (the game asking for an engine
// before one runs, an ad used after its service ended): the native hosts write the line on
// stderr, the page on its console, which spares the page's wasm the C library's streams.
void errorLine(const char* line);

}  // namespace platform
