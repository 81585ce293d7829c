#!/usr/bin/env bash
# Checks the desktop entry with desktop-file-validate and the AppStream file with
# appstreamcli (offline, pedantic): both must pass without a single hint.
# Exits 77 (skipped) when a validator is missing, except under CI, where that fails.
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
missing=()
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "validators missing: ${missing[*]} (apt-get install desktop-file-utils appstream)"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi
failures=0
out=$(desktop-file-validate "$HERE/chromalo.desktop" 2>&1)
if [ $? -ne 0 ] || [ -n "$out" ]; then
  echo "FAIL: desktop-file-validate chromalo.desktop:"; echo "$out"; failures=$((failures + 1))
fi
out=$(appstreamcli validate --no-net --pedantic --no-color "$HERE/org.example.chromalo.metainfo.xml" 2>&1)
if [ $? -ne 0 ] || [ "$out" != "✔ Validation was successful." ]; then
  echo "FAIL: appstreamcli validate org.example.chromalo.metainfo.xml:"; echo "$out"; failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "PASS: desktop entry and AppStream file are valid"
exit $((failures > 0))
