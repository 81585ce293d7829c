#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, phase by phase: the
# suite, the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, the
# window under a virtual X server, the browser in headless Chromium, the install and
# package checks, and brief fuzz runs of the command languages.
#
# Each phase prints one line as it starts; its output goes to build/test-logs/PHASE.log
# and is shown only when the phase fails. The run ends with one line per phase and a
# total, and fails when any phase failed.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
logs=$PWD/build/test-logs
mkdir -p "$logs"
rm -f "$logs"/*.log

summary=()
total_passed=0 total_failed=0 total_skipped=0
failed_any=0

# Adds a phase's counts to the summary and the total.
record() { # name passed failed skipped
  summary+=("$(printf '%-16s %s passed, %s failed, %s skipped' "$1:" "$2" "$3" "$4")")
  total_passed=$((total_passed + $2))
  total_failed=$((total_failed + $3))
  total_skipped=$((total_skipped + $4))
  if (( $3 > 0 )); then failed_any=1; fi
}

# Shows a failed phase's whole output.
show_log() { # name
  echo "---- output of $1 ($logs/$1.log) ----"
  cat "$logs/$1.log"
  echo "---- end of $1 ----"
}

# A phase that is one step: it passes or fails as a whole.
step() { # name command...
  local name=$1
  shift
  echo "== $name"
  if "$@" >"$logs/$name.log" 2>&1; then
    record "$name" 1 0 0
    return 0
  fi
  echo "$name FAILED"
  show_log "$name"
  record "$name" 0 1 0
  return 1
}

# A phase of ctest tests; counts come from ctest's JUnit report.
tests() { # name build-dir ctest-arguments...
  local name=$1 dir=$2
  shift 2
  echo "== $name"
  local junit="$logs/$name.xml" status=0
  env "${test_env[@]}" ctest --test-dir "$dir" --output-on-failure -j "$jobs" \
    --output-junit "$junit" "$@" >"$logs/$name.log" 2>&1 || status=$?
  local counts
  if ! counts=$(python3 - "$junit" <<'PY'
import sys, xml.etree.ElementTree as ET
suite = ET.parse(sys.argv[1]).getroot()
total, failed = int(suite.get("tests")), int(suite.get("failures"))
skipped = int(suite.get("skipped")) + int(suite.get("disabled", 0))
print(total - failed - skipped, failed, skipped)
PY
  ) || [[ $counts == "0 0 0" ]]; then
    # No report, or no test at all: the phase itself failed.
    counts="0 1 0"
  fi
  read -r p f s <<<"$counts"
  if (( status != 0 && f == 0 )); then f=1; fi
  if (( f > 0 )); then
    echo "$name FAILED"
    show_log "$name"
  fi
  record "$name" "$p" "$f" "$s"
}

# The fuzz targets, one step each.
fuzz_phase() {
  echo "== fuzz"
  local target status passed=0 failed=0
  for target in "${fuzz_targets[@]}"; do
    status=0
    bash scripts/fuzz.sh 10 build-fuzz "$target" >>"$logs/fuzz.log" 2>&1 || status=$?
    if (( status == 0 )); then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  done
  if (( failed > 0 )); then
    echo "fuzz FAILED"
    show_log fuzz
  fi
  record fuzz "$passed" "$failed" 0
}

finish() {
  echo
  printf '%s\n' "${summary[@]}"
  echo "total: $total_passed passed, $total_failed failed, $total_skipped skipped"
  exit "$failed_any"
}

test_env=()
step setup bash scripts/setup.sh test || finish

configure_and_build() { # build-dir cmake-arguments...
  local dir=$1
  shift
  cmake -G Ninja -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" && ninja -C "$dir"
}

if step build configure_and_build build -DCHROMALO_TESTS=ON -DCHROMALO_BENCHMARKS=ON; then
  tests suite build -E '^(desktop|web|install|packaging)\.'
  tests desktop build -R '^desktop\.'
  tests browser build -R '^web\.'
  tests packaging build -R '^(install|packaging)\.'
fi

if CC=clang CXX=clang++ step sanitizer-build configure_and_build build-asan \
     -DCHROMALO_SANITIZE=ON -DCHROMALO_WITH_SDL=ON -DCHROMALO_BENCHMARKS=OFF; then
  # The system's D-Bus library (loaded by SDL) keeps one buffer for the life of the
  # process; that alone is left out of the leak report, without a note of it on
  # standard error (the window test reads the program's messages there).
  test_env=(ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
            LSAN_OPTIONS=suppressions="$PWD/tests/backends/sdl/lsan.supp":print_suppressions=0)
  tests sanitizer-suite build-asan
  test_env=()
fi

# Every fuzz target has a seed corpus folder of its name.
fuzz_targets=()
for corpus in fuzz/corpus/*/; do fuzz_targets+=("$(basename "$corpus")"); done

build_fuzz_targets() {
  cmake -G Ninja -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHROMALO_FUZZ=ON \
    -DCHROMALO_TESTS=OFF -DCHROMALO_WITH_SDL=OFF -DCHROMALO_BENCHMARKS=OFF &&
    ninja -C build-fuzz "${fuzz_targets[@]/%/_fuzz}"
}

if CC=clang CXX=clang++ step fuzz-build build_fuzz_targets; then
  fuzz_phase
fi

finish
