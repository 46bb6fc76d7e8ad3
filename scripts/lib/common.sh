# Shared by the scripts: the project root, how many jobs run at once, the Debian packages the
# build needs, and the build.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# How many compilations, tests and checks run at once: JOBS when set, else the cores this process
# may use.
if [ -n "${JOBS:-}" ]; then
  if ! [[ $JOBS =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number of 1 or more, not \"$JOBS\"" >&2
    exit 1
  fi
  jobs=$JOBS
else
  jobs=$(nproc 2>/dev/null || echo 2)
fi

build_packages=(cmake g++ make pkg-config libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev fonts-dejavu-core xvfb xdotool
  librsvg2-bin)

# Installs the missing packages when run as root; otherwise names the one command to run, and stops.
ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing ${missing[*]} ..."
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Dot Pattern needs these Debian packages first:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}
