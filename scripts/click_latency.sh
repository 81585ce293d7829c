#!/usr/bin/env bash
# Measures click-to-screen latency of the desktop window in a virtual X server: in
# Arrow Draw's empty canvas, a press is sent through the XTEST extension and the time
# until the window's pixels far from the pointer show the fill is taken by reading
# them back from the X server in a tight loop. Two crayons are chosen in turn, so
# every fill changes the whole canvas. Prints the median, quartiles and extremes.
# Usage: scripts/click_latency.sh [PATH/TO/chromalo] [CLICKS]   (defaults build/chromalo, 40)
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CHROMALO=${1:-$ROOT/build/chromalo}
CLICKS=${2:-40}
. "$ROOT/tests/backends/sdl/desktop_lib.sh"
require_tools Xvfb xdotool cc
fail() { echo "FAIL: $*"; exit 1; }
[ -x "$CHROMALO" ] || fail "no program at $CHROMALO"

cc -O2 -o "$DESKTOP_TMP/latency" "$ROOT/bench/window/latency.c" -lX11 -lXtst || fail "cannot build the latency probe (needs libx11-dev and libxtst-dev)"

start_xvfb
start_chromalo "$CHROMALO"
xdotool windowfocus "$WIN" 2>/dev/null
# Past the title (its prompt comes within a few seconds), to Arrow Draw, whose first
# key Q leaves the canvas empty.
sleep 10
xdotool key space
sleep 3
xdotool mousemove --window "$WIN" 861 658 click 1
sleep 2
xdotool key q
sleep 1
"$DESKTOP_TMP/latency" "$WIN" "$CLICKS"
