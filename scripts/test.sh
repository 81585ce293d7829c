#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the suite, the
# same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and brief fuzz
# runs of the command languages.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
jobs=$(nproc)

cmake -G Ninja -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCHROMALO_TESTS=ON -DCHROMALO_BENCHMARKS=ON >/dev/null
ninja -C build
ctest --test-dir build --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -G Ninja -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCHROMALO_SANITIZE=ON -DCHROMALO_WITH_SDL=ON -DCHROMALO_BENCHMARKS=OFF >/dev/null
ninja -C build-asan
# The system's D-Bus library (loaded by SDL) keeps one buffer for the life of the
# process; that alone is left out of the leak report, without a note of it on
# standard error (the window test reads the program's messages there).
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/backends/sdl/lsan.supp":print_suppressions=0 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -G Ninja -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCHROMALO_FUZZ=ON -DCHROMALO_TESTS=OFF -DCHROMALO_WITH_SDL=OFF -DCHROMALO_BENCHMARKS=OFF >/dev/null
ninja -C build-fuzz draw_commands_fuzz sound_string_fuzz script_fuzz indexed_png_fuzz
bash scripts/fuzz.sh 10 build-fuzz
