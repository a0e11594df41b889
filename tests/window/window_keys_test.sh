#!/usr/bin/env bash
# The window's own keys and the chart's time steps in the real window on a private X server: F12 saves
# the picture the window shows into the pictures folder (set for the test through user-dirs.dirs) and says
# so in the title, F11 and Alt+Enter fill the screen and give the previous size back, none of them reaches
# a question; + steps the chart an hour on, Page Up a day back, G and V switch to the precise sky and to
# the compared skies and back, and a step the calendar cannot count is refused in the title.
#
#   window_keys_test.sh BUILD_DIR
set -uo pipefail

build=$(cd "${1:?usage: window_keys_test.sh BUILD_DIR}" && pwd)
tools=$build/tests/window
program=$build/src/quorvelandrix
output=$build/test-output
mkdir -p "$output"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_tools "$program" "$tools/shot_check"
start_xvfb

use_own_pictures_folder

geometry() { xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p'; }
size_is() { [ "$(geometry)" = "$1" ]; }
title_is_not() { [ "$(title)" != "$1" ]; }
# Waits up to 5 s for the window to have the size WxH.
has_size() {
  poll_until 5 size_is "$1" && return 0
  echo "  the window is $(geometry), not $1"
  return 1
}
# Waits up to 5 s for exactly N files in the pictures folder.
pictures_count() {
  poll_until 5 pictures_are "$1" && return 0
  find "$pictures" -type f | sed 's/^/  /'
  return 1
}

# ---- The chart at once, stepped, saved ----
start_app "$program" --date 1996-10-12 --time 15:00 --constellation 0
expect "--constellation draws the chart at once with the given moment" \
  shot_shows $SCALE 0 0 text 28 2 $WHITE "$(hex 'weiter mit ESC')" text 6 1 $WHITE "$(hex ' Datum:12.10. 1996')" \
  text 7 1 $WHITE "$(hex " Zeit:15h 0' GMT")"
xdotool key plus
expect "+ steps the chart an hour on" shows_at 7 1 " Zeit:16h 0' GMT"
xdotool key Prior
expect "Page Up steps it a day back" shows_at 6 1 ' Datum:11.10. 1996'

# The precise sky and the compared skies in the window, as the picture files draw them.
"$program" --date 1996-10-11 --time 16:00 --constellation 0 --png "$work/model.png"
"$program" --date 1996-10-11 --time 16:00 --constellation 0 --genau --png "$work/precise.png"
xdotool key g
expect "G switches to the precise sky, the picture of --genau" poll_until 10 shot_shows $SCALE 0 0 same "$work/precise.png"
expect "and the title says so ($(title))" poll_until 5 title_is 'Quorvelandrix – genauer Himmel'
xdotool key g
expect "G again returns to the model's picture" poll_until 10 shot_shows $SCALE 0 0 same "$work/model.png"
xdotool key v
expect "V shows the model with the precise places as rings ($(title))" \
  poll_until 5 title_is 'Quorvelandrix – Modell, die genauen Orte als Ringe'
differs_from() { shoot && ! "$tools/shot_check" "$work/shot.xwd" $SCALE 0 0 same "$1" >/dev/null; }
expect "drawn over the model's picture" poll_until 10 differs_from "$work/model.png"
xdotool key v
expect "V again returns to the model's picture" poll_until 10 shot_shows $SCALE 0 0 same "$work/model.png"

xdotool key F12
expect "F12 writes one picture into the pictures folder" pictures_count 1
saved=$(find "$pictures" -type f | head -n1)
expect "named after the local clock ($(basename "$saved"))" \
  bash -c "[[ '$(basename "$saved")' =~ ^quorvelandrix-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\.png$ ]]"
expect "the saved picture is the window's picture, pixel for pixel" \
  shot_shows $SCALE 0 0 crisp same "$saved"
expect "--png of the stepped moment draws the same picture" \
  bash -c "'$program' --date 1996-10-11 --time 16:00 --constellation 0 --png '$work/stepped.png' &&
           cmp -s '$work/stepped.png' '$saved'"
cp "$saved" "$output/window-keys-saved.png"
expect "the title says where it went ($(title))" test "$(title)" = "Quorvelandrix – Bild gespeichert: $saved"
xdotool key F12
expect "a second F12 in the same second never overwrites the first picture" pictures_count 2
expect "after a few seconds the title is Quorvelandrix again" poll_until 7 title_is Quorvelandrix

# /proc as the pictures folder: it takes no new files, not even from root.
echo 'XDG_PICTURES_DIR="/proc"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
xdotool key F12
expect "the title tells of the attempt" poll_until 5 title_is_not Quorvelandrix
expect "a pictures folder that cannot be written is named in the title ($(title))" \
  bash -c "[[ '$(title)' == 'Quorvelandrix – Bild nicht gespeichert: '* ]]"
echo 'XDG_PICTURES_DIR="$HOME/Sternbilder"' >"$XDG_CONFIG_HOME/user-dirs.dirs"

# ---- Full screen and back ----
expect "the window opens at 1280x960" has_size 1280x960
xdotool key F11
expect "F11 makes the window fill the 1600x1200 screen" has_size 1600x1200
expect "full screen keeps scale 2 with black around" \
  shot_shows $SCALE 160 120 crisp text 28 2 $WHITE "$(hex 'weiter mit ESC')"
shoot && "$tools/shot_check" "$work/shot.xwd" $SCALE 160 120 png "$output/window-keys-full-screen.png" >/dev/null
xdotool key F11
expect "F11 again gives the previous size back" has_size 1280x960
expect "and the picture at scale 2 in it" shot_shows $SCALE 0 0 crisp
xdotool key alt+Return
expect "Alt+Enter fills the screen too" has_size 1600x1200
xdotool key alt+Return
expect "and Alt+Enter again gives the size back" has_size 1280x960

xdotool key Escape
answer_text='A eingeben f\x81r Neustart, S f\x81r andere Sternbilder, ENTER f\x81r Stop? '
expect "Esc leads to the closing question" shows "$answer_text"
xdotool key A Return
expect "A opens the dialogue" shows 'Breitengrad + f\x81r N, - f\x81r S bis +/- 89.9 ( 47.5 )? '

# ---- In a question, the window's keys and the step keys ----
xdotool key F12 F11
expect "F11 works in a question" has_size 1600x1200
xdotool key F11
expect "and back" has_size 1280x960
xdotool key plus minus Prior Next 1
expect "F11 and F12 never reach the question, + and - are typed as before, Page keys are not" \
  shows 'Breitengrad + f\x81r N, - f\x81r S bis +/- 89.9 ( 47.5 )? +-1'
xdotool key BackSpace BackSpace BackSpace Return Return
expect "the year question offers the stepped date after A" shows 'Jahr eingeben JJJJ ( 1996 ); ? '
xdotool type 47000
xdotool key Return
expect "its month" shows 'Monat eingeben MM ( 10 )? '
xdotool key Return
expect "its day" shows 'Tag eingeben JJ ( 11 )? '
xdotool key Return
expect "and the time given at start as HH:MM" shows 'GMT-Zeit eingeben HH:MM (15:00)? '

# ---- A step beyond the days the calendar counts: the chart stays, the title says why ----
xdotool key Return
expect "the dialogue goes on" shows 'S eingeben f\x81r STOP, ENTER f\x81r weiter? '
xdotool key Return
expect "without figure lines" shows 'Sternbilder mit Linien (J) oder ohne (N) darstellen? '
xdotool key N Return
expect "all stars" shows '56 nur Planeten? '
xdotool key 0 Return
expect "the chart of 11.10.47000 is drawn" shows_at 6 1 ' Datum:11.10.47000'
xdotool key Next
expect "Page Down there says in the title that the step cannot be taken" \
  poll_until 5 title_is 'Quorvelandrix – Zeitschritt nicht möglich: so weit zählt der Kalender keine einzelnen Tage'
expect "and the chart stays" shows_at 6 1 ' Datum:11.10.47000'

"$tools/wm_close" "$window" 2>/dev/null || kill "$app_pid"
wait_for_exit
expect "the program ends with status 0 (was $status)" test "$status" = 0
expect "and wrote nothing to standard error" test ! -s "$work/err"

finish
