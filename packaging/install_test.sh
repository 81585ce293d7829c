#!/usr/bin/env bash
# Installs a build into a temporary prefix with `cmake --install` and checks what
# lands there: the program (which runs), the desktop entry, the icon at every size,
# the manual page, the AppStream file and the copyright file with the font's origin.
# Usage: install_test.sh BUILD_DIR
set -u
BUILD=${1:?usage: install_test.sh BUILD_DIR}
PREFIX=$(mktemp -d "${TMPDIR:-/tmp}/chromalo-install.XXXXXX")
trap 'rm -rf "$PREFIX"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$BUILD" --prefix "$PREFIX" >"$PREFIX.log" 2>&1 || { cat "$PREFIX.log"; rm -f "$PREFIX.log"; echo "FAIL: cmake --install"; exit 1; }
rm -f "$PREFIX.log"

# The program runs from its installed place.
BIN="$PREFIX/bin/chromalo"
[ -x "$BIN" ] || fail "no executable $BIN"
[ "$("$BIN" --version 2>&1)" = "chromalo 1.0" ] || fail "installed chromalo --version says '$("$BIN" --version 2>&1)'"

# The desktop entry starts it by name and shows the icon.
ENTRY="$PREFIX/share/applications/chromalo.desktop"
if [ -f "$ENTRY" ]; then
  for line in "[Desktop Entry]" "Type=Application" "Name=Chromalo" "Exec=chromalo" "Icon=chromalo"; do
    grep -qxF "$line" "$ENTRY" || fail "desktop entry lacks '$line'"
  done
  grep -qE '^Comment=.+' "$ENTRY" || fail "desktop entry has no comment"
  categories=$(sed -n 's/^Categories=//p' "$ENTRY")
  for c in Education Art; do
    [[ ";$categories" == *";$c;"* ]] || fail "desktop entry categories '$categories' lack $c"
  done
else
  fail "no desktop entry $ENTRY"
fi

# The icon at every size: an RGBA PNG of that size showing the figure (partly
# transparent around it, several colours in it).
python3 - "$PREFIX/share/icons/hicolor" <<'PY' || failures=$((failures + 1))
import struct, sys, zlib
root = sys.argv[1]
bad = []
for size in (16, 32, 48, 64, 128, 256):
    path = f"{root}/{size}x{size}/apps/chromalo.png"
    try:
        data = open(path, "rb").read()
    except OSError:
        bad.append(f"no icon {path}")
        continue
    w, h, depth, ctype = struct.unpack(">IIBB", data[16:26])
    if data[:8] != b"\x89PNG\r\n\x1a\n" or (w, h, depth, ctype) != (size, size, 8, 6):
        bad.append(f"{path}: {w}x{h} depth {depth} type {ctype}, not a {size}x{size} RGBA PNG")
        continue
    pos, idat = 8, b""
    while pos < len(data):
        n, = struct.unpack(">I", data[pos:pos + 4])
        if data[pos + 4:pos + 8] == b"IDAT":
            idat += data[pos + 8:pos + 8 + n]
        pos += 12 + n
    raw, stride, prev, pixels = zlib.decompress(idat), size * 4, bytearray(size * 4), []
    for y in range(size):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            p = a + b - c
            pred = [0, a, b, (a + b) // 2,
                    a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c][f]
            line[i] = (line[i] + pred) & 255
        pixels += [tuple(line[i:i + 4]) for i in range(0, stride, 4)]
        prev = line
    shown = [p[:3] for p in pixels if p[3] >= 128]
    clear = sum(1 for p in pixels if p[3] == 0)
    if not (len(shown) > 0.15 * len(pixels) and clear > 0.1 * len(pixels)):
        bad.append(f"{path}: {len(shown)} visible and {clear} clear pixels of {len(pixels)}")
    if len(set(shown)) < 4:
        bad.append(f"{path}: only {len(set(shown))} colours")
for b in bad:
    print("FAIL:", b)
sys.exit(1 if bad else 0)
PY

# The manual page, compressed, in section 6.
MAN="$PREFIX/share/man/man6/chromalo.6.gz"
if [ -f "$MAN" ]; then
  zcat "$MAN" | grep -q '^\.TH CHROMALO 6' || fail "$MAN is not the chromalo(6) page"
  if command -v man >/dev/null 2>&1; then
    man -l "$MAN" 2>/dev/null | grep -q -- '--headless' || fail "man cannot render $MAN"
  fi
else
  fail "no manual page $MAN"
fi

[ -s "$PREFIX/share/doc/chromalo/copyright" ] || fail "no copyright file"
[ -s "$PREFIX/share/doc/chromalo/FONT-ORIGIN.md" ] || fail "no FONT-ORIGIN.md beside the copyright file"
grep -q '^License: Expat' "$PREFIX/share/doc/chromalo/copyright" || fail "the copyright file names no licence"
grep -q '<project_license>MIT</project_license>' "$PREFIX/share/metainfo/org.example.chromalo.metainfo.xml" 2>/dev/null ||
  fail "no AppStream file with the licence in share/metainfo"
zcat "$PREFIX/share/doc/chromalo/changelog.gz" 2>/dev/null | head -1 | grep -q '^chromalo (1.0)' || fail "no changelog"

if [ "$failures" -eq 0 ]; then
  echo "PASS: installed files complete"
  exit 0
fi
exit 1
