#!/usr/bin/env bash
# Builds the browser version with Debian's emscripten: a folder of static files
# (index.html with its page.js, chromalo.js, chromalo.wasm, the web app manifest
# with its icons and the service worker that keeps them for offline use) that any
# static web server can serve. The icons come from the native icon renderer:
# CHROMALO_ICONS=PATH names a built chromalo_icons, else one is built in
# BUILD_DIR/native.
# Usage: scripts/build_web.sh [BUILD_DIR]   (default build-web; the folder is BUILD_DIR/site)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build-web}
if ! command -v em++ >/dev/null 2>&1 || ! command -v emcmake >/dev/null 2>&1; then
  echo "build_web.sh: emscripten is missing; install it with: apt-get install emscripten node-acorn" >&2
  exit 1
fi
# Debian's emscripten finds its acorn module through NODE_PATH.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
GENERATOR=()
command -v ninja >/dev/null 2>&1 && GENERATOR=(-G Ninja)
# A build folder configured from another source folder (an older layout) starts anew.
if [ -f "$BUILD/CMakeCache.txt" ] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$ROOT" "$BUILD/CMakeCache.txt"; then
  rm -rf "$BUILD"
fi
emcmake cmake "${GENERATOR[@]}" -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCHROMALO_TESTS=OFF -DCHROMALO_BENCHMARKS=OFF -DCHROMALO_WITH_SDL=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
ICONS=${CHROMALO_ICONS:-}
if [ -z "$ICONS" ]; then
  cmake "${GENERATOR[@]}" -S "$ROOT" -B "$BUILD/native" -DCMAKE_BUILD_TYPE=Release \
    -DCHROMALO_TESTS=OFF -DCHROMALO_BENCHMARKS=OFF -DCHROMALO_WITH_SDL=OFF >/dev/null
  cmake --build "$BUILD/native" --target chromalo_icons -j "$(nproc)"
  ICONS=$BUILD/native/chromalo_icons
fi
"$ICONS" "$BUILD/site" 192 512
echo "build_web.sh: serve $BUILD/site, e.g. python3 -m http.server --bind 127.0.0.1 --directory $BUILD/site 8000"
