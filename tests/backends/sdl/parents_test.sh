#!/usr/bin/env bash
# The parents' options in the real window under a virtual X server, sound going to
# SDL's disk audio driver (a file written while a sound device is open):
# - with --no-sound no sound device is opened: the driver's file never appears,
#   though screenshots (each with a camera click) are taken; with sound it does;
# - with --quit-lock a click on the chooser's Quit and the window's close button do
#   nothing without Shift (the window still turns its page afterwards), and end the
#   program with Shift held; SIGTERM ends it all the same.
# Usage: parents_test.sh PATH/TO/chromalo
set -u
CHROMALO=${1:?usage: parents_test.sh PATH/TO/chromalo}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/desktop_lib.sh"
require_tools Xvfb xdotool python3 import

printf 'wait 15\nscreenshot %s\nkey space\nwait 2\nscreenshot %s\nclick 470 314\nwait 1\nscreenshot %s\n' \
  "$DESKTOP_TMP/prompt.png" "$DESKTOP_TMP/main.png" "$DESKTOP_TMP/page2.png" > "$DESKTOP_TMP/ref.txt"
"$CHROMALO" --headless --script "$DESKTOP_TMP/ref.txt" >/dev/null || fail "headless reference run failed"

start_xvfb
export CHROMALO_TEST_AUDIODRIVER=disk
AUDIO="$DESKTOP_TMP/audio.raw"
export SDL_DISKAUDIOFILE="$AUDIO"
to_chooser() { to_main_screen "$DESKTOP_TMP/prompt.png" "$DESKTOP_TMP/main.png"; }
close_window() { python3 "$HERE/close_window.py" "$WIN" || fail "cannot ask the window to close"; }
ended_with_0() {
  wait_exit "$PID"
  [ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS $1"
}

# Locked and silent: nothing ends it without Shift.
start_chromalo "$CHROMALO" --no-save --quit-lock --no-sound
to_chooser
click_at 40 314
close_window
move_to 300 145
click_at 470 314
move_to 300 145
wait_for_screen "$PICTURES" "$DESKTOP_TMP/page2.png" 300 145 "page 2 after Quit and the close button"
kill -0 "$PID" 2>/dev/null || fail "the program ended without Shift"
[ -e "$AUDIO" ] && fail "a sound device was opened with --no-sound ($(stat -c %s "$AUDIO") bytes written)"
# The close button with Shift held ends it.
xdotool keydown shift
close_window
ended_with_0 "after closing the window with Shift held"
xdotool keyup shift

# Quit on the chooser with Shift held ends it (and with sound a device is opened).
start_chromalo "$CHROMALO" --no-save --quit-lock
to_chooser
[ -e "$AUDIO" ] || fail "no sound device was opened with sound on: the disk driver's file never appeared"
xdotool keydown shift
click_at 40 314
ended_with_0 "after Quit with Shift held"
xdotool keyup shift

# The system's ending is never held back.
start_chromalo "$CHROMALO" --no-save --quit-lock
kill -TERM "$PID"
ended_with_0 "after SIGTERM"
echo "PASS"
