"""Operation lists of pictures and thumbnails, and the C++ files they are written to,
shared by the picture generators.

`Ops` builds a list of PictureOps in order and tracks the pen and the pixels each
operation sets (with the surface's own rasterisers), so that lines can be made to end
exactly on the outlines they meet: a fill leaks through a one-pixel gap. `write_file`
writes a picture and its thumbnail as pictures/set2/picture_NN.cpp, whole or not at
all, into the source tree or into another folder given to the generator.
"""

import math
import os
import tempfile

from raster import circle_pixels, f32, line_pixels  # noqa: F401

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def radii(radius, aspect=None):
    """The horizontal and vertical radius of a circle call."""
    if aspect is None:
        return radius, radius * 187 / 256
    if aspect > 1:
        return radius / aspect, radius
    return radius, radius * aspect


def angle_of(centre, radius, q, aspect=None):
    """The arc angle at which the ellipse passes nearest to the point q."""
    rx, ry = radii(radius, aspect)
    return math.atan2(-(q[1] - centre[1]) / ry, (q[0] - centre[0]) / rx) % (2 * math.pi)


def crossings(c1, r1, c2, r2, a1=None, a2=None):
    """Where two ellipses cross, as points."""
    rx1, ry1 = radii(r1, a1)
    rx2, ry2 = radii(r2, a2)

    def inside(t):
        x = c1[0] + rx1 * math.cos(t)
        y = c1[1] - ry1 * math.sin(t)
        return ((x - c2[0]) / rx2) ** 2 + ((y - c2[1]) / ry2) ** 2 - 1

    out = []
    steps = 720
    for k in range(steps):
        t0, t1 = 2 * math.pi * k / steps, 2 * math.pi * (k + 1) / steps
        if (inside(t0) < 0) != (inside(t1) < 0):
            t = (t0 + t1) / 2
            out.append((c1[0] + rx1 * math.cos(t), c1[1] - ry1 * math.sin(t)))
    return out


# --------------------------------------------------------------------------------
# Operation lists.


def fmt_num(v):
    """The shortest decimal that gives the same single-precision value."""
    if float(v).is_integer():
        return str(int(v))
    target = f32(v)
    for digits in range(1, 10):
        text = "%.*g" % (digits, v)
        if f32(float(text)) == target:
            return text + "f"
    raise ValueError(v)


class Ops:
    """A picture or thumbnail under construction; tracks the pen like the program."""

    def __init__(self):
        self.ops = []  # (cpp text, comment, pixels, kind)
        self.pen = (0, 0)
        self.pending_comment = None

    def note(self, comment):
        self.pending_comment = comment

    def _pos(self, p, rel):
        if rel:
            return (self.pen[0] + p[0], self.pen[1] + p[1]), "By(%d, %d)" % p
        return p, "At(%d, %d)" % p

    def _add(self, text, pixels, kind):
        self.ops.append((text, self.pending_comment, pixels, kind))
        self.pending_comment = None

    def point(self, p, colour=7, rel=False):
        pos, arg = self._pos(p, rel)
        self.pen = pos
        text = "Point(%s)" % arg if colour is None else "Point(%s, %d)" % (arg, colour)
        self._add(text, [pos], "point")

    def draw(self, commands, pixels=()):
        self._add('Draw("%s")' % commands, list(pixels), "draw")

    def line(self, a, b, colour=7, rel=False):
        a, arg = self._pos(a, rel)
        self.pen = b
        self._add("Line(%s, At(%d, %d), %d)" % (arg, b[0], b[1], colour),
                  line_pixels(a[0], a[1], b[0], b[1]), "line")

    def poly(self, pts, closed=False, colour=7):
        pts = list(pts)
        if closed:
            pts.append(pts[0])
        for a, b in zip(pts, pts[1:]):
            self.line(a, b, colour)

    def circle(self, c, r, colour=7, start=None, end=None, aspect=None, rel=False):
        c, arg = self._pos(c, rel)
        self.pen = c
        if start is None and end is None:
            extra = "" if aspect is None else ", Aspect(%s)" % fmt_num(aspect)
            kind = "circle"
        else:
            kind = "arc"
            if start is not None and end is not None:
                args = [fmt_num(start), fmt_num(end)]
                name = "Arc"
            elif start is not None:
                args, name = [fmt_num(start)], "ArcFrom"
            else:
                args, name = [fmt_num(end)], "ArcTo"
            if aspect is not None:
                args.append(fmt_num(aspect))
            extra = ", %s(%s)" % (name, ", ".join(args))
        col = "kOmitted" if colour is None else str(colour)
        self._add("Circle(%s, %s, %s%s)" % (arg, fmt_num(r), col, extra),
                  circle_pixels(c[0], c[1], r, start, end, aspect), kind)

    def arc(self, c, r, start=None, end=None, aspect=None, colour=7, rel=False):
        assert start is not None or end is not None
        self.circle(c, r, colour, start, end, aspect, rel)

    def pixels(self):
        out = set()
        for _, _, px, _ in self.ops:
            out.update(px)
        return out

    def across(self, y, x, colour=7):
        """A level line from the outline left of (x, y) to the one right of it."""
        drawn = self.pixels() | FRAME
        left = max(q for q, r in drawn if r == y and q < x)
        right = min(q for q, r in drawn if r == y and q > x)
        self.line((left, y), (right, y), colour)

    def down(self, x, y, colour=7):
        """An upright line from the outline above (x, y) to the one below it."""
        drawn = self.pixels() | FRAME
        top = max(r for q, r in drawn if q == x and r < y)
        bottom = min(r for q, r in drawn if q == x and r > y)
        self.line((x, top), (x, bottom), colour)

    def link(self, a, b, snap_a=False, snap_b=True, colour=7):
        """A line from near a to near b whose snapped ends touch the outlines drawn
        so far, chosen so that it closes no one- or two-pixel pockets."""
        drawn = self.pixels() | FRAME

        def touching(q):
            x, y = q
            return q in drawn or any(n in drawn for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)))

        def options(q, snap):
            if not snap:
                return [q]
            near = [(q[0] + dx, q[1] + dy) for dx in range(-2, 3) for dy in range(-2, 3)]
            near = [c for c in near if touching(c)]
            assert near, "nothing to meet near %s" % (q,)
            return sorted(near, key=lambda c: (c[0] - q[0]) ** 2 + (c[1] - q[1]) ** 2)

        best = None
        for i, qa in enumerate(options(a, snap_a)):
            for j, qb in enumerate(options(b, snap_b)):
                px = set(line_pixels(qa[0], qa[1], qb[0], qb[1]))
                score = (sum(pockets(drawn, px, q) for q, snap in ((qa, snap_a), (qb, snap_b)) if snap),
                         (qa[0] - a[0]) ** 2 + (qa[1] - a[1]) ** 2 + (qb[0] - b[0]) ** 2 + (qb[1] - b[1]) ** 2)
                if best is None or score < best[0]:
                    best = (score, qa, qb)
        self.line(best[1], best[2], colour)
        return best[2]

    def counts(self):
        c = {}
        for _, _, _, kind in self.ops:
            c[kind] = c.get(kind, 0) + 1
        return c

    def cpp(self, indent="    "):
        lines = []
        for text, comment, _, _ in self.ops:
            if comment:
                lines.append("%s// %s" % (indent, comment))
            lines.append("%s%s," % (indent, text))
        return "\n".join(lines)


# Helpers for meeting outlines exactly.


def frame_pixels():
    """The canvas frame's inner lines, which close the regions cut off at the edge."""
    out = set()
    for x in range(13, 500):
        out.update({(x, 28), (x, 298)})
    for y in range(28, 299):
        out.update({(13, y), (14, y), (498, y), (499, y)})
    return out


FRAME = frame_pixels()


def pockets(drawn, line, centre, size=6):
    """How many closed pockets the line adds in a small window around centre."""
    cx, cy = centre
    window = {(x, y) for x in range(cx - size, cx + size + 1) for y in range(cy - size, cy + size + 1)}

    def count(border):
        seen, n = set(), 0
        for start in window:
            if start in border or start in seen:
                continue
            stack, edge = [start], False
            seen.add(start)
            while stack:
                x, y = stack.pop()
                if abs(x - cx) == size or abs(y - cy) == size:
                    edge = True
                for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if q in window and q not in border and q not in seen:
                        seen.add(q)
                        stack.append(q)
            n += not edge
        return n

    return count(drawn | line) - count(drawn)


HEADER = """\
// Picture {n} of set 2, {title}, and its thumbnail.
// Generated by {script}; edit the drawing
// there and run it again.
#include "pictures/picture_op.h"

namespace chromalo::set2 {{

namespace {{

constexpr PictureOp kPicture[] = {{
{picture}
}};

constexpr PictureOp kThumbnail[] = {{
{thumbnail}
}};

}}  // namespace

std::span<const PictureOp> Picture{nn}() {{ return kPicture; }}
std::span<const PictureOp> Thumbnail{nn}() {{ return kThumbnail; }}

}}  // namespace chromalo::set2
"""



def out_folder(argv):
    """The folder given by --out DIR (removed from argv), or the source tree's."""
    if "--out" in argv:
        i = argv.index("--out")
        folder = argv[i + 1]
        del argv[i:i + 2]
        return folder
    return os.path.join(ROOT, "pictures", "set2")


def write_file(folder, n, title, script, picture, thumbnail):
    """Writes picture_NN.cpp into folder: to a temporary file first, then renamed."""
    text = HEADER.format(n=n, nn="%02d" % n, title=title, script=script,
                         picture=picture.cpp(), thumbnail=thumbnail.cpp())
    path = os.path.join(folder, "picture_%02d.cpp" % n)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".picture_%02d." % n)
    try:
        with os.fdopen(fd, "w") as f:
            f.write(text)
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise
    return path
