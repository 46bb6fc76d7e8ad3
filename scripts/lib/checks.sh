# The source checks CI runs beside the tests: formatting (clang-format), the walls between the
# folders (their includes), and clang-tidy.
# Sourced after common.sh, which gives root and jobs.

check_packages=(clang-format clang-tidy)

# Every tracked C++ source and header (the .h.in templates too), one a line.
tracked_sources() {
  git -C "$root" ls-files '*.cpp' '*.h' '*.h.in'
}

# Fails, naming the files and the command that fixes them, when a tracked source is off-format.
check_format() {
  local files=() off=() file
  mapfile -t files < <(tracked_sources)
  for file in "${files[@]}"; do
    clang-format --dry-run -Werror "$root/$file" >/dev/null 2>&1 || off+=("$file")
  done
  if [ ${#off[@]} -gt 0 ]; then
    echo "These files are not clang-formatted (the project's .clang-format):"
    printf '  %s\n' "${off[@]}"
    echo "Fix them with:"
    echo "  (cd $root && clang-format -i ${off[*]})"
    return 1
  fi
  echo "${#files[@]} files formatted"
}

# The walls between the folders, read from the #include lines alone (a grep, well under a second):
# the game's folders include neither a host nor the runner's tools, platform/ includes nothing
# outside itself but standard headers, and the hosts include none of the game's folders (the game
# reaches them only through platform/: its scenes, their descriptions and its look). Fails naming
# each file, line and include across a wall.
game_folders=(core levels play progress screens look)

# wall_crossings WHY STOPS LETS FOLDER...: the #include lines of the folders' tracked files that
# match the extended regex STOPS and not LETS (empty: none let through), each with WHY.
wall_crossings() {
  local why=$1 stops=$2 lets=$3
  shift 3
  local line
  # git grep answers 1 when nothing matches: no crossing, not a failure.
  { git -C "$root" grep -nE "^#include +$stops" -- "$@" || true; } | while IFS= read -r line; do
    if [ -n "$lets" ] && [[ $line =~ ^[^:]+:[0-9]+:#include\ +$lets ]]; then continue; fi
    echo "$line   ($why)"
  done
}

check_walls() {
  local game crossings
  game=$(IFS='|'; echo "${game_folders[*]}")
  local libraries='<(SDL|emscripten|sqlite)'
  crossings=$(
    wall_crossings "a game folder includes a host or the runner" "([\"<](hosts|tools)/|$libraries)" "" \
      "${game_folders[@]}"
    wall_crossings "platform/ includes outside itself" "(\"|$libraries)" '"platform/' platform
    wall_crossings "a host includes the game" "[\"<]($game)/" "" hosts
  )
  if [ -n "$crossings" ]; then
    echo "Includes across the walls between the folders (docs/ARCHITECTURE.md, Layers):"
    echo "$crossings" | sed 's/^/  /'
    return 1
  fi
  echo "no include crosses a wall"
}

# check_tidy BUILD_DIR [FOLDER]: clang-tidy with the checked-in .clang-tidy over the project's own
# .cpp files in BUILD_DIR's compile_commands.json (only those under FOLDER, such as tests/fuzz/,
# when given), in parallel. Each file's findings are kept apart and shown whole; any finding fails
# the check.
check_tidy() {
  local build=$1 under=${2:-} out files=() failed=() log
  local headers="^$root/(app|bench|core|hosts|levels|look|platform|play|progress|screens|tests|tools)/"
  if [ ! -f "$build/compile_commands.json" ]; then
    echo "clang-tidy: no compile_commands.json in $build (configure it with CMake first)"
    return 1
  fi
  # Only what this build compiles (the web host's sources build only under Emscripten).
  mapfile -t files < <(sed -n "s|^ *\"file\": \"$root/\(.*\)\",\{0,1\}\$|\1|p" \
    "$build/compile_commands.json" | grep -v '^build' | grep "^$under" | sort -u)
  if [ ${#files[@]} -eq 0 ]; then
    echo "clang-tidy: $build compiles no file under ${under:-the project}"
    return 1
  fi
  out=$(mktemp -d)
  # Each file's findings go to a log of their own (named after the path, / as %), so parallel runs
  # do not interleave; a failing run's log is marked .failed. (Debian's run-clang-tidy 14 would
  # print every command line and colour codes into the CI log.)
  (cd "$root" && printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c \
    'log="$4/$(echo "$1" | tr / %).log"
     clang-tidy -p "$2" --quiet --header-filter="$3" "$1" >"$log" 2>&1 || mv "$log" "$log.failed"' \
    _ {} "$build" "$headers" "$out")
  for log in "$out"/*.failed; do
    [ -e "$log" ] || continue
    grep -v ' warnings\? generated\.$' "$log" | sed "s|^$root/||" || true
    failed+=("$(basename "$log" .log.failed | tr % /)")
  done
  rm -rf "$out"
  if [ ${#failed[@]} -gt 0 ]; then
    echo "clang-tidy found problems (above) in: ${failed[*]}"
    echo "Check one again with:  (cd $root && clang-tidy -p $build FILE)"
    return 1
  fi
  echo "clang-tidy: ${#files[@]} files clean"
}
