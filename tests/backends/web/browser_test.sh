#!/usr/bin/env bash
# The browser test: builds the browser version and installs the browser driver, both
# inside WORK_DIR, then runs browser_test.js, which plays the same steps in the
# headless mode and in headless Chromium and compares the canvas with its screens.
# Usage: browser_test.sh WORK_DIR PATH/TO/chromalo [PATH/TO/chromalo_icons]
# Exits 77 (skipped) when a tool is missing, except under CI, where that fails.
set -euo pipefail
WORK=${1:?usage: browser_test.sh WORK_DIR PATH/TO/chromalo}
CHROMALO=${2:?usage: browser_test.sh WORK_DIR PATH/TO/chromalo}
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)

missing=()
for tool in em++ emcmake node npm; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
command -v chromium >/dev/null 2>&1 || command -v chromium-browser >/dev/null 2>&1 || missing+=(chromium)
if [ ${#missing[@]} -gt 0 ]; then
  echo "browser test: missing ${missing[*]} (apt-get install emscripten node-acorn chromium; node and npm come with Node.js)"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi

mkdir -p "$WORK"
WORK=$(cd "$WORK" && pwd)
CHROMALO=$(cd "$(dirname "$CHROMALO")" && pwd)/$(basename "$CHROMALO")
CHROMALO_ICONS=${3:-} bash "$ROOT/scripts/build_web.sh" "$WORK/build" >"$WORK/build.log" 2>&1 || {
  tail -40 "$WORK/build.log"; echo "FAIL: the browser build failed"; exit 1; }

# playwright-core at the locked version, kept inside the build tree. It is held at a
# version that still runs on Debian 12's Node.js 18 (later ones need Node.js 20).
NODE_DIR="$WORK/node"
mkdir -p "$NODE_DIR"
if ! cmp -s "$HERE/package-lock.json" "$NODE_DIR/package-lock.json" || [ ! -d "$NODE_DIR/node_modules/playwright-core" ]; then
  cp "$HERE/package.json" "$HERE/package-lock.json" "$NODE_DIR/"
  (cd "$NODE_DIR" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error) || {
    echo "FAIL: npm ci of the browser driver failed"; exit 1; }
fi

NODE_PATH="$NODE_DIR/node_modules" node "$HERE/browser_test.js" "$WORK/build/site" "$CHROMALO" "$WORK/out"
