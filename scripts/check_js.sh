#!/usr/bin/env bash
# Checks the syntax of every JavaScript file of the project with `node --check`
# (what the browser build loads, its service worker and the browser test's own
# files), leaving out node_modules and build folders.
# Usage: scripts/check_js.sh [ROOT]   Exits 77 (skipped) without node, except under CI.
set -euo pipefail
ROOT=${1:-$(cd "$(dirname "$0")/.." && pwd)}
if ! command -v node >/dev/null 2>&1; then
  echo "check_js.sh: node is missing (apt-get install nodejs)"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi
count=0
failed=0
while IFS= read -r -d '' file; do
  count=$((count + 1))
  if ! node --check "$file"; then
    echo "check_js.sh: ${file#"$ROOT"/} is no valid JavaScript"
    failed=$((failed + 1))
  fi
done < <(find "$ROOT" \( -name node_modules -o -name '.git' -o -name 'build*' \) -prune -o -name '*.js' -type f -print0)
if [ "$count" -eq 0 ]; then
  echo "check_js.sh: no JavaScript files found under $ROOT"
  exit 1
fi
echo "check_js.sh: $count files, $failed with errors"
[ "$failed" -eq 0 ]
