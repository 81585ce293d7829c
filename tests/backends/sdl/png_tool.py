#!/usr/bin/env python3
"""Reads 8-bit RGB, RGBA or grey and 1- to 8-bit indexed PNG files without third-party
modules, checking every chunk's CRC, and answers questions about them for the
desktop scripts:

  png_tool.py FILE size              -> "W H"
  png_tool.py FILE colours           -> number of distinct colours
  png_tool.py FILE pixel X Y [...]   -> "RRGGBB" for each point, one line each
  png_tool.py SHOT same-as REF PX PY [Y1 Y2]
                                     -> exit 0 when the 1280 x 960 window screenshot
                                        shows the 640 x 350 picture REF at a grid of
                                        points, those near the pointer at surface
                                        pixel (PX, PY) and those of surface rows
                                        Y1..Y2 (when given) left out; else 1
  png_tool.py SHOT shows REF PX PY [Y1 Y2]
                                     -> the same at every surface pixel (for a
                                        capture of the window's own pixels)
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, palette = 8, b"", None
    width = height = depth = ctype = interlace = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length or data[pos + 8 + length:pos + 12 + length] != \
                struct.pack(">I", zlib.crc32(kind + body)):
            raise ValueError("chunk %r is cut short or its CRC is wrong" % kind)
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if interlace != 0 or not (depth == 8 or (ctype == 3 and depth in (1, 2, 4))):
        raise ValueError("only non-interlaced 8-bit or indexed PNG files are read")
    if ctype == 3 and palette is None:
        raise ValueError("an indexed PNG file without a palette")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[ctype]
    raw = zlib.decompress(idat)
    # Filters work on whole bytes: a row of `stride` bytes, `step` bytes a pixel.
    stride = (width * channels * depth + 7) // 8
    step = max(1, channels * depth // 8)
    if len(raw) != height * (stride + 1):
        raise ValueError("the image data is not %d rows" % height)
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        filt, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if filt > 4:
            raise ValueError("row %d has the unknown filter %d" % (y, filt))
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = prev[i]
            c = prev[i - step] if i >= step else 0
            if filt == 1:
                line[i] = (line[i] + a) & 255
            elif filt == 2:
                line[i] = (line[i] + b) & 255
            elif filt == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line

    def pixel(x, y):
        line = rows[y]
        if ctype == 3:
            per_byte = 8 // depth
            shift = 8 - depth * (x % per_byte + 1)
            return palette[(line[x // per_byte] >> shift) & ((1 << depth) - 1)]
        v = line[x * channels:(x + 1) * channels]
        if ctype in (0, 4):
            return (v[0], v[0], v[0])
        return tuple(v[:3])

    return width, height, pixel


def main(argv):
    width, height, pixel = read_png(argv[1])
    what = argv[2]
    if what == "size":
        print(width, height)
    elif what == "colours":
        print(len({pixel(x, y) for y in range(height) for x in range(width)}))
    elif what == "pixel":
        coords = list(map(int, argv[3:]))
        for x, y in zip(coords[::2], coords[1::2]):
            print("%02X%02X%02X" % pixel(x, y))
    elif what in ("same-as", "shows"):
        if (width, height) != (1280, 960):
            raise SystemExit("%s is %d x %d, not 1280 x 960" % (argv[1], width, height))
        _, _, want = read_png(argv[3])
        px, py = int(argv[4]), int(argv[5])
        skip = (int(argv[6]), int(argv[7])) if len(argv) > 7 else (-1, -1)
        # Surface pixel (x, y) is shown whole at (2x + 1, (2y + 1) * 960 // 700): that
        # output row lies inside the source row, so it mixes nothing.
        first, step_x, step_y = (3, 11, 7) if what == "same-as" else (0, 1, 1)
        for y in range(first, 350, step_y):
            if skip[0] <= y <= skip[1]:
                continue
            for x in range(first, 640, step_x):
                # The 16 x 16 pointer image, wherever its hot spot lies in it.
                if abs(x - px) <= 15 and abs(y - py) <= 15:
                    continue
                if pixel(2 * x + 1, (2 * y + 1) * 960 // 700) != want(x, y):
                    raise SystemExit(1)
    else:
        raise SystemExit("unknown question " + what)


if __name__ == "__main__":
    main(sys.argv)
