#!/usr/bin/env bash
# The program's window on a private X server: typed answers with German letters, clicks at any scale and
# in a letterboxed window, the picture as it stands on the display, the run-time error box, and closing
# the window while the program waits.
#
#   window_test.sh BUILD_DIR
#
# Runs the window probe (tests/window/window_probe.cpp) under its own Xvfb, drives it with xdotool, reads
# the window back with xwd and checks the dumps with shot_check. Screenshots go to BUILD_DIR/test-output.
set -uo pipefail

build=$(cd "${1:?usage: window_test.sh BUILD_DIR}" && pwd)
tools=$build/tests/window
probe=$tools/window_probe
shot_check=$tools/shot_check
wm_close=$tools/wm_close
output=$build/test-output
mkdir -p "$output"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_tools "$probe" "$shot_check" "$wm_close" xmodmap xwininfo

# A private X server with the German letters on spare key codes, so that xdotool can type them.
start_xvfb
xmodmap -e 'keycode 200 = adiaeresis Adiaeresis' -e 'keycode 201 = odiaeresis Odiaeresis' \
  -e 'keycode 202 = udiaeresis Udiaeresis' -e 'keycode 203 = ssharp' -e 'keycode 204 = degree'

# Starts the probe in MODE and finds its window.
start_probe() { start_app "$probe" "$1"; }

# Waits until the probe has written LINE (a whole line) COUNT times, at most 10 s.
wrote_line() { [ "$(grep -cx -- "$1" "$work/out")" -ge "$2" ]; }
wait_for_line() {
  local line=$1 count=${2:-1}
  poll_until 10 wrote_line "$line" "$count" && return 0
  echo "  the probe did not write '$line' (${count}x); it wrote:"
  sed 's/^/    /' "$work/out" "$work/err"
  return 1
}

window_size_is() { xwininfo -id "$window" | grep -q -- "-geometry $1+"; }

# ---- Answers, clicks and the picture, then the window closed in the end notice ----
start_probe answers
expect "the window opens at scale 2 on a 1600x1200 display" window_size_is 1280x960
wait_for_line asking
xdotool type --delay 20 'Sterm'
xdotool key BackSpace
xdotool type --delay 20 'n äöüÄÖÜß°,x'
xdotool key Return
answer=53746572 # "Ster"
answer+=6e20 # "n "
answer+=8494818e999ae1f8 # ä ö ü Ä Ö Ü ß ° in code page 437
answer+=78 # the comma is refused, then "x"
expect "typed German letters arrive as code page 437, Backspace edits, the comma is refused" \
  wait_for_line "answer $answer"

# Scale 2: the window pixel (247, 643) lies in the block of screen pixel (123, 321).
xdotool mousemove --window "$window" 247 643 click 1
expect "a click at scale 2 names the screen pixel under the pointer" wait_for_line "click 123 321"
expect "at scale 2 the picture shows the typed answer, the line and the marked pixel, every pixel a crisp 2x2 block" \
  shot_shows 2 0 0 crisp text 4 1 15 "$(hex 'Name? ')$answer" \
  pixel 10 100 10 pixel 200 100 10 pixel 9 100 0 pixel 201 100 0 pixel 630 0 14 pixel 630 479 14 \
  pixel 123 321 12 pixel 122 321 0 pixel 124 321 0 pixel 123 320 0 pixel 123 322 0 \
  png "$output/window-scale2.png"

# Resized to 1000x700: the picture stays at scale 1, centred from (180, 110), black bars around it.
xdotool windowsize "$window" 1000 700
xdotool mousemove --window "$window" 185 580 click 1
xdotool mousemove --window "$window" 10 10 click 1
expect "the window can be resized" window_size_is 1000x700
expect "a click in the letterboxed window names the screen pixel under the pointer" wait_for_line "click 5 470"
expect "a click on the black bar is clamped to the picture's corner" wait_for_line "click 0 0"
expect "the letterboxed picture is crisp and in place with all three marks" \
  shot_shows 1 180 110 crisp text 4 1 15 "$(hex 'Name? ')$answer" \
  pixel 123 321 12 pixel 5 470 12 pixel 0 0 12 pixel 10 100 10 \
  png "$output/window-letterbox.png"

wait_for_line asking 2
xdotool type --delay 20 'ok'
xdotool key Return
wait_for_line ending
expect "the end notice stands on the bottom row" \
  shot_shows 1 180 110 text 30 1 15 "$(hex 'Press any key to continue')"
"$wm_close" "$window"
wait_for_exit
expect "closing the window at the end notice ends the program with status 0 (was $status)" test "$status" = 0

# ---- The window closed while the program waits for an answer ----
start_probe answers
wait_for_line asking
xdotool type --delay 20 'halb'
expect "the half-typed answer stands in the line editor" shot_shows 2 0 0 text 4 1 15 "$(hex 'Name? halb')"
"$wm_close" "$window"
wait_for_exit
expect "closing the window during a question ends the program with status 0 (was $status)" test "$status" = 0
expect "the half-typed answer was never returned" test "$(grep -c '^answer' "$work/out")" = 0

# ---- The run-time error box: J goes on, the picture under the box is untouched, No by mouse ends ----
start_probe errors
wait_for_line ready
expect "the error box shows the error's number and message and asks to continue" \
  shot_shows 2 0 0 find 0 "$(hex 'Error 5: Illegal function call')" find 0 "$(hex 'Continue?')" \
  find 0 "$(hex 'Yes')" find 0 "$(hex 'No')" pixel 0 240 10 pixel 639 240 10 png "$output/window-error-box.png"
xdotool key j
expect "J answers yes; the screen's own pixels under the box stayed as they were" \
  wait_for_line "continued intact 640"
expect "after the answer the box is gone and the picture shows again" \
  shot_shows 2 0 0 crisp pixel 320 240 10 text 1 1 15 "$(hex Fehlerprobe)" text 3 1 15 "$(hex 'weiter? ')"
xdotool key Return
if shot_shows 2 0 0 find 0 "$(hex 'No')"; then
  read -r _ no_x no_y <"$work/check"
  # The middle of the button's label, in window pixels at scale 2.
  xdotool mousemove --window "$window" $((2 * no_x + 16)) $((2 * no_y + 16)) click 1
  wait_for_exit
  expect "No, clicked with the mouse, ends the program with status 0 (was $status)" test "$status" = 0
  expect "the program went no further after No" test "$(grep -c 'after second error' "$work/out")" = 0
else
  fail "the second error box did not appear"
  kill -9 "$app_pid"
  wait_for_exit
fi

# ---- The window closed while the error box waits for its answer ----
start_probe errors
expect "the probe is ready" wait_for_line ready
expect "the error box asks" shot_shows 2 0 0 find 0 "$(hex 'Continue?')"
"$wm_close" "$window"
wait_for_exit
expect "closing the window while the error box asks ends the program with status 0 (was $status)" test "$status" = 0
expect "and the program went no further" test "$(grep -c '^continued' "$work/out")" = 0

# ---- The program's own end: a key at the end notice closes the window ----
start_probe end
wait_for_line ending
expect "the end notice stands on the bottom row" shot_shows 2 0 0 text 30 1 15 "$(hex 'Press any key to continue')"
xdotool key space
wait_for_exit
expect "a key at the end notice ends the program with status 0 (was $status)" test "$status" = 0
expect "and its window is gone" test -z "$(xdotool search --name '^Quorvelandrix$')"

finish
