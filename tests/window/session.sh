# Shared by the real-window tests and scripts/measure-window (sourced, not run): a private X server, the
# program under test in it, screenshots checked with shot_check, waiting for a condition, and the counting
# of passed and failed checks.
#
# Expects $tools (the folder of shot_check and wm_close) to be set before it is sourced.

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
window=""
passed=0
failed=0

session_cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap session_cleanup EXIT

pass() { echo "ok   $*"; passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
expect() {  # expect DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# Ends the test at once unless the built programs given (paths), the further commands given (names) and
# the X tools every window test drives are there.
require_tools() {
  local tool
  for tool in "$@"; do
    case "$tool" in
      */*) [ -x "$tool" ] || { echo "missing $tool: build the project first"; exit 1; } ;;
    esac
  done
  for tool in Xvfb xdotool xwd xprop "$@"; do
    case "$tool" in
      */*) ;;
      *) command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps tests"; exit 1; } ;;
    esac
  done
}

# Runs COMMAND... until it succeeds, at most SECONDS long, every $POLL_STEP seconds (0.05 unless set);
# succeeds as soon as the command does.
poll_until() {
  local seconds=$1 step=${POLL_STEP:-0.05} tries
  shift
  tries=$(awk -v s="$seconds" -v t="$step" 'BEGIN {print int(s / t + 0.5)}')
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep "$step"
  done
  "$@"
}

# Whether the program under test has ended.
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# A private X server on a display number it picks itself, the screen SIZE (WxH) large; the default
# 1600x1200 makes the window open at scale 2.
start_xvfb() {
  unset DISPLAY
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${1:-1600x1200}x24" 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  poll_until 10 test -s "$work/display" || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
}

# The code page 437 bytes of a text (written with \x escapes for the German letters) as hex digits.
hex() { printf '%b' "$1" | od -An -tx1 | tr -d ' \n'; }

# Starts a program (its arguments follow) and finds its window, moved to the top-left corner and focused
# (there is no window manager to do either). Standard output and error go to $work/out and $work/err.
start_app() { launch_app '^Quorvelandrix$' "$@"; }
# The same for a window whose title changes as soon as the chart is drawn (a place, a zone): it is looked
# for by the name's beginning.
start_titled_app() { launch_app '^Quorvelandrix' "$@"; }
launch_app() {  # launch_app NAME_PATTERN PROGRAM ARGUMENTS...
  local name=$1
  shift
  "$@" >"$work/out" 2>"$work/err" &
  app_pid=$!
  window=$(timeout 10 xdotool search --sync --name "$name" | head -n1)
  [ -n "$window" ] || { fail "$1: the window did not appear"; return 1; }
  xdotool windowmove "$window" 0 0
  timeout 10 xdotool windowfocus --sync "$window"
}

# The window opens at scale 2 on the 1600x1200 display, at (0, 0); the program's texts are white.
SCALE=2
WHITE=15
# Waits for TEXT (with \x escapes for code page 437 bytes) to stand somewhere in the window in white.
shows() { shot_shows $SCALE 0 0 find $WHITE "$(hex "$1")"; }
# Waits for TEXT to stand at text row ROW, column COLUMN in white.
shows_at() { shot_shows $SCALE 0 0 text "$1" "$2" $WHITE "$(hex "$3")"; }

# The window's title, and whether it is TEXT.
title() { xprop -id "$window" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//'; }
title_is() { [ "$(title)" = "$1" ]; }

# A home of the test's own whose pictures folder ($pictures) is named in user-dirs.dirs, where F12 saves.
use_own_pictures_folder() {
  export HOME=$work/home
  export XDG_CONFIG_HOME=$work/config
  pictures=$HOME/Sternbilder
  mkdir -p "$pictures" "$XDG_CONFIG_HOME"
  echo 'XDG_PICTURES_DIR="$HOME/Sternbilder"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
}
pictures_are() { [ "$(find "$pictures" -type f | wc -l)" -eq "$1" ]; }

# Waits at most 10 s for the program to end and leaves its exit status in $status (124 if it hung).
wait_for_exit() {
  status=124
  if ! poll_until 10 app_ended; then
    kill -9 "$app_pid"
    wait "$app_pid" 2>/dev/null || true
  else
    status=0
    wait "$app_pid" || status=$?
  fi
  app_pid=""
}

shoot() { xwd -id "$window" -silent -out "$work/shot.xwd"; }

# Retries a screenshot check (shot_check's arguments after the file) for up to 5 s: the window shows a
# change a frame after the program made it. On failure the last check's output is shown.
shot_shows() {
  poll_until 5 shot_matches "$@" && return 0
  sed 's/^/  /' "$work/check"
  return 1
}
shot_matches() { shoot && "$tools/shot_check" "$work/shot.xwd" "$@" >"$work/check"; }
