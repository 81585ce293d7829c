#!/usr/bin/env bash
# Times the intervals between two readings of the mouse in the loops that read it
# (bench/reading_intervals.cpp), first on an idle core, then on two cores kept busy by
# four other processes, as on a fully loaded 2-core machine.
# Usage: scripts/reading_intervals.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
ninja -C build chromalo_reading_intervals >/dev/null
tool=build/chromalo_reading_intervals
rounds=${1:-3}
echo "idle:   $(taskset -c 0 "$tool" "$rounds")"
load=()
for _ in 1 2 3 4; do
  taskset -c 0,1 sh -c 'while :; do :; done' &
  load+=($!)
done
trap 'kill "${load[@]}" 2>/dev/null' EXIT
echo "loaded: $(taskset -c 0,1 "$tool" "$rounds")"
