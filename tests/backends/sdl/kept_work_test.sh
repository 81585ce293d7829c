#!/usr/bin/env bash
# Kept work in the real window under a virtual X server: with --data-dir a fresh
# folder, picture 4 of page 1 is coloured and the window closed at once; started
# again, the program shows that picture with its colouring when it is opened, as the
# headless mode shows it after the same steps with a data folder of its own. The
# file kept is a whole PNG with the headless mode's very bytes, and nothing else is
# left in the folder. With a folder that cannot be made, the window's title says the
# pictures are not being kept.
# Usage: kept_work_test.sh PATH/TO/chromalo
set -u
CHROMALO=${1:?usage: kept_work_test.sh PATH/TO/chromalo}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/desktop_lib.sh"
require_tools Xvfb xdotool python3 import

# The references as the headless mode draws them, keeping in a folder of its own:
# the title's prompt, the main screen, the picture, the picture filled; then, in a
# second run, the picture opened again.
REF_DATA="$DESKTOP_TMP/ref-data"
to_picture() { printf 'wait 15\nscreenshot %s\nkey space\nwait 2\nscreenshot %s\nclick 344 85\nwait 1\n' "$@"; }
{
  to_picture "$DESKTOP_TMP/prompt.png" "$DESKTOP_TMP/main.png"
  printf 'screenshot %s\nclick 567 200\nwait 0.5\nscreenshot %s\nclick 250 60\nwait 1\nscreenshot %s\n' \
    "$DESKTOP_TMP/picture.png" "$DESKTOP_TMP/crayon.png" "$DESKTOP_TMP/filled.png"
} > "$DESKTOP_TMP/ref1.txt"
{
  to_picture "$DESKTOP_TMP/prompt2.png" "$DESKTOP_TMP/main2.png"
  printf 'screenshot %s\n' "$DESKTOP_TMP/reopened.png"
} > "$DESKTOP_TMP/ref2.txt"
for run in 1 2; do
  "$CHROMALO" --headless --data-dir "$REF_DATA" --script "$DESKTOP_TMP/ref$run.txt" >/dev/null ||
    fail "headless reference run $run failed"
done
[ -f "$REF_DATA/set1-04.png" ] || fail "the headless mode kept no set1-04.png: $(ls -A "$REF_DATA")"
cmp -s "$DESKTOP_TMP/picture.png" "$DESKTOP_TMP/reopened.png" && fail "the reference shows no colouring kept"

DATA="$DESKTOP_TMP/kept"
start_xvfb

# Starts the program keeping in DATA and opens picture 4 of page 1, which must show
# the screen $1 ($2 names it) after the main screen $3 (its cell shows the colouring
# kept); the pointer stands away from what is compared until then.
open_picture() {
  start_chromalo "$CHROMALO" --data-dir "$DATA"
  to_main_screen "$DESKTOP_TMP/prompt.png" "${3:-$DESKTOP_TMP/main.png}"
  click_at 344 85
  wait_for_screen "$PICTURES" "$1" 344 85 "$2"
}
close_and_wait() {
  python3 "$HERE/close_window.py" "$WIN" || fail "cannot ask the window to close"
  wait_exit "$PID"
  [ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after closing the window"
}

open_picture "$DESKTOP_TMP/picture.png" "picture 4"
click_at 567 200
wait_for_screen "$PICTURES" "$DESKTOP_TMP/crayon.png" 567 200 "the crayon chosen"
click_at 250 60
# The crayon pointer reaches left of its tip: it waits where the other screens do.
move_to 300 145
wait_for_screen "$PICTURES" "$DESKTOP_TMP/filled.png" 300 145 "the picture filled"
# Closed as soon as the fill shows, while colouring.
close_and_wait
[ "$(ls -A "$DATA")" = set1-04.png ] || fail "the data folder holds '$(ls -A "$DATA")', not set1-04.png alone"
[ "$(png "$DATA/set1-04.png" size)" = "496 280" ] || fail "set1-04.png is no whole 496 x 280 PNG"
cmp -s "$DATA/set1-04.png" "$REF_DATA/set1-04.png" || fail "set1-04.png differs from the headless mode's"

open_picture "$DESKTOP_TMP/reopened.png" "picture 4 with its colouring kept" "$DESKTOP_TMP/main2.png"
close_and_wait
cmp -s "$DATA/set1-04.png" "$REF_DATA/set1-04.png" || fail "set1-04.png changed though nothing was coloured"

# A folder that cannot be made (a file stands where its parent should be): once a
# colouring waits to be kept, the window's title says the pictures are not kept.
echo "not a folder" > "$DESKTOP_TMP/a-file"
DATA="$DESKTOP_TMP/a-file/chromalo"
open_picture "$DESKTOP_TMP/picture.png" "picture 4 with nothing kept"
click_at 567 200
click_at 250 60
title=""
for _ in $(seq $((DEADLINE * 10))); do
  title=$(xdotool getwindowname "$WIN" 2>/dev/null)
  case "$title" in *"not being kept"*) break ;; esac
  sleep 0.1
done
case "$title" in *"not being kept"*) ;; *) fail "the title says '$title', not that the pictures are not being kept" ;; esac
grep -q "cannot keep your pictures" "$DESKTOP_TMP/err" || fail "standard error does not say it: $(cat "$DESKTOP_TMP/err")"
close_and_wait
echo "PASS"
