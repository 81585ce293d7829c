#!/usr/bin/env bash
# Runs each fuzz target for the given seconds (default 10) from its seed corpus in
# fuzz/corpus/; new inputs it finds go to a scratch folder, not into the repository.
# usage: scripts/fuzz.sh [seconds] [build-dir] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
build=${2:-build-fuzz}
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
# Every target has a seed corpus folder of its name.
if (( ${#targets[@]} == 0 )); then
  for corpus in fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
  mkdir -p "$scratch/$target"
  echo "fuzzing $target for ${seconds}s"
  "$build/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" 2>&1 | grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Done' || true
  # libFuzzer exits non-zero on a crash, a leak or a timeout.
  "$build/${target}_fuzz" -runs=0 "$scratch/$target" "fuzz/corpus/$target" >/dev/null 2>&1
done
