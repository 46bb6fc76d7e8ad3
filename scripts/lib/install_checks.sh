# The installed game and its Debian package, as CI checks them: the tree `cmake --install` writes
# (its executables run from there, its launcher entry and metadata validate), the package's files,
# lintian, and the package installed and removed again in a throwaway dpkg root.
# Sourced after common.sh, which gives root.

install_check_packages=(desktop-file-utils appstream lintian)

# What the package must hold, below usr/ (ID is the game's id; Debian keeps a game's executables
# in games/, `cmake --install` in bin/).
package_files=(games/dotpattern games/dotpattern-sim share/applications/ID.desktop
  share/metainfo/ID.metainfo.xml share/icons/hicolor/scalable/apps/ID.svg
  share/icons/hicolor/48x48/apps/ID.png share/icons/hicolor/64x64/apps/ID.png
  share/icons/hicolor/128x128/apps/ID.png share/icons/hicolor/256x256/apps/ID.png
  share/icons/hicolor/512x512/apps/ID.png share/man/man6/dotpattern.6.gz
  share/man/man6/dotpattern-sim.6.gz share/doc/dotpattern/copyright
  share/doc/dotpattern/changelog.gz)

# cached BUILD_DIR NAME: a value from the build's CMake cache.
cached() {
  sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

# check_install BUILD_DIR: fails, saying what, at the first check that does not hold.
check_install() (
  set -euo pipefail
  local build=$1 id version tree dpkg_root deb file program listed left
  id=$(cached "$build" DOTPATTERN_STORE_PACKAGE_ID)
  version=$(cached "$build" CMAKE_PROJECT_VERSION)
  tree=$(mktemp -d)
  dpkg_root=$(mktemp -d)
  trap 'rm -rf "$tree" "$dpkg_root"' EXIT

  DESTDIR="$tree" cmake --install "$build" --prefix /usr >/dev/null
  for program in dotpattern dotpattern-sim; do
    "$tree/usr/bin/$program" --version | grep -q "^$program $version" ||
      { echo "the installed $program --version does not say $program $version"; return 1; }
  done
  desktop-file-validate "$tree/usr/share/applications/$id.desktop"
  appstreamcli validate --no-net "$tree/usr/share/metainfo/$id.metainfo.xml"
  # The metadata's launcher entry and icon are there, in the installed tree.
  appstreamcli validate-tree --no-net "$tree"
  echo "installed tree: $(find "$tree" -type f | wc -l) files, entry and metadata valid"

  rm -rf "$build/packages"
  (cd "$build" && cpack -G DEB >/dev/null)
  deb=$(echo "$build"/packages/dotpattern_*.deb)
  listed=$(dpkg-deb -c "$deb" | awk '{print $6}')
  for file in "${package_files[@]}"; do
    file=./usr/${file//ID/$id}
    grep -qxF "$file" <<<"$listed" || { echo "$deb lacks $file"; return 1; }
  done
  echo "package: $(basename "$deb"), Depends: $(dpkg-deb -f "$deb" Depends)"
  # Warnings are shown (and named in the notes); an error fails.
  lintian --fail-on error "$deb" 2> >(grep -v 'running with root privileges' >&2)

  # Installed and purged again, nothing of it is left but dpkg's own records. Its libraries are
  # not in this root, so dpkg is told to go on without them.
  mkdir -p "$dpkg_root/var/lib/dpkg/info" "$dpkg_root/var/lib/dpkg/updates"
  touch "$dpkg_root/var/lib/dpkg/status"
  dpkg --root="$dpkg_root" --force-depends --force-not-root -i "$deb" >/dev/null 2>&1 ||
    { echo "dpkg could not install $deb"; return 1; }
  [ -x "$dpkg_root/usr/games/dotpattern" ] ||
    { echo "dpkg installed no usr/games/dotpattern"; return 1; }
  dpkg --root="$dpkg_root" --force-depends --force-not-root --purge dotpattern >/dev/null
  left=$(cd "$dpkg_root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' \
    -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*')
  [ -z "$left" ] || { echo "removing the package left:"; echo "$left"; return 1; }
  echo "package installed and removed: nothing left"
)
