#!/usr/bin/env bash
# Running time in the real window on a private X server: the space bar sets the sky in motion (the panel's
# time moves and the title gives the step), F12 saves a picture while it runs, the space bar stops it, and
# Esc while it runs leads to the closing question. That time stands is shown by the program itself: "+"
# then steps exactly an hour, as it does only while time stands (while it runs it doubles the step), and
# the panel keeps that moment. How fast frames follow each other is measured, not tested
# (scripts/measure-running-time), so that a busy machine neither fails nor passes these checks by chance.
#
#   running_time_window_test.sh BUILD_DIR
set -uo pipefail

build=$(cd "${1:?usage: running_time_window_test.sh BUILD_DIR}" && pwd)
tools=$build/tests/window
program=$build/src/quorvelandrix
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_tools "$program" "$tools/shot_check"
start_xvfb

use_own_pictures_folder
# The panel's time row as the font reads it.
panel_time() { shoot && "$tools/shot_check" "$work/shot.xwd" $SCALE 0 0 read 7 | sed 's/^row 7: //' | cut -c1-17; }
time_is_not() { local now; now=$(panel_time); [ -n "$now" ] && [ "$now" != "$1" ]; }
# Looks every 20 ms, for up to ten seconds, whether the panel's time is other than $1.
moves_on() { POLL_STEP=0.02 poll_until 10 time_is_not "$1"; }
time_is() { [ "$(panel_time)" = "$1" ]; }
# Minutes of the day of the panel's time row " Zeit:15h 0' GMT".
minutes_of() { local h m; read -r h m < <(sed -E "s/^ *Zeit: *([0-9]+)h *([0-9]+)'.*/\1 \2/" <<<"$1"); echo $((10#$h * 60 + 10#$m)); }
# The panel's time is an hour after $1 (across midnight too).
hour_after() { local now; now=$(panel_time); [ -n "$now" ] && [ $(( ($(minutes_of "$now") - $(minutes_of "$1") + 1440) % 1440 )) -eq 60 ]; }
# Two screenshots half a second apart show the same pixels.
stays_still() {
  shoot && cp "$work/shot.xwd" "$work/before.xwd" && sleep 0.5 && shoot && cmp -s "$work/before.xwd" "$work/shot.xwd"
}

start_app "$program" --date 1996-10-12 --time 15:00 --constellation 0
expect "the chart stands at 15:00" shows_at 7 1 " Zeit:15h 0' GMT"
standing=$(panel_time)
expect "while time stands, the picture stays still" stays_still

xdotool key space
expect "the space bar sets time running: the panel's time moves" moves_on "$standing"
expect "the title gives the step (2 minutes a frame)" \
  poll_until 2 title_is 'Quorvelandrix – Die Zeit läuft: +2 Minuten je Bild'
first=$(panel_time)
expect "and it keeps moving ($first)" moves_on "$first"
expect "the picture stays crisp while it runs" shot_shows $SCALE 0 0 crisp

xdotool key F12
expect "F12 saves the picture while time runs" poll_until 5 pictures_are 1

xdotool key space
expect "the space bar again stops it, and the title says so" poll_until 2 title_is 'Quorvelandrix – Die Zeit steht'
stopped=$(panel_time)
xdotool key plus
expect "then time stands: + steps exactly an hour from $stopped" poll_until 10 hour_after "$stopped"
expect "and the panel keeps that moment" poll_until 10 stays_still
later=$(panel_time)
expect "an hour after the stop ($later)" hour_after "$stopped"

xdotool key space
expect "running again" moves_on "$later"
xdotool key Escape
answer_text='A eingeben f\x81r Neustart, S f\x81r andere Sternbilder, ENTER f\x81r Stop? '
expect "Esc while it runs leads to the closing question" shot_shows $SCALE 0 0 find $WHITE "$(hex "$answer_text")"
sleep 0.2
expect "and there the picture stays still" stays_still

"$tools/wm_close" "$window" 2>/dev/null || kill "$app_pid"
wait_for_exit
expect "the program ends with status 0 (was $status)" test "$status" = 0
expect "and wrote nothing to standard error" test ! -s "$work/err"

finish
