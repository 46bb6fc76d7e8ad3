#!/usr/bin/env bash
# The desktop window's cost on a still home screen: the share of one core the game's process
# uses over a few seconds, on a virtual display (Xvfb). Each GAME given is measured in turn in the
# same run, so a build can be set against an older one.
#   bench/window_idle_cpu.sh [SECONDS] GAME...
set -euo pipefail
seconds=5
if [[ ${1:-} =~ ^[0-9]+$ ]]; then seconds=$1; shift; fi
[ $# -gt 0 ] || { echo "usage: bench/window_idle_cpu.sh [SECONDS] GAME..." >&2; exit 2; }
ticks=$(getconf CLK_TCK)

# The process's user and system time in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

for game in "$@"; do
  display=:$((200 + RANDOM % 500))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  store=$(mktemp -d)
  DISPLAY=$display SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$store "$game" >/dev/null 2>&1 &
  pid=$!
  # The home screen has faded in and settled.
  sleep 2
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$store"
  awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" -v g="$game" \
    'BEGIN { printf "%s: %.1f %% of a core on a still home screen (%d s)\n", g, 100 * t / hz / s, s }'
done
