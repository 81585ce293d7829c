#!/usr/bin/env bash
# With --no-mouse the window ignores clicks: a click on the title's prompt, which
# leaves the title in a window with a mouse, leaves the prompt standing for seconds
# (no click stands for a key), and a key still goes on to the main screen.
# Usage: no_mouse_test.sh PATH/TO/chromalo
set -u
CHROMALO=${1:?usage: no_mouse_test.sh PATH/TO/chromalo}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/desktop_lib.sh"
require_tools Xvfb xdotool python3 import

# The references as the headless mode draws them: the prompt and the main screen
# after a click on it (with a mouse), and the main screen after a key (without one).
printf 'wait 15\nscreenshot %s\nclick 320 175\nwait 2\nscreenshot %s\n' \
  "$DESKTOP_TMP/prompt.png" "$DESKTOP_TMP/clicked.png" > "$DESKTOP_TMP/mouse.txt"
"$CHROMALO" --headless --script "$DESKTOP_TMP/mouse.txt" >/dev/null || fail "headless reference run failed"
printf 'wait 15\nkey space\nwait 2\nscreenshot %s\n' "$DESKTOP_TMP/keyed.png" > "$DESKTOP_TMP/keys.txt"
"$CHROMALO" --headless --no-mouse --script "$DESKTOP_TMP/keys.txt" >/dev/null || fail "headless reference run failed"

start_xvfb
# The 1280 x 960 window shows surface pixel (x, y) at (2x, y * 960 / 350).
click_surface() { xdotool mousemove --window "$WIN" $(($1 * 2)) $(($2 * 960 / 350)) click 1; }
# The maker's name (text row 6, pixels 40..47) keeps changing colour at the prompt.
at_prompt() {
  xdotool mousemove --window "$WIN" 600 400
  wait_for_screen "$PICTURES" "$DESKTOP_TMP/prompt.png" 300 145 "the title's prompt$1" 40 47
}

# With a mouse the click leaves the title.
start_chromalo "$CHROMALO"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
at_prompt ""
click_surface 320 175
wait_for_screen "$PICTURES" "$DESKTOP_TMP/clicked.png" 320 175 "the main screen after a click"
kill "$PID" 2>/dev/null
wait "$PID" 2>/dev/null
rm -f "$PICTURES"/chromalo-*.png

# Without one it does not: the prompt stands in every screenshot for 3 seconds.
start_chromalo "$CHROMALO" --no-mouse
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
at_prompt " without a mouse"
click_surface 320 175
end=$((SECONDS + 3))
shots=0
while [ "$SECONDS" -lt "$end" ] || [ "$shots" -lt 3 ]; do
  take_screenshot "$PICTURES"
  png "$SHOT" same-as "$DESKTOP_TMP/prompt.png" 320 175 40 47 || fail "a click left the title with --no-mouse"
  rm -f "$SHOT"
  shots=$((shots + 1))
  sleep 0.3
done
xdotool key space
wait_for_screen "$PICTURES" "$DESKTOP_TMP/keyed.png" 320 175 "the main screen after a key without a mouse"
echo "PASS"
