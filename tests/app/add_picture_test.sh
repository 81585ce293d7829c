#!/usr/bin/env bash
# Image files made into pictures of one's own by `chromalo --add-picture`: PNG, JPEG,
# GIF and WebP files of every kind (16-bit, transparent, CMYK, interlaced, animated)
# are kept with one line saying so, and every other file (not an image, cut short,
# empty, of absurd size, a decompression bomb, a BMP) gets one line saying why and
# keeps nothing. --remove-picture takes one away.
# Usage: add_picture_test.sh PATH/TO/chromalo
set -u
CHROMALO=${1:?usage: add_picture_test.sh PATH/TO/chromalo}
for tool in convert python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: needs $tool"
    [ -n "${CI:-}" ] && exit 1
    exit 77
  fi
done
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$TMP" || exit 1

# A scene of flat shapes, then every kind of good file made from it.
convert -size 800x600 xc:'#5aa0dc' -fill '#50aa3c' -draw 'rectangle 0,400 800,600' \
  -fill '#c82828' -draw 'rectangle 150,220 400,450' -fill '#3c1e0a' -draw 'rectangle 240,330 310,450' \
  -fill '#fadc28' -draw 'circle 650,120 700,120' -fill white -draw 'circle 580,480 650,480' scene.png
convert scene.png scene.jpg
convert scene.png scene.webp
convert scene.png scene.bmp
convert scene.png scene.gif
# A scene of few colours, kept exactly by GIF and lossless WebP; interlaced, and as
# the first frames of animations whose second frame is another scene.
convert scene.png +antialias -fill '#c82828' -draw 'circle 580,480 650,480' -colors 8 flat.png
convert flat.png -interlace GIF interlaced.gif
convert flat.png -flop -fill black -draw 'circle 400,300 450,300' other.png
convert -delay 10 flat.png other.png anim.gif
convert -delay 10 flat.png other.png -define webp:lossless=true anim.webp
# A GIF's transparent colour is paper, and so is its screen outside a smaller frame.
convert flat.png -fuzz 2% -transparent '#5aa0dc' clear.gif
convert flat.png -fuzz 2% -fill white -opaque '#5aa0dc' whitened.png
convert flat.png -crop 500x300+200+150 +repage -page 800x600+200+150 framed.gif
convert flat.png -crop 500x300+200+150 +repage -background white -extent 800x600-200-150 framed.png
convert scene.png -depth 16 deep.png
convert scene.png -colorspace CMYK cmyk.jpg
convert scene.png -alpha set -fill none -draw 'color 5,5 floodfill' clear.png
good=(scene.png scene.jpg scene.webp deep.png cmyk.jpg clear.png scene.gif flat.png interlaced.gif anim.gif anim.webp
      clear.gif whitened.png framed.gif framed.png)

# Bad files: text, a PNG and a GIF cut short, an empty file, a PNG header claiming
# 100000 x 100000 pixels and a GIF frame 65535 x 65535, and a PNG of 8000 x 8000
# pixels (64 million, a few KB compressed).
echo "not a picture" > text.png
head -c 300 scene.png > cut.png
head -c "$(( $(stat -c %s scene.gif) / 2 ))" scene.gif > cut.gif
: > empty.png
python3 - <<'PY'
import struct, zlib
def png(w, h, rows=None):
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    ihdr = struct.pack(">IIBBBBB", w, h, 8, 0, 0, 0, 0)
    data = zlib.compress(rows if rows is not None else b"", 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", data) + chunk(b"IEND", b"")
open("huge.png", "wb").write(png(100000, 100000))
z = zlib.compressobj(9)
row = b"\0" * 8001
bomb = b"".join(z.compress(row) for _ in range(8000)) + z.flush()
def chunk(t, d):
    return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
open("bomb.png", "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8000, 8000, 8, 0, 0, 0, 0))
                             + chunk(b"IDAT", bomb) + chunk(b"IEND", b""))
# framed.gif with its frame claiming 65535 x 65535 pixels on its small screen.
gif = bytearray(open("framed.gif", "rb").read())
at = 13 + 3 * (2 << (gif[10] & 7)) * (gif[10] >> 7)
while gif[at] == 0x21:  # extensions: their blocks up to the empty one
    at += 2
    while gif[at]:
        at += gif[at] + 1
    at += 1
gif[at + 5:at + 9] = b"\xff\xff\xff\xff"
open("hugeframe.gif", "wb").write(gif)
PY
bad=(text.png cut.png cut.gif hugeframe.gif empty.png huge.png bomb.png missing.png scene.bmp)

DATA="$TMP/data"
outlines() { ls "$DATA" 2>/dev/null | grep -c '^outline-' ; }
n=0
for f in "${good[@]}"; do
  out=$("$CHROMALO" --data-dir "$DATA" --add-picture "$f" 2>&1) || fail "$f was not kept: $out"
  n=$((n + 1))
  [ "$(echo "$out" | wc -l)" = 1 ] || fail "$f: more than one line: $out"
  case "$out" in *"is your picture $n, with "*" parts to colour") ;; *) fail "$f: $out" ;; esac
  [ "$(outlines)" = "$n" ] || fail "$f: $(outlines) outlines kept, not $n"
  kept[$n]=$f
done
# The few-colour scene interlaced, or as the first frame of an animation, gives the
# very outline of its PNG.
outline_of() { for i in "${!kept[@]}"; do [ "${kept[$i]}" = "$1" ] && printf '%s/outline-%04d.png' "$DATA" "$i"; done; }
for f in interlaced.gif anim.gif anim.webp; do
  cmp -s "$(outline_of flat.png)" "$(outline_of "$f")" || fail "$f gave another outline than flat.png"
done
cmp -s "$(outline_of whitened.png)" "$(outline_of clear.gif)" || fail "clear.gif's transparency was not paper"
cmp -s "$(outline_of framed.png)" "$(outline_of framed.gif)" || fail "framed.gif's frame was not placed on paper"

# Photos stored turned or mirrored, with the EXIF orientation that says so (1 to 8),
# are taken upright: each gives the outline of the same JPEG turned by ImageMagick.
tag_jpeg() { # in.jpg orientation out.jpg: an EXIF block with the orientation put after the start marker
  python3 - "$@" <<'PY'
import struct, sys
src, tag, dst = sys.argv[1], int(sys.argv[2]), sys.argv[3]
j = open(src, "rb").read()
tiff = b"MM\0*" + struct.pack(">IH", 8, 1) + struct.pack(">HHIHH", 0x0112, 3, 1, tag, 0) + struct.pack(">I", 0)
app1 = b"Exif\0\0" + tiff
open(dst, "wb").write(j[:2] + b"\xff\xe1" + struct.pack(">H", len(app1) + 2) + app1 + j[2:])
PY
}
stored=("" "" -flop "-rotate 180" -flip -transpose "-rotate -90" -transverse "-rotate 90")
for t in 1 2 3 4 5 6 7 8; do
  # shellcheck disable=SC2086
  convert scene.png ${stored[$t]} "stored$t.jpg"
  tag_jpeg "stored$t.jpg" "$t" "tagged$t.jpg"
  convert "tagged$t.jpg" -auto-orient "upright$t.png"
  "$CHROMALO" --data-dir "$DATA/turned" --add-picture "tagged$t.jpg" "upright$t.png" >/dev/null || fail "tagged$t.jpg"
  cmp -s "$(printf '%s/turned/outline-%04d.png' "$DATA" $((2 * t - 1)))" \
         "$(printf '%s/turned/outline-%04d.png' "$DATA" $((2 * t)))" || fail "tagged$t.jpg was not turned upright"
done
for f in "${bad[@]}"; do
  out=$("$CHROMALO" --data-dir "$DATA" --add-picture "$f" 2>&1) && fail "$f was taken: $out"
  [ "$(echo "$out" | wc -l)" = 1 ] || fail "$f: more than one line: $out"
  case "$out" in *"was not kept: "*) ;; *) fail "$f: $out" ;; esac
  [ "$f" != cut.gif ] || case "$out" in *"cut short"*) ;; *) fail "$f: $out" ;; esac
  [ "$(outlines)" = "$n" ] || fail "$f kept something"
done
# Absurd sizes are refused before they are decoded: fast, and in little memory.
if [ -x /usr/bin/time ]; then
  /usr/bin/time -o rss.txt -f '%M' "$CHROMALO" --data-dir "$DATA" --add-picture bomb.png >/dev/null 2>&1
  [ "$(tail -1 rss.txt)" -lt 100000 ] || fail "refusing the bomb took $(tail -1 rss.txt) KB"
fi

# Several at once; then one removed, with its colouring, and the others stay.
"$CHROMALO" --data-dir "$DATA" --add-picture scene.png scene.jpg >/dev/null || fail "two files at once"
[ "$(outlines)" = $((n + 2)) ] || fail "two files at once kept $(( $(outlines) - n ))"
: > "$DATA/own-0002.png"
out=$("$CHROMALO" --data-dir "$DATA" --remove-picture 2) || fail "remove: $out"
[ ! -e "$DATA/outline-0002.png" ] && [ ! -e "$DATA/own-0002.png" ] || fail "picture 2 is still there"
[ "$(outlines)" = $((n + 1)) ] || fail "removing one left $(outlines)"
"$CHROMALO" --data-dir "$DATA" --remove-picture 2 >/dev/null 2>&1 && fail "a picture removed twice"
"$CHROMALO" --no-save --add-picture scene.png >/dev/null 2>&1 && fail "--no-save kept a picture"

# Files put in the own-pictures folder are taken at start and renamed, never lost.
mkdir -p "$DATA/own-pictures"
cp scene.png "$DATA/own-pictures/a.png"
cp text.png "$DATA/own-pictures/b.png"
printf 'wait 1\n' > script.txt
"$CHROMALO" --headless --data-dir "$DATA" --script script.txt --add-picture scene.jpg 2>/dev/null ||
  fail "a headless run with --add-picture"
[ "$(outlines)" = $((n + 2)) ] || fail "the headless run's picture was not kept"
echo "PASS"
