#!/usr/bin/env bash
# Renders the README's screenshots and the contact sheets of the picture sets
# through the headless mode, stretched to the display's 4:3 shape, into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v montage >/dev/null || { sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo; $sudo apt-get install -y -qq imagemagick >/dev/null; }
cmake -G Ninja -S . -B build >/dev/null
ninja -C build chromalo >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=docs/screenshots
mkdir -p "$out"

run() {  # run NAME SCRIPT-TEXT [OPTION...]
  printf '%s\n' "$2" > "$work/$1.txt"
  ./build/chromalo --headless --script "$work/$1.txt" "${@:3}" >/dev/null
}
four_by_three() {  # four_by_three IN OUT [WIDTH HEIGHT]
  convert "$1" -filter point -resize "${3:-1280}x${4:-960}!" "$2"
}
title="wait 15
key space
wait 2"

run screens "wait 3.95
screenshot $work/title.png
wait 11
key space
wait 2
screenshot $work/chooser-page1.png
click 470 312
wait 1
screenshot $work/chooser-page2.png
click 470 312
wait 1
screenshot $work/chooser-page3.png
click 470 312
wait 1
screenshot $work/chooser-page4.png
click 470 312
wait 1
click 344 85
wait 0.5
click 566 100
wait 0.2
click 450 280
wait 0.2
click 537 150
wait 0.2
click 250 150
wait 0.2
click 610 275
wait 0.2
click 330 180
wait 0.2
screenshot $work/colouring.png
key f1
wait 0.5
screenshot $work/help.png
key x
wait 0.5
click 280 319
wait 0.5
screenshot $work/dialog.png"

keys() { for _ in $(seq 1 "$2"); do printf 'key %s\nwait 0.01\n' "$1"; done; }
run arrowdraw "$title
click 430 240
wait 0.3
click 200 120
wait 0.2
$(keys right 120)
$(keys pgdn 60)
$(keys left 240)
$(keys pgup 60)
$(keys right 120)
key Q
wait 0.3
click 610 195
wait 0.2
click 200 150
wait 0.2
screenshot $work/arrow-draw.png
click 280 319
wait 0.5
click 200 200
wait 1.5
click 470 312
wait 1
click 470 312
wait 1
screenshot $work/drawings-page3.png" --data-dir "$work/data"

for name in title chooser-page1 chooser-page2 chooser-page3 chooser-page4 colouring help dialog arrow-draw drawings-page3; do
  four_by_three "$work/$name.png" "$out/$name.png"
done

# Contact sheets: each picture opened from its chooser page, the canvas cut out.
# Set 3 is on the fourth page, after the drawings page.
for set in 1 2 3; do
  last=$([ "$set" = 1 ] && echo 14 || echo 15)
  page=""
  [ "$set" -ge 2 ] && page=$(printf 'click 470 312\nwait 1')
  [ "$set" = 3 ] && page=$(printf 'click 470 312\nwait 1\nclick 470 312\nwait 1\nclick 470 312\nwait 1')
  for n in $(seq 1 "$last"); do
    x=$((80 + 88 * ((n - 1) % 5))); y=$((85 + 80 * ((n - 1) / 5)))
    [ "$y" = 245 ] && y=244
    run "p$set-$n" "$title
$page
click $x $y
wait 0.5
mouse 380 308
wait 0.1
screenshot $work/set$set-$n.png"
    convert "$work/set$set-$n.png" -crop 496x280+8+24 +repage -filter point -resize 496x362! "$work/cell$set-$(printf %02d "$n").png"
  done
  montage "$work"/cell$set-*.png -tile 5x -geometry +6+6 -background '#202020' "$out/contact-sheet-set$set.png"
done
ls "$out"
