#!/usr/bin/env bash
# Drives the desktop backend through chromalo_desktop_probe (built beside chromalo)
# under a virtual X server: mouse mapping through the letterbox and clamping to the
# pointer window, buttons, the pointer image composed on colour numbers, key texts
# with Caps Lock on, fullscreen switching, tone timing with and without a sound device,
# moving the pointer, a touch screen's finger events, the closing wait and Ctrl+C.
# Usage: probe_test.sh PATH/TO/chromalo [PATH/TO/chromalo_desktop_probe]
set -u
CHROMALO=${1:?usage: probe_test.sh PATH/TO/chromalo}
PROBE=${2:-"$(dirname "$CHROMALO")/chromalo_desktop_probe"}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/desktop_lib.sh"
require_tools Xvfb xdotool python3 convert
if [ ! -x "$PROBE" ]; then
  echo "SKIP: $PROBE is not built"
  exit 0
fi

OUT="$DESKTOP_TMP/out"
PICTURES="$DESKTOP_TMP/pictures"
fail() { echo "FAIL: $*"; sed 's/^/  probe: /' "$OUT" "$DESKTOP_TMP/err" 2>/dev/null; exit 1; }

# Lines of the probe's output already matched.
SEEN=0
# Waits for a line equal to $1 after the lines already seen.
expect() {
  local n
  for _ in $(seq $((DEADLINE * 10))); do
    n=$(tail -n +$((SEEN + 1)) "$OUT" | grep -nxF -m1 -- "$1" | cut -d: -f1)
    if [ -n "$n" ]; then
      SEEN=$((SEEN + n))
      return 0
    fi
    sleep 0.1
  done
  fail "expected the line '$1'"
}
# Fails when a line of the form $1 (a regular expression) appeared after the seen ones.
refuse() {
  tail -n +$((SEEN + 1)) "$OUT" | grep -qxE -- "$1" && fail "unexpected line matching '$1'"
  return 0
}
# Waits for a line matching $1 and prints its second field.
field_of() {
  local line
  for _ in $(seq $((DEADLINE * 10))); do
    line=$(tail -n +$((SEEN + 1)) "$OUT" | grep -xE -m1 -- "$1")
    if [ -n "$line" ]; then
      SEEN=$(grep -nxF -- "$line" "$OUT" | tail -1 | cut -d: -f1)
      echo "$line" | cut -d' ' -f2
      return 0
    fi
    sleep 0.1
  done
  fail "expected a line matching '$1'"
}
# Presses F12 and sets SHOT to the new screenshot's path.
screenshot() { take_screenshot "$PICTURES"; }
# Moves the pointer to (X, Y) of the window until the probe reports the line $3: a
# window that was just resized or switched to the whole screen may take a while to
# map the pointer the new way.
move_until() {
  local x=$1 y=$2 line=$3 end=$((SECONDS + DEADLINE)) n
  while :; do
    xdotool mousemove --window "$WIN" "$x" "$y"
    for _ in $(seq 10); do
      n=$(tail -n +$((SEEN + 1)) "$OUT" | grep -nxF -m1 -- "$line" | cut -d: -f1)
      if [ -n "$n" ]; then
        SEEN=$((SEEN + n))
        return 0
      fi
      sleep 0.1
    done
    [ "$SECONDS" -lt "$end" ] || fail "expected the line '$line'"
    xdotool mousemove --window "$WIN" "$((x + 7))" "$((y + 7))"  # so that the next move is reported
  done
}
start_probe() {
  : >"$OUT"
  SEEN=0
  # A script's background jobs start with Ctrl+C ignored; give the probe the terminal's
  # default so that it can take SIGINT as a user's Ctrl+C.
  XDG_PICTURES_DIR="$PICTURES" env --default-signal=INT "$PROBE" >"$OUT" 2>"$DESKTOP_TMP/err" &
  PID=$!
  cleanup_pid "$PID"
  WIN=$(wait_for_window) || fail "no window"
  xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
  expect ready
}

start_xvfb
export SDL_AUDIODRIVER=dummy
start_probe

# --- Mouse: window 1280 x 960 shows the 640 x 350 surface; x / 2, y * 350 / 960.
xdotool mousemove --window "$WIN" 513 481
expect "mouse 256 175 0"
xdotool mousedown 1;  expect "mouse 256 175 1"
xdotool mousedown 3;  expect "mouse 256 175 3"
xdotool mouseup 1;    expect "mouse 256 175 2"
xdotool mouseup 3;    expect "mouse 256 175 0"
xdotool mousedown 2;  expect "mouse 256 175 4"
xdotool mouseup 2;    expect "mouse 256 175 0"
# A click shorter than the probe's poll is still seen once.
xdotool click 1;      expect "mouse 256 175 1"; expect "mouse 256 175 0"

# --- The pointer image over column 6 (brown, colour 6) with its hot spot at (256, 175):
# inverting colour numbers turns brown into 6 xor 15 = 9, light blue (an inversion of
# the RGB colour would give 55AAFF).
screenshot
[ "$(png "$SHOT" size)" = "1280 960" ] || fail "screenshot size $(png "$SHOT" size)"
check_pixels "$SHOT" "pointer" \
  248 175 5555FF  255 175 5555FF  256 175 AA5500  263 175 AA5500 \
  251 183 000000  255 190 000000  256 183 AA5500  251 174 AA5500 \
  247 175 AA5500  251 191 AA5500  0 0 000000  639 349 FFFFFF  40 100 0000AA

# --- The pointer window x 0..632, y 0..320 holds the reported position.
xdotool mousemove --window "$WIN" 1279 959
expect "mouse 632 320 0"
xdotool mousemove --window "$WIN" 0 0
expect "mouse 0 0 0"

# --- Letterbox: a 1600 x 960 window shows the picture 1280 x 960 in its middle.
xdotool windowsize --sync "$WIN" 1600 960 2>/dev/null || xdotool windowsize "$WIN" 1600 960
move_until $((160 + 513)) 481 "mouse 256 175 0"
move_until 40 481 "mouse 0 175 0"
xdotool windowsize --sync "$WIN" 1280 960 2>/dev/null || xdotool windowsize "$WIN" 1280 960
move_until 513 481 "mouse 256 175 0"

# --- Keys as key texts, letters as with Caps Lock on; F11, F12 and Alt+Enter give none.
xdotool key q shift+q 1 space Return BackSpace Escape Tab Up Down Left Right Home End Prior Next
for k in 51 71 31 20 0D 08 1B 09 "00 48" "00 50" "00 4B" "00 4D" "00 47" "00 4F" "00 49" "00 51"; do
  expect "key $k"
done
# F11 and Alt+Enter switch to the whole screen (1280 x 1024, the picture 32 rows lower)
# and back. The mapping of the pointer shows which one the window believes it fills.
for k in F11 alt+Return; do
  xdotool mousemove --window "$WIN" 0 0;  expect "mouse 0 0 0"
  xdotool key $k
  move_until 513 513 "mouse 256 175 0"
  xdotool mousemove --window "$WIN" 0 0;  expect "mouse 0 0 0"
  xdotool key $k
  move_until 513 481 "mouse 256 175 0"
done
xdotool key 2
expect "key 32"
refuse "key .*"
# With the keyboard's own Caps Lock on, letters come out the same way.
xdotool key Caps_Lock q shift+q Caps_Lock
expect "key 51"; expect "key 71"

# --- Moving the pointer: reported there at once, and the system pointer follows.
xdotool key p
expect "key 50"
expect "mouse 380 308 0"
# A small real motion continues from there.
xdotool mousemove_relative -- 2 0
expect "mouse 381 308 0"

# --- Tones: 583 ticks last one second on the real clock.
xdotool key t
expect "key 54"
T=$(field_of "tones [0-9.]+")
# Never shorter; a machine busy on every core may stretch it a little.
python3 -c "import sys; sys.exit(0 if 0.95 <= $T <= 2.0 else 1)" || fail "tones took $T s"

# --- A hidden pointer leaves the picture as it is.
xdotool mousemove --window "$WIN" 513 481
expect "mouse 256 175 0"
xdotool key h
expect "key 48"
screenshot
check_pixels "$SHOT" "hidden pointer" 248 175 AA5500  251 183 AA5500

# --- A touch screen's fingers, with SDL's mouse events from touches off (as on a
# system whose touches come as fingers only): the first finger is the left button
# where it touches and moves; a second finger meanwhile changes nothing.
kill -INT "$PID"
wait_exit "$PID"
SDL_TOUCH_MOUSE_EVENTS=0 start_probe
xdotool key f;  expect "key 46"; expect "mouse 320 175 1"
xdotool key g;  expect "key 47"; expect "mouse 160 175 1"
xdotool key u;  expect "key 55"; expect "mouse 160 175 0"
refuse "mouse (480|512) 87 [0-9]+"
kill -INT "$PID"
wait_exit "$PID"

# --- A file dropped onto the window is decoded and given to the program: an image
# with its size, anything else with the reason it is not taken.
convert -size 120x90 xc:white -fill red -draw 'circle 60,45 80,45' "$DESKTOP_TMP/dropped.png"
CHROMALO_PROBE_DROP="$DESKTOP_TMP/dropped.png" start_probe
xdotool key d;  expect "key 44"; expect "given 120 90"
xdotool key e;  expect "key 45"; expect "given not: it is not a PNG, JPEG, GIF or WebP image"
kill -INT "$PID"
wait_exit "$PID"

# --- The closing screen stands until a click (its wait lengthened to a minute, so
# that the click is sure to come first, however busy the machine).
CHROMALO_PROBE_FINISH_MS=60000 start_probe
xdotool key x
expect "key 58"
screenshot
# Row 4 from column 31: blue text on a light grey bar; text cells are 8 x 14 pixels.
check_pixels "$SHOT" "closing screen" 241 50 AAAAAA  100 50 000000
xdotool click 1
T=$(field_of "finished [0-9.]+")
python3 -c "import sys; sys.exit(0 if $T < 59 else 1)" || fail "the click did not end the closing wait ($T s)"
wait_exit "$PID"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"

# --- Without a key or a click the closing screen stands for 3 seconds.
start_probe
xdotool key x
expect "key 58"
T=$(field_of "finished [0-9.]+")
python3 -c "import sys; sys.exit(0 if 2.9 <= $T <= 6 else 1)" || fail "closing wait took $T s"
wait_exit "$PID"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"

# --- Tones reach the sound device; it is closed after a quiet spell (its thread is
# gone) and opened again for the next tones. SDL's disk driver writes what it plays
# to a file, made afresh at every opening.
audio_thread() { cat /proc/"$PID"/task/*/comm 2>/dev/null | grep -q '^SDLAudio'; }
wait_audio_thread() {  # $1: 0 to wait until the thread is there, 1 until it is gone
  for _ in $(seq $((DEADLINE * 10))); do
    audio_thread; [ $? = "$1" ] && return 0
    sleep 0.1
  done
  fail "the sound device's thread $([ "$1" = 0 ] && echo "never came" || echo "stays")"
}
sounded() {  # the disk driver's file holds samples that are not silence
  python3 -c "import sys; sys.exit(0 if any(open('$DESKTOP_TMP/sound.raw','rb').read()) else 1)" 2>/dev/null
}
SOUND_OUT="$DESKTOP_TMP/sound.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SOUND_OUT" start_probe
wait_audio_thread 0
xdotool key t
expect "key 54"
field_of "tones [0-9.]+" >/dev/null
sounded || fail "the tones did not reach the sound device"
wait_audio_thread 1
rm -f "$SOUND_OUT"
xdotool key t
expect "key 54"
field_of "tones [0-9.]+" >/dev/null
wait_audio_thread 0
sounded || fail "the tones after a quiet spell did not reach the sound device"
kill "$PID"
wait_exit "$PID"

# --- Without an audio device tones take the same time, silently; Ctrl+C in the
# terminal ends the program at once with status 0.
SDL_AUDIODRIVER=no-such-device start_probe
grep -q "no sound" "$DESKTOP_TMP/err" || fail "no report of the missing sound device"
xdotool key t
expect "key 54"
T=$(field_of "tones [0-9.]+")
python3 -c "import sys; sys.exit(0 if 0.95 <= $T <= 2.0 else 1)" || fail "silent tones took $T s"
kill -INT "$PID"
wait_exit "$PID"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after SIGINT"
expect "exit 0"
echo "PASS"
