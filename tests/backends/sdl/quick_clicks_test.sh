#!/usr/bin/env bash
# Quick clicks on the real window under a virtual X server: a click on the title's
# prompt (over chooser cell 9, where the pointer stands after the mouse reset) then a
# key shows the chooser, not a picture; and instant clicks (press and release sent at
# once, as `xdotool click` and a touchpad's tap do) on ten different crayons select
# each of them. Every step waits for the screen it expects, with a long deadline.
# Usage: quick_clicks_test.sh PATH/TO/chromalo
set -u
CHROMALO=${1:?usage: quick_clicks_test.sh PATH/TO/chromalo}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/desktop_lib.sh"
require_tools Xvfb xdotool python3 import

# The references as the headless mode draws them: the title at its prompt, the main
# screen, and picture 4 of page 1.
printf 'wait 15\nscreenshot %s\nkey space\nwait 2\nscreenshot %s\nclick 344 85\nwait 1\nscreenshot %s\n' \
  "$DESKTOP_TMP/prompt.png" "$DESKTOP_TMP/main.png" "$DESKTOP_TMP/picture.png" > "$DESKTOP_TMP/ref.txt"
"$CHROMALO" --headless --script "$DESKTOP_TMP/ref.txt" >/dev/null || fail "headless reference run failed"

start_xvfb
start_chromalo "$CHROMALO"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"

# The prompt's row as the reference shows it (the maker's name above keeps changing
# colour, so the whole screen is not compared).
prompt_points=()
for y in 312 314 316 318; do for x in $(seq 216 3 438); do prompt_points+=("$x" "$y"); done; done
mapfile -t prompt_colours < <(png "$DESKTOP_TMP/prompt.png" pixel "${prompt_points[@]}")
shows_prompt() {
  local -a got
  mapfile -t got < <(png "$1" pixel $(for ((i = 0; i < ${#prompt_points[@]}; i += 2)); do
    shot_point "${prompt_points[i]}" "${prompt_points[i + 1]}"; done))
  [ "${got[*]}" = "${prompt_colours[*]}" ]
}
move_to 300 145
end=$((SECONDS + DEADLINE))
until take_screenshot "$PICTURES"; shows_prompt "$SHOT"; do
  rm -f "$SHOT"
  [ "$SECONDS" -lt "$end" ] || fail "the window never showed the title's prompt"
  sleep 0.3
done
move_to 320 175
xdotool click 1
xdotool key a
move_to 300 145
wait_for_screen "$PICTURES" "$DESKTOP_TMP/main.png" 300 145 "the chooser, with no picture opened"

move_to 344 85
xdotool mousedown 1
sleep 0.1
xdotool mouseup 1
wait_for_screen "$PICTURES" "$DESKTOP_TMP/picture.png" 344 85 "picture 4"

# Ten crayons other than the first, each clicked at once; the chosen one's outline
# turns white (its tip, above the pointer's image, is checked).
fill_x=(522 537 550 566 581 596 610)
fill_y=(75 114 156 192 234 276)
selected=0
for rc in 1,2 1,3 1,4 1,5 1,6 1,7 2,1 2,2 2,3 3,4; do
  r=${rc%,*} c=${rc#*,}
  move_to "${fill_x[c - 1]}" "${fill_y[r - 1]}"
  xdotool click 1
  tip=$(shot_point $((516 + 15 * (c - 1) + 6)) $((62 + 40 * (r - 1) - 8)))
  end=$((SECONDS + DEADLINE))
  marked=no
  while [ "$SECONDS" -lt "$end" ]; do
    take_screenshot "$PICTURES"
    if [ "$(png "$SHOT" pixel $tip)" = FFFFFF ]; then marked=yes; break; fi
    rm -f "$SHOT"
    sleep 0.3
  done
  if [ "$marked" = yes ]; then selected=$((selected + 1)); else echo "crayon $r,$c was not selected"; fi
done
echo "instant clicks on crayons: $selected of 10 selected"
[ "$selected" = 10 ] || fail "$selected of 10 instant clicks on crayons selected them"
echo "PASS"
