#!/usr/bin/env bash
# Installs the Debian packages that are missing for a purpose:
#   play  what building and playing the program need (scripts/start.sh)
#   test  that, and the test, sanitizer, fuzzing, validation and browser tools and
#         those of the measuring scripts (idle_cpu.sh, click_latency.sh)
#         (scripts/test.sh)
# Prints one line per step. When another package installation holds the package
# lock (automatic updates on a fresh desktop), waits for it up to 10 minutes.
# Usage: scripts/setup.sh play|test
set -euo pipefail

say() { echo "setup: $*"; }

purpose=${1:-}
play=(cmake ninja-build g++ pkg-config libpng-dev zlib1g-dev libsdl2-dev libsdl2-image-dev libgif-dev libwebp-dev libexif-dev libcairo2-dev)
test_tools=(libgtest-dev libgmock-dev libbenchmark-dev libopencv-dev python3 xvfb xdotool xauth imagemagick libxtst-dev
            clang libclang-rt-14-dev desktop-file-utils appstream lintian
            emscripten node-acorn chromium python3-skimage time cups cups-client poppler-utils)
case "$purpose" in
  play) pkgs=("${play[@]}"); what="building and playing" ;;
  test) pkgs=("${play[@]}" "${test_tools[@]}"); what="building, playing and testing"
        # The browser test drives Chromium from Node.js; Debian's only where none is installed.
        command -v node >/dev/null && command -v npm >/dev/null || pkgs+=(nodejs npm) ;;
  *) echo "usage: scripts/setup.sh play|test" >&2; exit 2 ;;
esac

say "checking the ${#pkgs[@]} Debian packages needed for $what"
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  say "all of them are installed"
  exit 0
fi
say "missing: ${missing[*]}"

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { say "installing needs root: run this as root or install sudo"; exit 1; }
  sudo=(sudo)
  say "installing needs root: sudo may ask for your password"
fi
export DEBIAN_FRONTEND=noninteractive

# The locks a package installation holds, of either kind (flock or fcntl): both
# appear in /proc/locks by the file's inode.
LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
       /var/cache/apt/archives/lock)
held_lock() {
  local file inode
  [ -r /proc/locks ] || return 1
  for file in "${LOCKS[@]}"; do
    inode=$(stat -c %i "$file" 2>/dev/null) || continue
    if grep -Eq ":$inode( |$)" /proc/locks; then echo "$file"; return 0; fi
  done
  return 1
}
WAIT_LIMIT=600
wait_for_lock() {
  local file waited=0
  file=$(held_lock) || return 0
  say "another package installation holds $file; waiting for it to finish (up to 10 minutes)"
  while file=$(held_lock); do
    if [ "$waited" -ge "$WAIT_LIMIT" ]; then
      say "gave up after 10 minutes: $file is still held; try again when the other installation has finished"
      exit 1
    fi
    sleep 2
    waited=$((waited + 2))
    [ $((waited % 60)) -eq 0 ] && say "still waiting for $file ($((waited / 60)) of 10 minutes)"
  done
  say "the package lock is free after $waited s"
}
# apt itself also waits for the lock, for a race after the check above.
APT=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout="$WAIT_LIMIT")

wait_for_lock
say "updating the package lists"
"${APT[@]}" update -qq >/dev/null || say "updating the package lists failed; trying with the lists there are"

# What the installation brings, with the packages the missing ones depend on.
uris=$("${APT[@]}" install -qq --print-uris --no-install-recommends "${missing[@]}") || {
  say "apt-get cannot install ${missing[*]} (see above)"; exit 1; }
count=$(grep -c "^'" <<<"$uris" || true)
megabytes=$(awk "/^'/ { s += \$3 } END { printf \"%.0f\", s / 1e6 }" <<<"$uris")
say "installing ${missing[*]}: $count packages to download with what they need, about $megabytes MB"

# Progress from apt's status lines, one line at each quarter of each stage.
wait_for_lock
if ! "${APT[@]}" install -y -qq --no-install-recommends -o APT::Status-Fd=3 "${missing[@]}" \
     3>&1 1>/dev/null | awk -F: '
       $1 == "dlstatus" || $1 == "pmstatus" {
         stage = $1 == "dlstatus" ? "downloaded" : "installed"
         # The percentage is the first number after the package (which may hold a colon).
         for (i = 3; i <= NF && $i !~ /^[0-9.]+$/; ++i) {}
         q = int($i / 25)
         if (q > last[stage]) { last[stage] = q; printf "setup:   %s %d%%\n", stage, q * 25; fflush() }
       }'; then
  say "installing failed (apt-get said why above)"
  exit 1
fi
for p in "${missing[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || {
    say "installing failed: $p is still not installed"; exit 1; }
done
say "installed ${missing[*]}"
