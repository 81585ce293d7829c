#!/usr/bin/env bash
# The real program in its window under a virtual X server: past the title to the main
# screen, a click turns to page 2, F12 saves a screenshot that shows page 2's label as
# the headless mode draws it, the Quit button ends the program with status 0, and the
# closing texts are printed.
# Usage: main_screen_test.sh PATH/TO/chromalo
set -u
CHROMALO=${1:?usage: main_screen_test.sh PATH/TO/chromalo}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/desktop_lib.sh"
require_tools Xvfb xdotool python3 import


# The references as the headless mode draws them: the title at its prompt, the main
# screen, and page 2 of the chooser.
printf 'wait 15\nscreenshot %s\nkey space\nwait 2\nscreenshot %s\nclick 470 312\nwait 1\nscreenshot %s\n' \
  "$DESKTOP_TMP/prompt.png" "$DESKTOP_TMP/main.png" "$DESKTOP_TMP/ref.png" > "$DESKTOP_TMP/ref.txt"
"$CHROMALO" --headless --script "$DESKTOP_TMP/ref.txt" >/dev/null || fail "headless reference run failed"

start_xvfb
start_chromalo "$CHROMALO"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"

# The 1280 x 960 window shows surface pixel (x, y) at (2x, y * 960 / 350).
click_surface() { xdotool mousemove --window "$WIN" $(($1 * 2)) $(($2 * 960 / 350)) click 1; }

# The pointer stands away from what is compared, at surface pixel (300, 145).
away() { xdotool mousemove --window "$WIN" 600 400; }
away
# The maker's name (text row 6, pixels 40..47) keeps changing colour at the prompt.
wait_for_screen "$PICTURES" "$DESKTOP_TMP/prompt.png" 300 145 "the title's prompt" 40 47
xdotool key space
wait_for_screen "$PICTURES" "$DESKTOP_TMP/main.png" 300 145 "the main screen"
click_surface 470 312       # the page button
away
wait_for_screen "$PICTURES" "$DESKTOP_TMP/ref.png" 300 145 "page 2 of the chooser"

# Every pixel of the page label (row 41, columns 57..62) as in the reference.
points=()
for y in $(seq 320 327); do for x in $(seq 448 495); do points+=("$x" "$y"); done; done
mapfile -t colours < <(png "$DESKTOP_TMP/ref.png" pixel "${points[@]}")
expect=()
for i in "${!colours[@]}"; do expect+=("${points[2 * i]}" "${points[2 * i + 1]}" "${colours[i]}"); done
check_pixels "$SHOT" "page 2 label" "${expect[@]}"

click_surface 40 312        # Quit: from the chooser it ends at once
wait_exit "$PID"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after Quit"
grep -q "CHROMALO" "$DESKTOP_TMP/out" || fail "the closing texts were not printed"
grep -q "QUORVANE" "$DESKTOP_TMP/out" || fail "the closing texts were not printed"
echo "PASS"
