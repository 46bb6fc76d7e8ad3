# The source checks CI runs beside the tests: formatting (clang-format) and clang-tidy.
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

# check_tidy BUILD_DIR: clang-tidy with the checked-in .clang-tidy over the project's own .cpp
# files in BUILD_DIR's compile_commands.json, in parallel. Each file's findings are kept apart
# and shown whole; any finding fails the check.
check_tidy() {
  local build=$1 out files=() failed=() log
  local headers="^$root/(app|bench|core|hosts|levels|platform|play|progress|screens|tests|tools)/"
  if [ ! -f "$build/compile_commands.json" ]; then
    echo "clang-tidy: no compile_commands.json in $build (configure it with CMake first)"
    return 1
  fi
  # Only what this build compiles (the web host's sources build only under Emscripten).
  mapfile -t files < <(sed -n "s|^ *\"file\": \"$root/\(.*\)\",\{0,1\}\$|\1|p" \
    "$build/compile_commands.json" | grep -v '^build' | sort -u)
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
