#!/usr/bin/env bash
# Rewrites the reference images of tests/golden/ from the current program; look at
# every changed picture (git diff --stat tests/golden) before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -G Ninja -S . -B build >/dev/null
ninja -C build chromalo_tests
CHROMALO_UPDATE_GOLDEN=1 ./build/chromalo_tests --gtest_filter='GoldenScreens.*'
git status --short tests/golden
