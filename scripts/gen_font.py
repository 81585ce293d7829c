#!/usr/bin/env python3
"""Generates surface/font_cp437.cpp, the 8 x 8 code page 437 font of the text grid.

The glyphs are taken from two 8 x 8 console fonts of Debian's console-setup-linux
package (PSF files, gzip-compressed, with a Unicode table):

  FullGreek-VGA8.psf.gz  main source; it has true double-line box-drawing glyphs
  Uni2-VGA8.psf.gz       the accented letters the first one lacks

Each code 0..255 is mapped to its Unicode character and looked up in the fonts'
Unicode tables. The table of the main font lists wrong slots for part of the
Greek letters, the mathematical signs and the box-drawing pieces that mix single
and double lines; those codes take the slot that holds the right bitmap, named in
SLOT_FIXES. Seven glyphs that no 8 x 8 font of the package has in this shape are
drawn here by hand in the same style (two-pixel vertical strokes; box pieces on
the same stroke positions as their neighbours).

Only this script needs the font package; the generated C++ file is plain data.

Usage: gen_font.py [--fonts DIR] [--out FILE] [--preview FILE.ppm]
"""

import argparse
import gzip
import os
import struct
import sys
import unicodedata

PACKAGE = "console-setup-linux"
MAIN_FONT = "FullGreek-VGA8.psf.gz"
EXTRA_FONT = "Uni2-VGA8.psf.gz"
LICENCE_NOTE = "All console fonts are public domain by nature."

# Code page 437: the graphic characters of codes 1..31 and 127; the rest follows
# the standard code page (Python's cp437 codec). Codes 0, 32 and 255 are blank.
LOW_GRAPHICS = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
BLANK_CODES = (0x00, 0x20, 0xFF)


def cp437_char(code):
    if 1 <= code <= 31:
        return LOW_GRAPHICS[code - 1]
    if code == 0x7F:
        return "⌂"
    return bytes([code]).decode("cp437")


# Characters whose glyph the fonts hold under another character of the same shape.
ALIASES = {
    "►": "▶",
    "◄": "◀",
}

# Codes whose Unicode-table entry in the main font points at a wrong bitmap, with
# the slot of that font that holds the right one and the character that slot is
# listed under; the script checks that listing, so a different build of the font
# stops the run instead of slipping a wrong bitmap in. Two groups:
# - Greek letters and mathematical signs: the listed slots hold other glyphs.
# - Box-drawing pieces that mix single and double lines: the listed slots hold
#   variants with one-pixel strokes in columns 3 and 5, which do not join the
#   two-pixel strokes of the pure single (columns 3-4) and double (2-3 and 5-6)
#   pieces; the matching two-pixel pieces sit in other slots.
SLOT_FIXES = {
    0xB5: (304, "ϴ"),
    0xB6: (274, "Ά"),
    0xB8: (275, "Έ"),
    0xBE: (279, "Ύ"),
    0xC6: (8, "Ζ"),
    0xC7: (9, "Η"),
    0xCF: (16, "Ο"),
    0xD0: (17, "Π"),
    0xD1: (18, "Ρ"),
    0xD3: (228, "Σ"),
    0xD4: (19, "Τ"),
    0xD5: (22, "Υ"),
    0xD6: (232, "Φ"),
    0xD7: (23, "Χ"),
    0xD8: (26, "Ψ"),
    0xE0: (282, "ΰ"),
    0xE2: (283, "β"),
    0xE3: (284, "γ"),
    0xE4: (235, "δ"),
    0xE5: (238, "ε"),
    0xE7: (286, "η"),
    0xE8: (287, "θ"),
    0xE9: (288, "ι"),
    0xEA: (289, "κ"),
    0xEB: (290, "λ"),
    0xEE: (291, "ξ"),
    0xEF: (292, "ο"),
    0xF0: (227, "π"),
}

# Glyphs drawn by hand: rows top to bottom, '#' = pixel set.
DRAWN = {
    0x9E: [  # peseta sign: P followed by a small t
        "####....",
        "##.##...",
        "##.##.#.",
        "####.###",
        "##....#.",
        "##....#.",
        "##.....#",
        "........",
    ],
    0xA9: [  # reversed not sign, the mirror image of code 0xAA
        "........",
        "........",
        "........",
        "#######.",
        "##......",
        "##......",
        "........",
        "........",
    ],
    0xB7: [  # down double and left single, in the two-pixel geometry
        "........",
        "........",
        "........",
        "........",
        "#######.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    0xBD: [  # up double and left single
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "#######.",
        "........",
        "........",
        "........",
    ],
    0xD2: [  # down double and horizontal single
        "........",
        "........",
        "........",
        "........",
        "########",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    0xEC: [  # infinity
        "........",
        "........",
        ".##.##..",
        "#..#..#.",
        "#..#..#.",
        ".##.##..",
        "........",
        "........",
    ],
    0xED: [  # small phi, a circle crossed by a slanted stroke
        "......##",
        ".....##.",
        ".######.",
        "##.##.##",
        "##.##.##",
        ".######.",
        ".##.....",
        "##......",
    ],
}


class PsfFont:
    """An 8 x 8 PSF1 or PSF2 font with its Unicode table."""

    def __init__(self, path):
        self.name = os.path.basename(path)
        with gzip.open(path, "rb") if path.endswith(".gz") else open(path, "rb") as f:
            data = f.read()
        self.by_char = {}   # character -> first glyph slot listing it
        self.chars = {}     # glyph slot -> characters listed for it
        if data[:2] == b"\x36\x04":
            self._load_psf1(data)
        elif data[:4] == b"\x72\xb5\x4a\x86":
            self._load_psf2(data)
        else:
            sys.exit(f"{path}: not a PSF font")
        if (self.width, self.height) != (8, 8):
            sys.exit(f"{path}: glyphs are {self.width} x {self.height}, need 8 x 8")

    def _add(self, slot, char):
        self.by_char.setdefault(char, slot)
        self.chars.setdefault(slot, []).append(char)

    def _load_psf1(self, data):
        mode, height = data[2], data[3]
        count = 512 if mode & 0x01 else 256
        self.width, self.height = 8, height
        self.glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
        if not mode & 0x06:
            sys.exit(f"{self.name}: no Unicode table")
        pos = 4 + count * height
        for slot in range(count):
            in_sequence = False
            while True:
                (value,) = struct.unpack_from("<H", data, pos)
                pos += 2
                if value == 0xFFFF:
                    break
                if value == 0xFFFE:  # combining sequences follow; skip them
                    in_sequence = True
                elif not in_sequence:
                    self._add(slot, chr(value))

    def _load_psf2(self, data):
        (_, _, header_size, flags, count, char_size, height,
         width) = struct.unpack_from("<IIIIIIII", data, 0)
        self.width, self.height = width, height
        row_bytes = (width + 7) // 8
        if row_bytes != 1:
            sys.exit(f"{self.name}: unsupported width {width}")
        self.glyphs = [data[header_size + i * char_size:header_size + i * char_size + height]
                       for i in range(count)]
        if not flags & 0x01:
            sys.exit(f"{self.name}: no Unicode table")
        table = data[header_size + count * char_size:]
        pos = 0
        for slot in range(count):
            end = table.index(b"\xff", pos)
            entry = table[pos:end]
            pos = end + 1
            single = entry.split(b"\xfe")[0]  # sequences after 0xFE are skipped
            for char in single.decode("utf-8"):
                self._add(slot, char)


def parse_drawn(rows):
    assert len(rows) == 8 and all(len(r) == 8 and set(r) <= {"#", "."} for r in rows)
    return bytes(int(r.replace("#", "1").replace(".", "0"), 2) for r in rows)


def build(fonts_dir):
    main = PsfFont(os.path.join(fonts_dir, MAIN_FONT))
    extra = PsfFont(os.path.join(fonts_dir, EXTRA_FONT))
    table = []
    for code in range(256):
        char = cp437_char(code)
        if code in BLANK_CODES:
            table.append((bytes(8), char, "blank"))
        elif code in DRAWN:
            table.append((parse_drawn(DRAWN[code]), char, "drawn"))
        elif code in SLOT_FIXES:
            slot, listed = SLOT_FIXES[code]
            if listed not in main.chars.get(slot, []):
                sys.exit(f"{MAIN_FONT}: slot {slot} is not listed as {listed!r}; "
                         "the font differs from the one this table was made for")
            table.append((main.glyphs[slot], char, f"{MAIN_FONT} slot {slot}"))
        else:
            wanted = ALIASES.get(char, char)
            for font in (main, extra):
                if wanted in font.by_char:
                    table.append((font.glyphs[font.by_char[wanted]], char, font.name))
                    break
            else:
                sys.exit(f"U+{ord(char):04X} for code 0x{code:02X} is in neither font")
    if table[0xDB][0] != b"\xff" * 8:
        sys.exit("code 219 is not the full block")
    return table


def describe(char, code):
    if code in BLANK_CODES:
        return "blank"
    name = unicodedata.name(char, "?").lower().replace("box drawings ", "box ")
    return f"U+{ord(char):04X} {name}"


def write_cpp(table, path):
    lines = [
        "// Generated by scripts/gen_font.py; do not edit by hand.",
        "//",
        f"// 8 x 8 code page 437 font taken from the console fonts {MAIN_FONT} and",
        f"// {EXTRA_FONT} of Debian's {PACKAGE} package, whose copyright notes say:",
        f"// \"{LICENCE_NOTE}\"",
        "// Glyphs marked \"drawn\" were drawn by hand for this table; see FONT-ORIGIN.md.",
        "//",
        "// Row r of glyph c is kFont[c][r]; bit 7 is the leftmost pixel.",
        "",
        '#include "surface/font.h"',
        "",
        "namespace chromalo {",
        "",
        "const std::array<Glyph, 256> kFont = {{",
    ]
    for code, (bits, char, source) in enumerate(table):
        row = ", ".join(f"0x{b:02X}" for b in bits)
        note = describe(char, code)
        if source == "drawn":
            note += " (drawn)"
        elif source == EXTRA_FONT:
            note += f" ({EXTRA_FONT.split('.')[0]})"
        elif source.startswith(MAIN_FONT + " slot"):
            note += f" (slot {source.split()[-1]})"
        lines.append(f"    {{{{{row}}}}},  // 0x{code:02X} {note}")
    lines += ["}};", "", "}  // namespace chromalo", ""]
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(lines))


def write_preview(table, path, scale=4, gap=2):
    """Writes the 16 x 16 glyph chart as a binary PPM for inspection."""
    cell = (8 + gap) * scale
    size = 16 * cell
    pixels = bytearray(b"\x50\x50\x50" * size * size)
    for code, (bits, _, _) in enumerate(table):
        x0, y0 = (code % 16) * cell, (code // 16) * cell
        for r in range(8):
            for c in range(8):
                value = b"\xff\xff\xff" if bits[r] >> (7 - c) & 1 else b"\x00\x00\x00"
                for dy in range(scale):
                    start = ((y0 + r * scale + dy) * size + x0 + c * scale) * 3
                    pixels[start:start + 3 * scale] = value * scale
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (size, size) + pixels)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--fonts", default="/usr/share/consolefonts")
    parser.add_argument("--out", default=os.path.join(root, "surface", "font_cp437.cpp"))
    parser.add_argument("--preview", help="also write the glyph chart to this PPM file")
    args = parser.parse_args()
    table = build(args.fonts)
    write_cpp(table, args.out)
    if args.preview:
        write_preview(table, args.preview)


if __name__ == "__main__":
    main()
