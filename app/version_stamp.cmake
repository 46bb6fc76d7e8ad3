# Writes the header of the version line: the project's version and, when the sources are a git
# checkout of their own, the revision built ("-dirty" when tracked files were changed since). Run
# at every build; the header is rewritten only when its text changes, so nothing recompiles
# otherwise. Takes SOURCE_DIR, VERSION and OUTPUT.
cmake_minimum_required(VERSION 3.25)
set(revision "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --show-toplevel
                  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  # A source tarball unpacked inside some other repository is not a checkout of the game.
  if(top AND EXISTS "${top}" AND EXISTS "${SOURCE_DIR}")
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" source)
  endif()
  if(top AND top STREQUAL source)
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # Without the index's lock, which a git command the developer runs meanwhile would need.
    execute_process(COMMAND "${GIT_EXECUTABLE}" --no-optional-locks -C "${SOURCE_DIR}"
                            status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changes ERROR_QUIET)
    if(revision AND changes)
      string(APPEND revision "-dirty")
    endif()
  endif()
endif()
file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT
"// Written by app/version_stamp.cmake at build time.
#pragma once
namespace app {
inline constexpr const char* kVersion = \"@VERSION@\";
inline constexpr const char* kRevision = \"@revision@\";
}  // namespace app
")
