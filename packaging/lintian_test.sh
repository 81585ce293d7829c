#!/usr/bin/env bash
# Builds the .deb of a build folder with cpack and checks it with lintian: no error
# and no warning. Exits 77 (skipped) when lintian is missing, except under CI, where
# that fails.
# Usage: lintian_test.sh BUILD_DIR
set -u
BUILD=${1:?usage: lintian_test.sh BUILD_DIR}
if ! command -v lintian >/dev/null 2>&1; then
  echo "lintian missing (apt-get install lintian)"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi
OUT=$(mktemp -d "${TMPDIR:-/tmp}/chromalo-deb.XXXXXX")
trap 'rm -rf "$OUT"' EXIT
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$OUT" >"$OUT/cpack.log" 2>&1 ||
  { cat "$OUT/cpack.log"; echo "FAIL: cpack could not make the .deb"; exit 1; }
DEB=$(ls "$OUT"/*.deb 2>/dev/null | head -1)
[ -n "$DEB" ] || { cat "$OUT/cpack.log"; echo "FAIL: cpack made no .deb"; exit 1; }
if ! report=$(lintian --fail-on error,warning "$DEB" 2>&1); then
  echo "FAIL: lintian $(basename "$DEB"):"
  echo "$report"
  exit 1
fi
echo "PASS: lintian $(basename "$DEB")${report:+ (}${report}${report:+)}"
