#!/usr/bin/env bash
# The picture generators under scripts/pictures/ still write exactly the checked-in
# C++ tables: runs them into a temporary folder and compares every file they write.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for generator in "$root"/scripts/pictures/generate_*.py; do
  python3 "$generator" --out "$work" >/dev/null
done
status=0
count=0
for file in "$work"/*.cpp; do
  count=$((count + 1))
  name="$(basename "$file")"
  if ! diff -q "$root/pictures/set2/$name" "$file" >/dev/null; then
    echo "pictures/set2/$name differs from what its generator writes; run the generator and commit the result:"
    diff -u "$root/pictures/set2/$name" "$file" | head -20
    status=1
  fi
done
if [ "$count" -eq 0 ]; then
  echo "the generators wrote nothing"
  exit 1
fi
exit "$status"
