#!/usr/bin/env bash
# Runs chromalo in its desktop window under a virtual X server: a key and a click
# reach it, F12 saves a 1280 x 960 screenshot of what the window shows, and closing
# the window ends the program with status 0.
# Usage: window_test.sh PATH/TO/chromalo
set -u
CHROMALO=${1:?usage: window_test.sh PATH/TO/chromalo}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/desktop_lib.sh"
require_tools Xvfb xdotool python3

fail() { echo "FAIL: $*"; [ -f "$DESKTOP_TMP/out" ] && sed 's/^/  chromalo: /' "$DESKTOP_TMP/out" "$DESKTOP_TMP/err"; exit 1; }

start_xvfb
export SDL_AUDIODRIVER=dummy
PICTURES="$DESKTOP_TMP/pictures"
XDG_PICTURES_DIR="$PICTURES" "$CHROMALO" >"$DESKTOP_TMP/out" 2>"$DESKTOP_TMP/err" &
PID=$!
cleanup_pid "$PID"

WIN=$(wait_for_window) || fail "no window"
read -r W H < <(xdotool getwindowgeometry "$WIN" | awk '/Geometry/ { split($2, a, "x"); print a[1], a[2] }')
[ "$W" = 1280 ] && [ "$H" = 960 ] || fail "window is ${W}x${H}, not 1280x960"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"

# A key and a click at the centre of the picture.
xdotool key q
xdotool mousemove --window "$WIN" 640 480 click 1

# F12 writes one PNG into the pictures folder and names it on standard output; it is
# read after the key and the click, so its file also shows that the program is alive.
take_screenshot "$PICTURES"
kill -0 "$PID" 2>/dev/null || fail "chromalo ended after a key and a click"
[[ $(basename "$SHOT") =~ ^chromalo-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "unexpected name $SHOT"
grep -qF "$SHOT" "$DESKTOP_TMP/out" || fail "standard output does not name $SHOT"
[ "$(png "$SHOT" size)" = "1280 960" ] || fail "screenshot is $(png "$SHOT" size), not 1280 960"
COLOURS=$(png "$SHOT" colours)
[ "$COLOURS" -gt 1 ] || fail "the screenshot is all one colour"

# Closing the window ends the program at once with status 0.
python3 "$HERE/close_window.py" "$WIN" || fail "cannot ask the window to close"
wait_exit "$PID"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after closing the window"
echo "PASS"
