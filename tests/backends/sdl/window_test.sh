#!/usr/bin/env bash
# Runs chromalo in its desktop window under a virtual X server, with no sound device
# and no pictures folder: it says so in one line of its own (nothing from the sound
# libraries), a key and a click reach it, F12 makes ~/Pictures and saves a 1280 x 960
# screenshot of what the window shows there (not in the working folder), the window
# title names it for a moment, and closing the window ends the program with status 0.
# Usage: window_test.sh PATH/TO/chromalo
set -u
CHROMALO=${1:?usage: window_test.sh PATH/TO/chromalo}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/desktop_lib.sh"
require_tools Xvfb xdotool python3


start_xvfb
# A sound device that does not exist, whatever the machine has.
export SDL_AUDIODRIVER=alsa AUDIODEV=chromalo-no-such-device
unset XDG_PICTURES_DIR XDG_CONFIG_HOME
export HOME="$DESKTOP_TMP/home"
PICTURES="$HOME/Pictures"
mkdir -p "$HOME" "$DESKTOP_TMP/cwd"
(cd "$DESKTOP_TMP/cwd" && exec "$CHROMALO") >"$DESKTOP_TMP/out" 2>"$DESKTOP_TMP/err" &
PID=$!
cleanup_pid "$PID"

WIN=$(wait_for_window) || fail "no window"
read -r W H < <(xdotool getwindowgeometry "$WIN" | awk '/Geometry/ { split($2, a, "x"); print a[1], a[2] }')
[ "$W" = 1280 ] && [ "$H" = 960 ] || fail "window is ${W}x${H}, not 1280x960"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"

# A key and a click at the centre of the picture.
xdotool key q
xdotool mousemove --window "$WIN" 640 480 click 1

# One line about the sound, in the program's words, and nothing else on standard error.
[ "$(wc -l <"$DESKTOP_TMP/err")" = 1 ] && grep -q '^chromalo: no sound device' "$DESKTOP_TMP/err" ||
  fail "standard error is not the one line about the sound device: $(cat "$DESKTOP_TMP/err")"

# F12 makes ~/Pictures, writes one PNG there and names it on standard output and in
# the window title, which comes back to the plain name afterwards.
xdotool key F12
SHOT="" TITLE_SEEN=""
for _ in $(seq 600); do
  TITLE=$(xdotool getwindowname "$WIN")
  [ "$TITLE" != Chromalo ] && TITLE_SEEN=$TITLE
  SHOT=$(ls "$PICTURES"/chromalo-*.png 2>/dev/null | head -1)
  [ -n "$SHOT" ] && [ -n "$TITLE_SEEN" ] && break
  sleep 0.1
done
[ -n "$SHOT" ] || fail "F12 saved no screenshot in $PICTURES"
kill -0 "$PID" 2>/dev/null || fail "chromalo ended after a key, a click and F12"
[[ $(basename "$SHOT") =~ ^chromalo-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "unexpected name $SHOT"
grep -qF "$SHOT" "$DESKTOP_TMP/out" || fail "standard output does not name $SHOT"
[ -z "$(ls -A "$DESKTOP_TMP/cwd")" ] || fail "files in the working folder: $(ls -A "$DESKTOP_TMP/cwd")"
[[ "$TITLE_SEEN" == *"$(basename "$SHOT")"* ]] || fail "the window title '$TITLE_SEEN' does not name $(basename "$SHOT")"
for _ in $(seq 600); do
  TITLE=$(xdotool getwindowname "$WIN")
  [ "$TITLE" = Chromalo ] && break
  sleep 0.1
done
[ "$TITLE" = Chromalo ] || fail "the window title stays '$TITLE'"
[ "$(png "$SHOT" size)" = "1280 960" ] || fail "screenshot is $(png "$SHOT" size), not 1280 960"
COLOURS=$(png "$SHOT" colours)
[ "$COLOURS" -gt 1 ] || fail "the screenshot is all one colour"

# Closing the window ends the program at once with status 0.
python3 "$HERE/close_window.py" "$WIN" || fail "cannot ask the window to close"
wait_exit "$PID"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after closing the window"

# With no pictures folder to be had (the home is a file), F12 says so once and saves
# nothing, however often it is pressed.
: >"$DESKTOP_TMP/not-a-folder"
rm -rf "$DESKTOP_TMP/cwd"/*
(cd "$DESKTOP_TMP/cwd" && HOME="$DESKTOP_TMP/not-a-folder" SDL_AUDIODRIVER=dummy exec "$CHROMALO") \
  >"$DESKTOP_TMP/out" 2>"$DESKTOP_TMP/err" &
PID=$!
cleanup_pid "$PID"
WIN=$(wait_for_window) || fail "no window"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
xdotool key F12 F12 F12
# Closing comes after the keys, so they have all been handled when the program ends.
python3 "$HERE/close_window.py" "$WIN" || fail "cannot ask the window to close"
wait_exit "$PID"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after closing the window"
[ "$(grep -c 'no pictures folder' "$DESKTOP_TMP/err")" = 1 ] && [ "$(wc -l <"$DESKTOP_TMP/err")" = 1 ] ||
  fail "not one line about the missing pictures folder: $(cat "$DESKTOP_TMP/err")"
[ -z "$(ls -A "$DESKTOP_TMP/cwd")" ] || fail "files in the working folder: $(ls -A "$DESKTOP_TMP/cwd")"
echo "PASS"
