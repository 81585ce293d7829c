#!/usr/bin/env bash
# Contact sheets of pictures of one's own: each source image beside the outline the
# program makes of it, both at the 4:3 shape of the display, into docs/own-pictures/.
# The photos are those of Debian's python3-skimage; a scanned drawing is made here.
# Usage: scripts/make_own_picture_sheets.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
photos=/usr/lib/python3/dist-packages/skimage/data
out=docs/own-pictures
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
# A drawing on paper, photographed in uneven light: pencil rings and boxes, a gradient.
convert -size 1600x1200 gradient:'#f4f0e6-#b8b2a4' -stroke '#3a3a3a' -strokewidth 5 -fill none \
  -draw 'circle 420,420 420,180' -draw 'circle 420,420 420,330' -draw 'rectangle 900,200 1400,600' \
  -draw 'rectangle 200,800 700,1100' -draw 'circle 1200,900 1200,760' -draw 'line 900,600 1400,200' \
  "$tmp/drawing.png"
sheet() { # name sources...
  local name=$1 row=()
  shift
  for src in "$@"; do
    local base
    base=$(basename "$src")
    "$build/chromalo_outline" "$src" "$tmp/$base.outline.png" 3 >/dev/null 2>&1
    convert "$src" -resize 483x369 -background white -gravity center -extent 483x369 "$tmp/$base.src.png"
    convert "$tmp/$base.outline.png" -filter point -resize 483x369! "$tmp/$base.43.png"
    row+=("$tmp/$base.src.png" "$tmp/$base.43.png")
  done
  montage "${row[@]}" -tile 2x -geometry +6+6 -background '#dddddd' "$out/$name.png"
}
sheet photos-1 "$photos/chelsea.png" "$photos/coffee.png" "$photos/astronaut.png"
sheet photos-2 "$photos/rocket.jpg" "$photos/horse.png" "$tmp/drawing.png"
echo "wrote $out/photos-1.png and $out/photos-2.png"
