#!/usr/bin/env bash
# Arrow Draw's drawing with the keys in the real window under a virtual X server: F1
# shows the help screen and a key goes back to exactly the drawing; a click on the
# canvas meanwhile does nothing, then or after Q; and the drawing goes on and ends as
# if neither had happened. Every step waits for the screen the headless mode gives
# for the same keys without the help and the click, with a long deadline.
# Usage: stray_presses_test.sh PATH/TO/chromalo
set -u
CHROMALO=${1:?usage: stray_presses_test.sh PATH/TO/chromalo}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/desktop_lib.sh"
require_tools Xvfb xdotool python3 import

keys() { for _ in $(seq 1 "$2"); do printf 'key %s\nwait 0.01\n' "$1"; done; }
opening='wait 15
key space
wait 2
click 432 244
wait 0.5
click 200 150
wait 0.2'
{
  echo "$opening"
  keys right 20
  printf 'wait 0.3\nscreenshot %s\n' "$DESKTOP_TMP/drawn.png"
  keys down 20
  printf 'key Q\nwait 0.5\nscreenshot %s\n' "$DESKTOP_TMP/ended.png"
} > "$DESKTOP_TMP/ref.txt"
{
  echo "$opening"
  keys right 20
  printf 'key f1\nwait 0.5\nscreenshot %s\n' "$DESKTOP_TMP/help.png"
} > "$DESKTOP_TMP/help.txt"
"$CHROMALO" --headless --script "$DESKTOP_TMP/ref.txt" >/dev/null || fail "headless reference run failed"
"$CHROMALO" --headless --script "$DESKTOP_TMP/help.txt" >/dev/null || fail "headless help run failed"
printf 'wait 15\nscreenshot %s\nkey space\nwait 2\nscreenshot %s\n' "$DESKTOP_TMP/prompt.png" "$DESKTOP_TMP/main.png" \
  > "$DESKTOP_TMP/main.txt"
"$CHROMALO" --headless --script "$DESKTOP_TMP/main.txt" >/dev/null || fail "headless main screen run failed"

start_xvfb
start_chromalo "$CHROMALO"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"

# The 1280 x 960 window shows surface pixel (x, y) around (2x + 1, (2y + 1) * 960 / 700);
# the pen starts exactly where the click lands.
move_to() { xdotool mousemove --window "$WIN" $((2 * $1 + 1)) $(((2 * $2 + 1) * 960 / 700)); }
press_keys() {  # press_keys KEY COUNT
  local -a list=()
  for _ in $(seq 1 "$2"); do list+=("$1"); done
  xdotool key --delay 40 "${list[@]}"
}

# The pointer is kept away from the drawing while screens are compared.
park_x=600 park_y=300
move_to "$park_x" "$park_y"
# The maker's name (text row 6, pixels 40..47) keeps changing colour at the prompt.
wait_for_screen "$PICTURES" "$DESKTOP_TMP/prompt.png" "$park_x" "$park_y" "the title's prompt" 40 47
xdotool key space
wait_for_screen "$PICTURES" "$DESKTOP_TMP/main.png" "$park_x" "$park_y" "the chooser"
move_to 432 244
xdotool click 1
sleep 0.5
move_to 200 150
xdotool click 1
sleep 0.3
move_to "$park_x" "$park_y"
press_keys Right 20
wait_for_screen "$PICTURES" "$DESKTOP_TMP/drawn.png" "$park_x" "$park_y" "the first strokes"

xdotool key F1
wait_for_screen "$PICTURES" "$DESKTOP_TMP/help.png" "$park_x" "$park_y" "the help screen over the drawing"
xdotool key x
wait_for_screen "$PICTURES" "$DESKTOP_TMP/drawn.png" "$park_x" "$park_y" "the drawing as it was before the help"

# A click on the black canvas while the keys draw: nothing listens to it.
move_to 300 100
xdotool click 1
press_keys Down 20
move_to "$park_x" "$park_y"
xdotool key q
wait_for_screen "$PICTURES" "$DESKTOP_TMP/ended.png" "$park_x" "$park_y" \
  "the drawing ended as without the help and the click, nothing filled"
echo "PASS"
