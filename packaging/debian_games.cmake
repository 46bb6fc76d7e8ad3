# Run by CPack on the package's files before it packs them: Debian keeps the executables of a
# game in /usr/games (they stay in bin/ for `cmake --install`). The launcher entry names
# `dotpattern` alone, which a Debian user's PATH finds there.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${usr}/${CPACK_DOTPATTERN_BINDIR}")
  message(FATAL_ERROR "debian_games.cmake: no ${usr}/${CPACK_DOTPATTERN_BINDIR} to move to games")
endif()
file(RENAME "${usr}/${CPACK_DOTPATTERN_BINDIR}" "${usr}/games")
