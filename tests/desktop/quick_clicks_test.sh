#!/usr/bin/env bash
# Quick clicks on the real window under a virtual X server: a click on the title's
# prompt (where the pointer's reset position is chooser cell 9) then a key shows the
# chooser, not a picture; and instant clicks (press and release sent at once, as
# `xdotool click` and a touchpad's tap do) on ten different crayons select each one.
# Every step waits for the screen it expects, with a generous deadline.
# Usage: quick_clicks_test.sh PATH/TO/chromalo
set -u
CHROMALO=${1:?usage: quick_clicks_test.sh PATH/TO/chromalo}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/desktop_lib.sh"
require_tools Xvfb xdotool python3

fail() {
  echo "FAIL: $*"
  [ -f "$DESKTOP_TMP/out" ] && grep -hv '^Screenshot saved' "$DESKTOP_TMP/out" "$DESKTOP_TMP/err" | sed 's/^/  chromalo: /'
  exit 1
}

# References from the headless mode: the title's prompt, and the chooser with the
# pointer parked out of the way.
printf 'wait 15\nscreenshot %s\nkey space\nwait 2\nmouse 380 308\nwait 0.5\nscreenshot %s\n' \
  "$DESKTOP_TMP/title.png" "$DESKTOP_TMP/chooser.png" > "$DESKTOP_TMP/ref.txt"
"$CHROMALO" --headless --script "$DESKTOP_TMP/ref.txt" >/dev/null || fail "headless reference run failed"

# "x y x y ..." -> "x y RRGGBB ..." as the reference shows them.
expect_from() {
  local ref=$1
  shift
  local -a points=("$@") colours out=()
  mapfile -t colours < <(png "$ref" pixel "${points[@]}")
  local i
  for i in "${!colours[@]}"; do out+=("${points[2 * i]}" "${points[2 * i + 1]}" "${colours[i]}"); done
  echo "${out[@]}"
}
prompt_points=()
for y in 312 314 316 318; do for x in $(seq 240 2 438); do prompt_points+=("$x" "$y"); done; done
read -ra PROMPT <<<"$(expect_from "$DESKTOP_TMP/title.png" "${prompt_points[@]}")"
cell_points=()
for y in $(seq 50 8 280); do for x in $(seq 40 8 470); do cell_points+=("$x" "$y"); done; done
read -ra CHOOSER <<<"$(expect_from "$DESKTOP_TMP/chooser.png" "${cell_points[@]}")"

start_xvfb
export SDL_AUDIODRIVER=dummy
PICTURES="$DESKTOP_TMP/pictures"
XDG_PICTURES_DIR="$PICTURES" "$CHROMALO" >"$DESKTOP_TMP/out" 2>"$DESKTOP_TMP/err" &
PID=$!
cleanup_pid "$PID"
WIN=$(wait_for_window) || fail "no window"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"

# The 1280 x 960 window shows surface pixel (x, y) at (2x, y * 960 / 350).
move_to() { xdotool mousemove --window "$WIN" $(($1 * 2)) $(($2 * 960 / 350)); }

# A fresh F12 screenshot in SHOT.
snap() {
  rm -f "$PICTURES"/chromalo-*.png
  take_screenshot "$PICTURES"
}
# shows SHOT x y RRGGBB ...: true when every point has its colour.
shows() {
  local shot=$1
  shift
  local -a args=() want=() got
  while [ $# -gt 0 ]; do
    args+=($(shot_point "$1" "$2"))
    want+=("$3")
    shift 3
  done
  mapfile -t got < <(png "$shot" pixel "${args[@]}")
  local i
  for i in "${!want[@]}"; do [ "${want[i]}" = "${got[i]:-}" ] || return 1; done
}
# wait_until WHAT SECONDS x y RRGGBB ...: screenshots until they show it.
wait_until() {
  local what=$1 seconds=$2
  shift 2
  local end=$((SECONDS + seconds))
  while :; do
    snap
    shows "$SHOT" "$@" && return 0
    [ "$SECONDS" -lt "$end" ] || fail "$what did not show within $seconds s"
  done
}

wait_until "the title's prompt" 60 "${PROMPT[@]}"
move_to 320 175
xdotool click 1           # on the prompt, over where chooser cell 9 will be
xdotool key a
move_to 380 308           # the pointer off the thumbnails
wait_until "the chooser (and no picture)" 30 "${CHOOSER[@]}"

# Picture 4 of page 1, by an ordinary click.
move_to 344 85
xdotool mousedown 1; sleep 0.1; xdotool mouseup 1
# The Canvas shows the picture: a point between thumbnails is no longer blue ground.
wait_until "picture 4" 30 470 290 000000

# Ten crayons other than the first, each clicked at once, each marked in white.
fill_x=(522 537 550 566 581 596 610)
fill_y=(75 114 156 192 234 276)
selected=0
for rc in 1,2 1,3 1,4 1,5 1,6 1,7 2,1 2,2 2,3 3,4; do
  r=${rc%,*} c=${rc#*,}
  move_to "${fill_x[c - 1]}" "${fill_y[r - 1]}"
  xdotool click 1
  # The marker: the crayon's outline in white; its tip lies above the pointer's image.
  x=$((516 + 15 * (c - 1) + 6)) y=$((62 + 40 * (r - 1) - 8))
  end=$((SECONDS + 10))
  while [ "$SECONDS" -lt "$end" ]; do
    snap
    if shows "$SHOT" "$x" "$y" FFFFFF; then selected=$((selected + 1)); break; fi
  done
  shows "$SHOT" "$x" "$y" FFFFFF || echo "crayon $r,$c was not selected"
done
[ "$selected" = 10 ] || fail "$selected of 10 instant clicks on crayons selected them"
echo "instant clicks on crayons: $selected of 10 selected"

kill "$PID" 2>/dev/null
echo "PASS"
