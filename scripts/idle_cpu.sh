#!/usr/bin/env bash
# Measures how much of one core chromalo uses while it waits: at the title's prompt,
# in the chooser, in the colouring loop (and with a countdown running there), in
# Arrow Draw's wait for its first key and
# in the screen saver, each in a virtual X server beside a minimal SDL2 program that
# waits in SDL_WaitEventTimeout (built here), both measured over the same seconds;
# then the browser version in headless Chromium at the title's prompt, in the
# chooser, colouring with a countdown running and in the screen saver, beside the
# same browser showing an empty page and the floor pages (scripts/idle_cpu_browser.js).
# It also counts the title's letter-cycle passes and the saver's sparkles per second
# from the window's pixels, which show whether the program still runs at its own pace.
#
# Usage: scripts/idle_cpu.sh [PATH/TO/chromalo] [SECONDS]     (defaults build/chromalo, 20)
#   IDLE_STATES="title chooser colouring timer arrow saver rates browser" picks what to run.
#   IDLE_SITE=DIR           the browser build's site (default build/web/build/site,
#                           which the browser test builds); the browser part is skipped
#                           without it, node, playwright-core or chromium.
#   IDLE_MAX=PERCENT        fail when a window state other than the saver uses more;
#   IDLE_SAVER_MAX=PERCENT  the same for the saver.
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CHROMALO=${1:-$ROOT/build/chromalo}
MEASURE=${2:-20}
STATES=${IDLE_STATES:-title chooser colouring timer arrow saver rates browser}
SITE=${IDLE_SITE:-$ROOT/build/web/build/site}
MAX=${IDLE_MAX:-}
SAVER_MAX=${IDLE_SAVER_MAX:-}
. "$ROOT/tests/backends/sdl/desktop_lib.sh"
require_tools Xvfb xdotool import cc sdl2-config python3

[ -x "$CHROMALO" ] || { echo "no program at $CHROMALO"; exit 2; }
CHROMALO=$(cd "$(dirname "$CHROMALO")" && pwd)/$(basename "$CHROMALO")
fail() { echo "FAIL: $*"; exit 1; }
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"

# The minimal waiting program.
# shellcheck disable=SC2046
cc -O2 -o "$DESKTOP_TMP/waiter" "$ROOT/bench/window/waiter.c" $(sdl2-config --cflags --libs) || fail "cannot build the waiting program"

start_xvfb
TICKS_PER_S=$(getconf CLK_TCK)
# Fields 14 and 15 of /proc/PID/stat: user and system time of all threads, in ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
percent() { awk -v c="$1" -v hz="$TICKS_PER_S" -v t="$2" 'BEGIN { printf "%.2f", 100 * c / hz / t }'; }
above() { [ -n "$2" ] && awk -v p="$1" -v m="$2" 'BEGIN { exit !(p > m) }'; }
failures=0

# Clicks surface pixel (x, y) of the 1280 x 960 window.
click_at() {
  xdotool mousemove --window "$WIN" $(( $1 * 2 + 1 )) $(( ($2 * 2 + 1) * 960 / 700 )) click 1
}

# Captures the window as it shows now: 1280 x 960 RGB bytes into the file.
capture() { import -window "$WIN" -depth 8 rgb:"$1" 2>/dev/null; }

stop_chromalo() {
  kill "$PID" 2>/dev/null
  wait "$PID" 2>/dev/null
}

# Starts chromalo and brings it to the state; the window is WIN.
bring_to() {
  start_chromalo "$CHROMALO"
  xdotool windowfocus "$WIN" 2>/dev/null
  # The title has reached its prompt when the prompt's row shows colour 11.
  local end=$((SECONDS + DEADLINE))
  until capture "$DESKTOP_TMP/shot.rgb" && python3 "$ROOT/bench/window/prompt_shown.py" "$DESKTOP_TMP/shot.rgb"
  do
    [ "$SECONDS" -lt "$end" ] || fail "the title's prompt never showed"
    sleep 0.3
  done
  case $1 in
    title) ;;
    chooser) xdotool key space; sleep 3 ;;
    colouring) xdotool key space; sleep 3; click_at 344 85; sleep 2 ;;
    arrow) xdotool key space; sleep 3; click_at 430 240; sleep 2 ;;
    timer)  # a countdown of 45 minutes set in the chooser, running while colouring
      xdotool key space; sleep 3; click_at 580 314; sleep 1; xdotool key 4 5; sleep 1
      click_at 344 85; sleep 2 ;;
    saver)
      xdotool key space; sleep 3; click_at 344 85; sleep 2
      click_at 12 12; sleep 1 ;;
  esac
}

measure_state() {
  local state=$1 limit=$2
  bring_to "$state"
  "$DESKTOP_TMP/waiter" &
  local waiter=$!
  cleanup_pid "$waiter"
  sleep 2
  local t0 c0 w0 t1 c1 w1
  t0=$(date +%s.%N); c0=$(cpu_ticks "$PID"); w0=$(cpu_ticks "$waiter")
  sleep "$MEASURE"
  t1=$(date +%s.%N); c1=$(cpu_ticks "$PID"); w1=$(cpu_ticks "$waiter")
  kill -0 "$PID" 2>/dev/null || fail "chromalo ended early in $state: $(cat "$DESKTOP_TMP/err")"
  local seconds p w
  seconds=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
  p=$(percent $((c1 - c0)) "$seconds")
  w=$(percent $((w1 - w0)) "$seconds")
  printf '%-10s chromalo %6s %%   minimal SDL2 waiter %6s %%   (of one core, over %.1f s)\n' "$state" "$p" "$w" "$seconds"
  if above "$p" "$limit"; then
    echo "FAIL: $state above $limit %"
    failures=$((failures + 1))
  fi
  kill "$waiter" 2>/dev/null
  wait "$waiter" 2>/dev/null
  stop_chromalo
}

# The title's letter cycle: each pass moves every letter's colour on by 9 of 13, so
# the colour of Q between two captures less than 13 passes apart gives their number.
letter_rate() {
  bring_to title
  python3 "$ROOT/bench/window/letter_rate.py" "$WIN" "$MEASURE"
  stop_chromalo
}

# The saver's sparkles: lit pixels of the screen, counted twice within one sparkle
# phase of the first turn (begun early enough in a minute to last its 7 s).
sparkle_rate() {
  bring_to colouring
  while [ "$((10#$(date +%S)))" -lt 2 ] || [ "$((10#$(date +%S)))" -gt 38 ]; do sleep 0.5; done
  click_at 12 12
  sleep 1
  local ta tb
  ta=$(date +%s.%N); capture "$DESKTOP_TMP/a.rgb"
  sleep 4
  tb=$(date +%s.%N); capture "$DESKTOP_TMP/b.rgb"
  python3 "$ROOT/bench/window/sparkle_rate.py" "$DESKTOP_TMP/a.rgb" "$DESKTOP_TMP/b.rgb" "$ta" "$tb"
  stop_chromalo
}

browser_idle() {
  local modules=$ROOT/build/web/node/node_modules
  if [ ! -f "$SITE/chromalo.wasm" ] || [ ! -d "$modules/playwright-core" ] || ! command -v node >/dev/null ||
     ! { command -v chromium >/dev/null || command -v chromium-browser >/dev/null; }; then
    echo "browser: skipped (needs $SITE, $modules/playwright-core, node and chromium; the browser test makes the first two)"
    return
  fi
  local line
  line=$(NODE_PATH="$modules" node "$ROOT/scripts/idle_cpu_browser.js" "$SITE" "$MEASURE") || fail "browser: $line"
  echo "$line"
  local p=${line#*page }
  p=${p%% *}
  if above "$p" "$MAX"; then
    echo "FAIL: the browser's chooser above $MAX %"
    failures=$((failures + 1))
  fi
}

for state in $STATES; do
  case $state in
    title | chooser | colouring | timer | arrow) measure_state "$state" "$MAX" ;;
    saver) measure_state saver "$SAVER_MAX" ;;
    rates) letter_rate; sparkle_rate ;;
    browser) browser_idle ;;
    *) fail "no state $state" ;;
  esac
done
[ "$failures" -eq 0 ]
