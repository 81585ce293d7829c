"""The pixels the drawing surface sets for lines, circles, ellipses and arcs, for the
picture generators, which end chains of lines exactly on the outlines they meet."""
import math
import struct


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def round_half_even(v):
    return int(round(v))  # Python rounds halves to even


def line_pixels(x1, y1, x2, y2):
    """The pixels of a line from its first to its second end, both included
    (quarter-pixel rule)."""
    flip = x2 < x1
    if flip:
        x1, y1, x2, y2 = x2, y2, x1, y1
    dx = x2 - x1
    ady = abs(y2 - y1)
    sy = 1 if y2 >= y1 else -1
    out = []
    x, y = x1, y1
    if dx == 0:
        out = [(x1, y1 + sy * k) for k in range(ady + 1)]
    elif ady < dx:
        d = 4 * ady - dx
        for _ in range(dx + 1):
            out.append((x, y))
            if d < 0:
                d += 4 * ady
            else:
                d += 4 * (ady - dx)
                y += sy
            x += 1
    else:
        d = 4 * dx - ady
        for _ in range(ady + 1):
            out.append((x, y))
            if d < 0:
                d += 4 * dx
            else:
                d += 4 * (dx - ady)
                x += 1
            y += sy
    return out[::-1] if flip else out


def angle_position(theta, r, eighth):
    theta = f32(theta)
    n = int(f32(theta * f32(4.0 / math.pi)))
    k = (n + 1) // 2
    base = 2 * k * eighth
    value = abs(f32(math.sin(theta)) if k % 2 == 0 else f32(math.cos(theta)))
    offset = f32(r * value)
    return round_half_even(f32(base + offset) if n % 2 == 0 else f32(base - offset))


def circle_pixels(cx, cy, radius, start=None, end=None, aspect=None):
    """The pixels of a circle, ellipse or arc (with radius lines for negative angles)."""
    r = round_half_even(f32(radius))
    L = round_half_even(f32(r * f32(0.70710677)))
    f, horizontal = 187, False
    if aspect is not None:
        a = f32(aspect)
        if a > 1:
            f, horizontal = round_half_even(f32(256.0 / a)), True
        else:
            f = round_half_even(f32(a * 256.0))

    def scale(v):
        return (v * f + 128) // 256

    arc = start is not None or end is not None
    s, e = 0, 65535
    lines = {"s": [False, False], "e": [False, False]}  # asked, drawn
    inverted = False
    if arc:
        if start is not None:
            lines["s"][0] = start < 0
            s = angle_position(abs(start), r, L)
        if end is not None:
            lines["e"][0] = end < 0
            e = angle_position(abs(end), r, L)
        if e < s:
            s, e = e, s
            inverted = True
            if lines["s"][0] != lines["e"][0]:
                lines["s"][0], lines["e"][0] = lines["e"][0], lines["s"][0]
        if s == e and (lines["s"][0] or lines["e"][0]):
            lines["s"][0] = lines["e"][0] = True
    out = []

    def at_end(which, px, py):
        asked, drawn = lines[which]
        if not asked:
            out.append((px, py))
        elif not drawn:
            out.extend(line_pixels(cx, cy, px, py))
            lines[which][1] = True

    def emit(px, py, p):
        if not arc:
            out.append((px, py))
        elif p == s:
            at_end("s", px, py)
        elif p < s:
            if inverted:
                out.append((px, py))
        elif p == e:
            at_end("e", px, py)
        elif p < e:
            if not inverted:
                out.append((px, py))
        elif inverted:
            out.append((px, py))

    x, y, d = 0, r, 1 - r
    while True:
        xs, ys = scale(x), scale(y)
        if not horizontal:
            pts = [(cx + y, cy - xs, x), (cx - x, cy - ys, 2 * L + x), (cx - y, cy + xs, 4 * L + x),
                   (cx + x, cy + ys, 6 * L + x), (cx + x, cy - ys, 2 * L - x),
                   (cx - y, cy - xs, 4 * L - x), (cx - x, cy + ys, 6 * L - x),
                   (cx + y, cy + xs, 8 * L - x)]
        else:
            pts = [(cx + ys, cy - x, x), (cx - xs, cy - y, 2 * L + x), (cx - ys, cy + x, 4 * L + x),
                   (cx + xs, cy + y, 6 * L + x), (cx + xs, cy - y, 2 * L - x),
                   (cx - ys, cy - x, 4 * L - x), (cx - xs, cy + y, 6 * L - x),
                   (cx + ys, cy + x, 8 * L - x)]
        for px, py, p in pts:
            emit(px, py, p)
        if x >= y:
            break
        if d >= 0:
            d += 2 - 2 * y
            y -= 1
        d += 2 * x + 3
        x += 1
    return out
