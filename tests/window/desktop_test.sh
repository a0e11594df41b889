#!/usr/bin/env bash
# The program as a newcomer starts it and as a desktop sees it: README's first command, ./run, in a fresh
# clone of the work tree, on a private X server; then the window's identity for the window manager and
# the task bar (class, process, icon, minimum size), a window forced smaller than the picture, and a window
# destroyed by another X client.
#
#   desktop_test.sh BUILD_DIR
#
# The clone holds the work tree as it is, uncommitted changes to tracked files included. It builds the
# program on its own, so this takes as long as a first build; when BUILD_DIR holds a compiler cache of its
# own (./test fills BUILD_DIR/compiler-cache through ccache), the clone's compiler answers from it: the
# same commands, each compilation's result reused instead of computed again.
set -uo pipefail

build=$(cd "${1:?usage: desktop_test.sh BUILD_DIR}" && pwd)
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tools=$build/tests/window
output=$build/test-output
mkdir -p "$output"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_tools "$tools/shot_check" git

# Seconds, with milliseconds, since a `date +%s%N` moment.
seconds_since() {
  local ms=$((($(date +%s%N) - $1) / 1000000))
  printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
}

# README's command, word for word, is what runs.
run_command=$(sed -n '/^```/,/^```/{/^\.\/run /{s/ *#.*//;p;q}}' "$source_dir/README.md")
expect "README.md starts with ./run (found '$run_command')" test "$run_command" = "./run"

# A fresh clone of the work tree as it is: its files (new ones too, ignored ones not) as a commit, made
# through a private index so that neither the work tree nor the repository's index changes.
GIT_INDEX_FILE=$work/index git -C "$source_dir" read-tree HEAD &&
  GIT_INDEX_FILE=$work/index git -C "$source_dir" add -A &&
  tree=$(GIT_INDEX_FILE=$work/index git -C "$source_dir" write-tree) &&
  snapshot=$(git -C "$source_dir" commit-tree "$tree" -p HEAD -m "work tree for the newcomer's test") &&
  git clone -q --shared "$source_dir" "$work/clone" && git -C "$work/clone" checkout -q "$snapshot" ||
  { fail "the work tree could not be cloned"; finish; exit 1; }

start_xvfb

# ---- ./run builds the program and opens its window ----
started=$(date +%s%N)
(
  cd "$work/clone" || exit 1
  if [ -d "$build/compiler-cache" ] && command -v ccache >/dev/null; then
    export CCACHE_DIR=$build/compiler-cache CCACHE_BASEDIR=$work/clone
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  fi
  exec $run_command
) >"$work/out" 2>"$work/err" &
app_pid=$!
# Waits for the window while ./run builds and starts the program, at most 10 minutes.
window=""
window_or_end() {
  window=$(xdotool search --name '^Quorvelandrix$' 2>/dev/null | head -n1)
  [ -n "$window" ] || app_ended
}
POLL_STEP=0.5 poll_until 600 window_or_end
if [ -z "$window" ]; then
  fail "./run in a fresh clone opens the window titled Quorvelandrix"
  sed 's/^/    /' "$work/err" | tail -20
  finish
  exit 1
fi
pass "./run in a fresh clone opens the window titled Quorvelandrix ($(seconds_since "$started") s, build included)"
xdotool windowmove "$window" 0 0
expect "the window shows the introduction page" \
  shot_shows 2 0 0 find 15 "$(hex 'Taste *Enter* dr\x81cken, um zu starten? ')" png "$output/desktop-run.png"

# ---- What the window tells the window manager ----
props=$(xprop -id "$window" WM_CLASS _NET_WM_PID WM_NORMAL_HINTS)
sed 's/^/    /' <<<"$props"
expect "WM_CLASS is instance quorvelandrix, class Quorvelandrix" \
  grep -q 'WM_CLASS(STRING) = "quorvelandrix", "Quorvelandrix"' <<<"$props"
expect "_NET_WM_PID is the process's (./run hands over with exec)" \
  grep -qx "_NET_WM_PID(CARDINAL) = $app_pid" <<<"$props"
expect "the window asks for a minimum size of 640 by 480" \
  grep -q 'program specified minimum size: 640 by 480' <<<"$props"
# The icon property lists width and height before each size's pixels.
icon_sizes=$(xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*=//' | tr -d ' \n' | tr ',' '\n' |
  awk '{ v[NR] = $1 } END { i = 1; while (i + 1 <= NR) { s = s (s ? " " : "") v[i] "x" v[i+1]; i += 2 + v[i] * v[i+1] } print s }')
expect "the window shows the icon in 16, 32, 48, 64, 128 and 256 pixels (has: $icon_sizes)" \
  test "$icon_sizes" = "16x16 32x32 48x48 64x64 128x128 256x256"

# ---- Forced smaller than the picture (there is no window manager to refuse it) ----
xdotool key Return  # on to the first question
xdotool windowsize "$window" 400 300
expect "a window forced to 400x300 shows the picture at scale 1 from its top-left corner, clipped" \
  shot_shows 1 0 0 clipped 400 300 text 2 10 15 "$(hex 'Koordinaten des Beobachtungspunkts')" \
  png "$output/desktop-forced-small.png"

# ---- Destroyed by another X client ----
destroyed=$(date +%s%N)
xdotool windowclose "$window"
wait_for_exit
took=$(seconds_since "$destroyed")
expect "a window destroyed by another client ends the program with status 0 (was $status, after $took s)" \
  test "$status" = 0

finish
