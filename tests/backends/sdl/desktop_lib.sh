# Shared by the desktop scripts: a virtual X server on a free display that is stopped
# when the calling script exits, waiting for the window and the program's end, and
# pixel checks of screenshots. Source it, then call start_xvfb. fail() reports with
# the program's output; a script may define its own after sourcing.
# Every wait is for a state (a file, a window, a line, a screen) with a deadline long
# enough for a machine that is busy on every core.

# Says what failed with the program's output (its screenshot lines left out: the
# waits for a screen make many) and ends the script.
fail() {
  echo "FAIL: $*"
  [ -f "$DESKTOP_TMP/out" ] && grep -hv '^Screenshot saved' "$DESKTOP_TMP/out" "$DESKTOP_TMP/err" | sed 's/^/  chromalo: /'
  exit 1
}

# Seconds any one state may take to come.
DEADLINE=${CHROMALO_TEST_DEADLINE:-60}

# Prints SKIP and ends the calling script with status 77 (skipped) when a tool is
# missing, except under CI, where that fails.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed"
      [ -n "${CI:-}" ] && exit 1
      exit 77
    fi
  done
}

DESKTOP_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
XVFB_PID=""
_cleanup_pids=()

# Runs at exit: ends what the script started, the X server last.
_desktop_cleanup() {
  local pid
  for pid in "${_cleanup_pids[@]}"; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  [ -n "${DESKTOP_TMP:-}" ] && rm -rf "$DESKTOP_TMP"
}
trap _desktop_cleanup EXIT

# Remembers a process to end at exit (if it is still running then).
cleanup_pid() { _cleanup_pids+=("$1"); }

DESKTOP_TMP=$(mktemp -d "${TMPDIR:-/tmp}/chromalo-desktop.XXXXXX")

# Starts Xvfb on a display it picks itself and exports DISPLAY once it is ready.
start_xvfb() {
  local fd_file="$DESKTOP_TMP/display"
  : >"$fd_file"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" \
    >"$DESKTOP_TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local i
  for i in $(seq $((DEADLINE * 10))); do
    if [ -s "$fd_file" ]; then
      export DISPLAY=":$(tr -d '[:space:]' <"$fd_file")"
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: Xvfb did not start"; cat "$DESKTOP_TMP/xvfb.log"
  exit 1
}

# Waits for the window titled Chromalo and prints its id.
wait_for_window() {
  local id
  id=$(timeout "${1:-$DEADLINE}" xdotool search --sync --onlyvisible --name '^Chromalo$' 2>/dev/null | head -1)
  if [ -z "$id" ]; then
    echo "FAIL: no Chromalo window appeared" >&2
    return 1
  fi
  echo "$id"
}

# Starts the program $1 (with the options that follow it) in a window of the virtual
# X server (start_xvfb first), its output in $DESKTOP_TMP/out and err, its screenshots
# in PICTURES and its kept pictures in $DESKTOP_TMP/data; sets PID and, once the
# window shows, WIN.
start_chromalo() {
  export SDL_AUDIODRIVER=${CHROMALO_TEST_AUDIODRIVER:-dummy}
  PICTURES="$DESKTOP_TMP/pictures"
  # Kept pictures go to a folder of the test's own, empty at the start.
  XDG_PICTURES_DIR="$PICTURES" XDG_DATA_HOME="$DESKTOP_TMP/data" "$@" >"$DESKTOP_TMP/out" 2>"$DESKTOP_TMP/err" &
  PID=$!
  cleanup_pid "$PID"
  WIN=$(wait_for_window) || fail "no window"
}

# Waits until a child process has ended and sets EXIT_STATUS to its exit status
# (124 when it is still running after the given seconds, by default DEADLINE). Call it directly, not in $(...):
# only the shell that started the process can collect its status.
wait_exit() {
  local pid=$1 seconds=${2:-$DEADLINE}
  EXIT_STATUS=124
  for _ in $(seq $((seconds * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      EXIT_STATUS=$?
      return 0
    fi
    sleep 0.1
  done
}

# The 1280 x 960 window shows surface pixel (x, y) at (2x, y * 960 / 350).
move_to() { xdotool mousemove --window "$WIN" $(($1 * 2)) $(($2 * 960 / 350)); }
click_at() { move_to "$1" "$2"; xdotool click 1; }

# to_main_screen PROMPT MAIN: focuses the window, waits for the title's prompt (the
# headless picture PROMPT), answers it and waits for the main screen (MAIN).
to_main_screen() {
  xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
  move_to 300 145
  wait_for_screen "$PICTURES" "$1" 300 145 "the title's prompt" 40 47
  xdotool key space
  wait_for_screen "$PICTURES" "$2" 300 145 "the main screen"
}

# Answers about a PNG file (see png_tool.py).
png() { python3 "$DESKTOP_LIB_DIR/png_tool.py" "$@"; }

# Screenshot points of surface pixels: x doubled, y at the middle of its rows.
shot_point() { echo "$((2 * $1 + 1)) $(( (2 * $2 + 1) * 960 / 700 ))"; }
# check_pixels SHOT WHAT x y RRGGBB [x y RRGGBB ...]: the screenshot shows these
# colours at these surface pixels (WHAT names the check in a failure).
check_pixels() {
  local shot=$1 what=$2
  shift 2
  local -a args=() want=()
  while [ $# -gt 0 ]; do
    args+=($(shot_point "$1" "$2"))
    want+=("$1,$2=$3")
    shift 3
  done
  local -a got
  mapfile -t got < <(png "$shot" pixel "${args[@]}")
  local i
  for i in "${!want[@]}"; do
    [ "${want[i]#*=}" = "${got[i]:-}" ] || fail "$what: pixel ${want[i]%=*} is ${got[i]:-unreadable}, not ${want[i]#*=}"
  done
}


# Presses F12 and waits for a new screenshot in the pictures folder $1; sets SHOT.
# Screenshots appear whole (written aside, then renamed), so one that is there can be
# read at once.
take_screenshot() {
  local before
  before=$(ls "$1"/chromalo-*.png 2>/dev/null | wc -l)
  xdotool key F12
  SHOT=""
  local _
  for _ in $(seq $((DEADLINE * 10))); do
    if [ "$(ls "$1"/chromalo-*.png 2>/dev/null | wc -l)" -gt "$before" ]; then
      SHOT=$(ls -t "$1"/chromalo-*.png | head -1)
      return 0
    fi
    sleep 0.1
  done
  fail "F12 saved no screenshot in $1"
}

# wait_for_screen FOLDER REF PX PY WHAT [Y1 Y2]: takes screenshots into FOLDER until
# one shows the headless picture REF (the pointer standing at surface pixel (PX, PY));
# sets SHOT. Then captures the window's own pixels from the X server until they show
# REF at every surface pixel. Surface rows Y1..Y2, when given, are not compared (the
# title's maker's name keeps changing colour).
wait_for_screen() {
  local folder=$1 ref=$2 px=$3 py=$4 what=$5 end=$((SECONDS + DEADLINE))
  local skip=("${@:6}")
  while :; do
    take_screenshot "$folder"
    png "$SHOT" same-as "$ref" "$px" "$py" "${skip[@]}" && break
    rm -f "$SHOT"
    [ "$SECONDS" -lt "$end" ] || fail "the window never showed $what"
    sleep 0.3
  done
  # The pointer is put on (PX, PY) through two window points of that surface pixel,
  # so that at least one is a real move: after a mouse reset the program draws it at
  # the centre until the real pointer moves.
  xdotool mousemove --window "$WIN" $((2 * px)) $((py * 960 / 350)) \
          mousemove --window "$WIN" $((2 * px + 1)) $(((2 * py + 1) * 960 / 700))
  local capture="$DESKTOP_TMP/window.png"
  until import -window "$WIN" -depth 8 png24:"$capture" 2>/dev/null &&
        png "$capture" shows "$ref" "$px" "$py" "${skip[@]}"; do
    [ "$SECONDS" -lt "$end" ] || fail "the window's own pixels never showed $what"
    sleep 0.3
  done
}
