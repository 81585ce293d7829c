#!/usr/bin/env bash
# Runs each fuzz target for the given seconds (default 10) from its seed corpus in
# fuzz/corpus/; new inputs it finds go to a scratch folder, not into the repository.
# usage: scripts/fuzz.sh [seconds] [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
build=${2:-build-fuzz}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in draw_commands sound_string script indexed_png; do
  mkdir -p "$scratch/$target"
  echo "fuzzing $target for ${seconds}s"
  "$build/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" 2>&1 | grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Done' || true
  # libFuzzer exits non-zero on a crash, a leak or a timeout.
  "$build/${target}_fuzz" -runs=0 "$scratch/$target" "fuzz/corpus/$target" >/dev/null 2>&1
done
