#!/usr/bin/env bash
# The real program in its window on a private X server, driven like a user would: every question of the
# dialogue answered with xdotool, a bright star clicked and its constellation named, Esc, another
# constellation, the closing question and the end notice; then the window closed in the middle of a
# question and while the chart waits for clicks.
#
#   program_window_test.sh BUILD_DIR
#
# The observation is the partial solar eclipse of 12.10.1996 15:00 GMT seen from the default place
# (47.5 N, 8.2 E). Each step waits for the question it answers to stand in the window (xwd screenshots
# checked with shot_check), so a failure names the step. Screenshots go to BUILD_DIR/test-output.
set -uo pipefail

build=$(cd "${1:?usage: program_window_test.sh BUILD_DIR}" && pwd)
tools=$build/tests/window
program=$build/src/quorvelandrix
output=$build/test-output
mkdir -p "$output"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_tools "$program" "$tools/shot_check" "$tools/wm_close" "$tools/star_pixel"
start_xvfb

# Types an answer (empty: just Enter) after its question has appeared.
answer() {  # answer QUESTION TEXT
  local question=$1 text=$2
  if shows "$question"; then
    pass "the question \"$question\" is asked"
  else
    fail "the question \"$question\" is asked"
    return 1
  fi
  [ -n "$text" ] && xdotool type --delay 15 "$text"
  xdotool key Return
}

# Presses the left button at a screen pixel: the middle of its 2x2 block in the window.
click_pixel() { xdotool mousemove --window "$window" $((SCALE * $1 + 1)) $((SCALE * $2 + 1)) click 1; }

# The dialogue up to the chart of all stars and the solar system for 12.10.1996 15:00 GMT.
answer_dialogue() {
  answer 'Taste *Enter* dr\x81cken, um zu starten? ' '' &&
    answer 'Breitengrad + f\x81r N, - f\x81r S bis +/- 89.9 ( 47.5 )? ' '' &&
    answer 'L\x84ngengrad + f\x81r O, - f\x81r W ( 8.2 )? ' '' &&
    answer 'Jahr eingeben JJJJ (' 1996 &&
    answer 'Monat eingeben MM (' 10 &&
    answer 'Tag eingeben JJ (' 12 &&
    expect "12.10.1996 is named a Saturday" shows 'Dieser Tag ist ein  Samstag' &&
    answer 'GMT-Zeit eingeben HH:MM (21:00)? ' 15:00 &&
    answer 'S eingeben f\x81r STOP, ENTER f\x81r weiter? ' '' &&
    answer 'Sternbilder mit Linien (J) oder ohne (N) darstellen? ' J &&
    answer '56 nur Planeten? ' 0
}

# ---- The whole way through, to the end notice ----
start_app "$program"
expect "the introduction page shows its first row at column 10" \
  shows_at 2 10 'Dieses Programm rechnet die Positionen der Sterne, der Planeten, '
answer_dialogue

read -r vega_x vega_y vega_name < <("$tools/star_pixel" 47.5 8.2 1996 10 12 15 30)
[ "${vega_name:-}" = Wega ] || fail "Wega is above the horizon for the observation (star_pixel: ${vega_name:-nothing})"
expect "the chart with the panel and the eclipse notice is drawn" \
  shot_shows $SCALE 0 0 text 28 2 $WHITE "$(hex 'weiter mit ESC')" text 26 1 $WHITE "$(hex Sonnenfinsternis)" \
  text 3 45 0 "$(hex '          ')"
click_pixel "$vega_x" "$vega_y"
if shot_shows $SCALE 0 0 text 3 45 $WHITE "$(hex 'Leier/Lyra                    ')" png "$output/program-window-chart.png"
then
  pass "a click on Wega at ($vega_x, $vega_y) names Leier/Lyra in the name field"
else
  fail "a click on Wega at ($vega_x, $vega_y) names Leier/Lyra in the name field"
  "$tools/shot_check" "$work/shot.xwd" $SCALE 0 0 read 3
fi

xdotool key Escape
answer 'A eingeben f\x81r Neustart, S f\x81r andere Sternbilder, ENTER f\x81r Stop? ' S
answer '56 nur Planeten? ' 30
expect "the chart of Lyra alone names the click kept from before at once" \
  shot_shows $SCALE 0 0 text 28 2 $WHITE "$(hex 'weiter mit ESC')" text 3 45 $WHITE "$(hex 'Leier/Lyra')" \
  png "$output/program-window-lyra.png"

xdotool key Escape
answer 'A eingeben f\x81r Neustart, S f\x81r andere Sternbilder, ENTER f\x81r Stop? ' ''
expect "the end notice stands on the bottom row" shows_at 30 1 'Press any key to continue'
xdotool key space
wait_for_exit
expect "a key at the end notice ends the program with status 0 (was $status)" test "$status" = 0
expect "and nothing was written to standard error" test ! -s "$work/err"

# ---- The window closed in the middle of a question ----
start_app "$program"
answer 'Taste *Enter* dr\x81cken, um zu starten? ' ''
answer 'Breitengrad + f\x81r N, - f\x81r S bis +/- 89.9 ( 47.5 )? ' ''
if shows 'L\x84ngengrad + f\x81r O, - f\x81r W ( 8.2 )? '; then
  xdotool type --delay 15 '12.'
  expect "the half answer stands in the line editor" shows '( 8.2 )? 12.'
else
  fail "the longitude question was not asked"
fi
"$tools/wm_close" "$window"
wait_for_exit
expect "closing the window while a question is half answered ends the program with status 0 (was $status)" \
  test "$status" = 0

# ---- The window closed while the chart waits for clicks ----
start_app "$program"
answer_dialogue
expect "the chart waits for clicks" shows_at 28 2 'weiter mit ESC'
"$tools/wm_close" "$window"
wait_for_exit
expect "closing the window while the chart waits for clicks ends the program with status 0 (was $status)" \
  test "$status" = 0

finish
