#!/usr/bin/env bash
# Measures how much of one core chromalo uses while it waits in its loops: runs it in
# a virtual X server, lets it settle, then reads its CPU time from /proc over a few
# seconds and prints the percentage. With MAX_PERCENT given, fails above it.
# Usage: scripts/idle_cpu.sh [PATH/TO/chromalo] [MAX_PERCENT] [SETTLE_S] [MEASURE_S]
# IDLE_KEYS="space" (xdotool key names) are typed into the window after 6 s, to
# measure a loop further on than the title's wait for a key; then IDLE_CLICKS="344,85"
# (surface pixels) are clicked one by one, e.g. a thumbnail for the colouring loop:
#   IDLE_KEYS=space scripts/idle_cpu.sh                       # the chooser loop
#   IDLE_KEYS=space IDLE_CLICKS=344,85 scripts/idle_cpu.sh    # the colouring loop
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CHROMALO=${1:-$ROOT/build/chromalo}
MAX=${2:-}
SETTLE=${3:-5}
MEASURE=${4:-5}
. "$ROOT/tests/desktop/desktop_lib.sh"
require_tools Xvfb

[ -x "$CHROMALO" ] || { echo "no program at $CHROMALO"; exit 2; }
start_xvfb
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$CHROMALO" >"$DESKTOP_TMP/out" 2>&1 &
PID=$!
cleanup_pid "$PID"
if [ -n "${IDLE_KEYS:-}${IDLE_CLICKS:-}" ]; then
  require_tools xdotool
  WIN=$(wait_for_window) || exit 2
  sleep 6
  xdotool windowfocus "$WIN" 2>/dev/null
  [ -n "${IDLE_KEYS:-}" ] && xdotool key --delay 100 $IDLE_KEYS
  sleep 2
  for point in ${IDLE_CLICKS:-}; do
    # The 1280 x 960 window shows surface pixel (x, y) at (2x, y * 960 / 350).
    xdotool mousemove --window "$WIN" $((${point%,*} * 2)) $((${point#*,} * 960 / 350)) click 1
    sleep 1
  done
fi
sleep "$SETTLE"
kill -0 "$PID" 2>/dev/null || { echo "chromalo ended early:"; cat "$DESKTOP_TMP/out"; exit 2; }

# Fields 14 and 15 of /proc/PID/stat: user and system time of all threads, in ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$PID/stat"; }
TICKS_PER_S=$(getconf CLK_TCK)
t0=$(date +%s.%N); c0=$(cpu_ticks)
sleep "$MEASURE"
t1=$(date +%s.%N); c1=$(cpu_ticks)
PERCENT=$(awk -v c="$((c1 - c0))" -v hz="$TICKS_PER_S" -v t0="$t0" -v t1="$t1" \
  'BEGIN { printf "%.1f", 100 * c / hz / (t1 - t0) }')
echo "idle CPU: $PERCENT% of one core over ${MEASURE} s"
if [ -n "$MAX" ] && awk -v p="$PERCENT" -v m="$MAX" 'BEGIN { exit !(p > m) }'; then
  echo "FAIL: above $MAX%"
  exit 1
fi
