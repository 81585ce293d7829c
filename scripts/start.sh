#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program (arguments go to it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -G Ninja -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build chromalo
exec ./build/chromalo "$@"
