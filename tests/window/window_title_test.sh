#!/usr/bin/env bash
# The window title with a place in the real window on a private X server: started with --place and a
# local time it names the place and the chart's moment on the place's clock, follows the time steps and
# a new observation after "A", comes back after a notice, and without a place it stays the program's name.
#
#   window_title_test.sh BUILD_DIR
set -uo pipefail

build=$(cd "${1:?usage: window_title_test.sh BUILD_DIR}" && pwd)
tools=$build/tests/window
program=$build/src/quorvelandrix
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_tools "$program" "$tools/shot_check"
start_xvfb

answer() {  # answer PROMPT TEXT: waits for the prompt, then types the text and Enter
  shows "$1" || { fail "the prompt \"$1\" did not appear"; return 1; }
  [ -n "$2" ] && xdotool type --delay 15 "$2"
  xdotool key Return
}

use_own_pictures_folder

# The title freeglut gives the window at its start (the old property only).
first_title() { xprop -id "$window" WM_NAME | sed 's/^[^"]*"//; s/"$//'; }
has_title() {
  poll_until 5 title_is "$1" && return 0
  echo "  the title is \"$(title)\""
  return 1
}

# ---- A place and its local time ----
start_titled_app "$program" --place Zürich --date 1996-10-12 --time 17:00 --constellation 0
expect "the chart is drawn for 15:00 GMT" shows_at 7 1 " Zeit:15h 0' GMT"
expect "the title names the place and the local time" has_title 'Quorvelandrix – Zürich – 12.10.1996 17:00 CEST'
xdotool key plus
expect "+ moves the title's clock an hour on" has_title 'Quorvelandrix – Zürich – 12.10.1996 18:00 CEST'
xdotool key Next
expect "Page Down a day" has_title 'Quorvelandrix – Zürich – 13.10.1996 18:00 CEST'
xdotool key F12
expect "F12's notice takes the title for a while" \
  poll_until 5 bash -c "[[ \"\$(xprop -id $window _NET_WM_NAME)\" == *'Bild gespeichert'* ]]"
expect "then the place and the local time come back" \
  poll_until 8 title_is 'Quorvelandrix – Zürich – 13.10.1996 18:00 CEST'

# "A": a new observation through the dialogue, whose defaults are the stepped GMT moment.
xdotool key Escape
answer 'A eingeben f\x81r Neustart, S f\x81r andere Sternbilder, ENTER f\x81r Stop? ' A
answer 'Breitengrad + f\x81r N, - f\x81r S bis +/- 89.9 ( 47.37 )? ' ''
answer 'L\x84ngengrad + f\x81r O, - f\x81r W ( 8.55 )? ' ''
answer 'Jahr eingeben JJJJ (' ''
answer 'Monat eingeben MM (' ''
expect "the stepped day is offered" shows 'Tag eingeben JJ ( 13 )? '
answer 'Tag eingeben JJ (' ''
answer 'GMT-Zeit eingeben HH:MM (' '23:30'
answer 'S eingeben f\x81r STOP, ENTER f\x81r weiter? ' ''
answer 'Sternbilder mit Linien (J) oder ohne (N) darstellen? ' N
answer '56 nur Planeten? ' 0
expect "after A the title shows the new moment on the place's clock" \
  has_title 'Quorvelandrix – Zürich – 14.10.1996 01:30 CEST'

"$tools/wm_close" "$window" 2>/dev/null || kill "$app_pid"
wait_for_exit
expect "the program ends with status 0 (was $status)" test "$status" = 0
expect "and wrote nothing to standard error" test ! -s "$work/err"

# ---- A zone alone, with a number for its name ----
start_titled_app "$program" --zone America/Sao_Paulo --date 2026-07-01 --time 12:00 --constellation 0
expect "the chart is drawn for 15:00 GMT" shows_at 7 1 " Zeit:15h 0' GMT"
expect "the title names the zone and its offset" has_title 'Quorvelandrix – America/Sao_Paulo – 01.07.2026 12:00 UTC-3'
"$tools/wm_close" "$window" 2>/dev/null || kill "$app_pid"
wait_for_exit

# ---- Without a place the title stays ----
start_titled_app "$program" --date 1996-10-12 --time 15:00 --constellation 0
expect "the chart is drawn" shows_at 7 1 " Zeit:15h 0' GMT"
xdotool key plus
expect "and stepped" shows_at 7 1 " Zeit:16h 0' GMT"
expect "the title is the program's name alone ($(first_title))" test "$(first_title)" = Quorvelandrix
expect "and no other title was set" bash -c "xprop -id $window _NET_WM_NAME | grep -q 'not found'"
"$tools/wm_close" "$window" 2>/dev/null || kill "$app_pid"
wait_for_exit

finish
