#!/usr/bin/env bash
# Printing from the real window under a virtual X server, through a CUPS scheduler
# of the test's own (its queue's backend keeps each job as a file): picture 4 of page
# 1 is coloured, then Ctrl+P and Ctrl+Shift+P print it and its outline. The jobs the
# printer receives, rendered back to pixels, are the pages the headless mode prints
# after the same steps (whose pixels its own test compares with the screenshot's
# canvas), and no PDF is left in the pictures folder. With the scheduler gone, Ctrl+P
# says so in the window title and on standard error and keeps the page there.
# Usage: print_test.sh PATH/TO/chromalo
set -u
CHROMALO=${1:?usage: print_test.sh PATH/TO/chromalo}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/desktop_lib.sh"
PATH="$PATH:/usr/sbin:/sbin"
require_tools Xvfb xdotool python3 import cupsd lpadmin lp pdftoppm

# The references: the headless mode's screens and pages.
{
  printf 'wait 15\nscreenshot %s\nkey space\nwait 2\nscreenshot %s\nclick 344 85\nwait 1\n' \
    "$DESKTOP_TMP/prompt.png" "$DESKTOP_TMP/main.png"
  printf 'screenshot %s\nclick 567 200\nwait 0.5\nscreenshot %s\nclick 250 60\nwait 1\nscreenshot %s\n' \
    "$DESKTOP_TMP/picture.png" "$DESKTOP_TMP/crayon.png" "$DESKTOP_TMP/filled.png"
  printf 'key ctrl+p\nwait 0.5\nkey ctrl+shift+p\nwait 0.5\n'
} > "$DESKTOP_TMP/ref.txt"
"$CHROMALO" --headless --script "$DESKTOP_TMP/ref.txt" --print "$DESKTOP_TMP/ref.pdf" >/dev/null ||
  fail "headless reference run failed"

# A scheduler listening on a socket of its own, with one queue, the default.
CUPS="$DESKTOP_TMP/cups"
chmod 755 "$DESKTOP_TMP"
mkdir -p "$CUPS"/{etc,spool,cache,state,log,run,tmp,jobs,bin/backend,bin/daemon}
chmod 755 "$CUPS" "$CUPS"/bin "$CUPS"/bin/backend
chmod 777 "$CUPS/jobs"
ln -s /usr/lib/cups/daemon/cups-exec "$CUPS/bin/daemon/cups-exec"
ln -s /usr/lib/cups/filter "$CUPS/bin/filter"
cat > "$CUPS/bin/backend/keep" <<'BACKEND'
#!/bin/sh
# A printer that keeps each job's document as job-N.pdf in the folder its URI names.
[ $# -eq 0 ] && { echo 'direct keep "Unknown" "Keeps each job as a file"'; exit 0; }
dir=${DEVICE_URI#keep:}
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$dir/.job-$1" && mv "$dir/.job-$1" "$dir/job-$1.pdf"
BACKEND
chmod 755 "$CUPS/bin/backend/keep"
cat > "$CUPS/etc/cupsd.conf" <<CONF
Listen $CUPS/run/cups.sock
LogLevel warn
WebInterface No
Browsing Off
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$CUPS/etc/cups-files.conf" <<CONF
ServerRoot $CUPS/etc
ServerBin $CUPS/bin
RequestRoot $CUPS/spool
CacheDir $CUPS/cache
StateDir $CUPS/state
TempDir $CUPS/tmp
ErrorLog $CUPS/log/error_log
AccessLog $CUPS/log/access_log
PageLog $CUPS/log/page_log
SystemGroup $(id -gn)
CONF
cupsd -f -c "$CUPS/etc/cupsd.conf" -s "$CUPS/etc/cups-files.conf" >"$CUPS/log/cupsd.out" 2>&1 &
CUPSD=$!
cleanup_pid "$CUPSD"
export CUPS_SERVER="$CUPS/run/cups.sock"
for _ in $(seq $((DEADLINE * 10))); do
  [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
  kill -0 "$CUPSD" 2>/dev/null || break
  sleep 0.1
done
if ! lpstat -r >/dev/null 2>&1; then
  echo "SKIP: cupsd does not start here: $(cat "$CUPS/log/cupsd.out" "$CUPS/log/error_log" 2>/dev/null | tail -3)"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi
lpadmin -p kids -E -v "keep:$CUPS/jobs" -m raw 2>/dev/null || fail "cannot add the queue"
lpadmin -d kids || fail "cannot make the queue the default"

# Renders page 1 of a PDF as a PPM on standard output.
render() { pdftoppm -r 100 -singlefile "$1"; }
same_page() {
  cmp -s <(render "$1") <(render "$2") || fail "$3: $1 does not show the page the headless mode printed"
}
wait_for_jobs() {
  local _
  for _ in $(seq $((DEADLINE * 10))); do
    [ "$(ls "$CUPS/jobs" | grep -c '^job-.*\.pdf$')" -ge "$1" ] && return 0
    sleep 0.1
  done
  fail "the printer has $(ls "$CUPS/jobs" | grep -c '^job-.*\.pdf$') jobs, not $1: $(tail -3 "$CUPS/log/error_log")"
}

start_xvfb
start_chromalo "$CHROMALO" --no-save
to_main_screen "$DESKTOP_TMP/prompt.png" "$DESKTOP_TMP/main.png"
click_at 344 85
wait_for_screen "$PICTURES" "$DESKTOP_TMP/picture.png" 344 85 "picture 4"
click_at 567 200
wait_for_screen "$PICTURES" "$DESKTOP_TMP/crayon.png" 567 200 "the crayon chosen"
click_at 250 60
move_to 300 145
wait_for_screen "$PICTURES" "$DESKTOP_TMP/filled.png" 300 145 "the picture filled"

xdotool key ctrl+p
wait_for_jobs 1
xdotool key ctrl+shift+p
wait_for_jobs 2
same_page "$CUPS/jobs/job-1.pdf" "$DESKTOP_TMP/ref.pdf" "Ctrl+P"
same_page "$CUPS/jobs/job-2.pdf" "$DESKTOP_TMP/ref-2.pdf" "Ctrl+Shift+P"
ls "$PICTURES"/*.pdf >/dev/null 2>&1 && fail "a printed page was left in the pictures folder: $(ls "$PICTURES")"
# Printing changed nothing on the screen.
wait_for_screen "$PICTURES" "$DESKTOP_TMP/filled.png" 300 145 "the picture after printing"

# No printing service: the page stays beside the screenshots, and the program says where.
kill "$CUPSD"
wait "$CUPSD" 2>/dev/null
xdotool key ctrl+p
kept="" titled=""
for _ in $(seq $((DEADLINE * 10))); do
  kept=$(ls "$PICTURES"/chromalo-*.pdf 2>/dev/null | head -1)
  if [ -n "$kept" ] && grep -q "not printed (.*); the page is kept as $kept\$" "$DESKTOP_TMP/err"; then
    # The title, set with that line, names the kept page for two seconds.
    [ "$(xdotool getwindowname "$WIN")" = "Chromalo - not printed, kept ${kept##*/}" ] && titled=yes
    break
  fi
  sleep 0.1
done
[ -n "$kept" ] || fail "no page was kept in the pictures folder without a printing service"
grep -q "the page is kept as $kept\$" "$DESKTOP_TMP/err" || fail "standard error does not say where the page is kept"
[ -n "$titled" ] || fail "the window title never named the kept page"
same_page "$kept" "$DESKTOP_TMP/ref.pdf" "the kept page"
echo "PASS"
