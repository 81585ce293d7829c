#!/usr/bin/env bash
# Installs what building and playing need when it is missing, builds the program
# and starts it (arguments go to it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
echo "start: building the program in build/"
cmake -G Ninja -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCHROMALO_TESTS=OFF -DCHROMALO_BENCHMARKS=OFF >/dev/null
ninja -C build --quiet chromalo
echo "start: starting build/chromalo"
exec ./build/chromalo "$@"
