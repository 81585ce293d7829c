#!/usr/bin/env python3
"""Writes picture 1 of set 2, the animal on a rock, and its chooser thumbnail as a C++ table.

The picture is composed here from chains of short lines (the animal, the rock, the
grass), the blossom cluster group entered at thirteen points and the sun with its
rays, and written out as the constant PictureOp list in pictures/set2/picture_01.cpp,
which is the source the program builds. Run it again after changing the drawing:

    python3 scripts/pictures/generate_set2_picture_01.py [--out DIR]

A small copy of the line and circle rasterisers lets a chain end exactly on the
pixels of an outline it runs into (a fill leaks through a one-pixel gap).
"""

import math
import sys

from emit import out_folder, write_file

# --------------------------------------------------------------------------------
# Rasterisers: the same pixels as the drawing surface sets.


from raster import circle_pixels, line_pixels  # noqa: E402


# --------------------------------------------------------------------------------
# The picture: operations in order, with the pen they leave and the pixels drawn.


def fmt(v):
    text = repr(float(v))
    return text[:-2] if text.endswith(".0") else text + "f"


class Picture:
    def __init__(self):
        self.lines = []   # C++ source lines
        self.pixels = set()
        self.pen = (0, 0)
        self.counts = {}

    def cpp(self):
        return "\n".join(self.lines)

    def note(self, text):
        self.lines.append("    // " + text)

    def _count(self, kind):
        self.counts[kind] = self.counts.get(kind, 0) + 1

    def circle(self, centre, radius, start=None, end=None, aspect=None, relative=False):
        if relative:
            c = (self.pen[0] + centre[0], self.pen[1] + centre[1])
            where = "By(%d, %d)" % centre
        else:
            c = centre
            where = "At(%d, %d)" % centre
        self.pen = c
        if start is None and end is None:
            args = "" if aspect is None else ", Aspect(%s)" % fmt(aspect)
            self._count("Circle")
        elif end is None:  # a full turn from the start angle
            parts = [fmt(start)] + ([] if aspect is None else [fmt(aspect)])
            args = ", ArcFrom(%s)" % ", ".join(parts)
            self._count("Arc")
        else:
            parts = [fmt(start), fmt(end)] + ([] if aspect is None else [fmt(aspect)])
            args = ", Arc(%s)" % ", ".join(parts)
            self._count("Arc")
        size = int(radius) if radius == int(radius) else fmt(radius)
        self.lines.append("    Circle(%s, %s, 7%s)," % (where, size, args))
        self.pixels.update(circle_pixels(c[0], c[1], radius, start, end, aspect))

    def fitted_arc(self, centre, radius, middle, first, last, aspect=None):
        """An arc from about `first` to about `last` (radians, counter-clockwise through
        `middle`) whose ends are the first pixels from the middle that meet the drawing."""
        def scan(towards):
            steps = int(abs(towards - middle) / 0.001)
            for k in range(1, steps + 1):
                t = round((middle + (towards - middle) * k / steps) % (2 * math.pi), 3)
                if any(self.touches(p) for p in circle_pixels(*centre, radius, t, t, aspect)):
                    return t
            raise ValueError("arc at %s meets nothing" % (centre,))
        self.circle(centre, radius, scan(first), scan(last), aspect)

    def point(self, p):
        self.lines.append("    Point(At(%d, %d), 7)," % p)
        self.pixels.add(p)
        self.pen = p
        self._count("Point")

    def chain(self, points, snap_start=False, snap_end=False):
        """Lines from point to point; a snapped end slides along its segment to the first
        pixel that meets the drawing so far."""
        pts = list(points)
        if snap_end:
            pts[-1] = self.snap(pts[-2], pts[-1])
        if snap_start:
            pts[0] = self.snap(pts[1], pts[0])
        for a, b in zip(pts, pts[1:]):
            self.lines.append("    Line(At(%d, %d), At(%d, %d), 7)," % (a + b))
            self.pixels.update(line_pixels(*a, *b))
            self._count("Line")
        self.pen = pts[-1]
        return pts

    def twig(self, gap, direction):
        """A line through the gap point, from the outline it meets one way to the one it
        meets the other way."""
        dx, dy = direction
        ends = []
        for sign in (-1, 1):
            far = (gap[0] + sign * dx * 60, gap[1] + sign * dy * 60)
            for p in line_pixels(*gap, *far):
                if self.touches(p):
                    ends.append(p)
                    break
        return self.chain(ends)

    def touches(self, p):
        x, y = p
        if x <= 15 or x >= 497 or y <= 29 or y >= 297:
            return True
        return any(q in self.pixels for q in (p, (x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)))

    def snap(self, frm, towards):
        """The first pixel from frm in the direction of towards (and on past it) that meets
        the drawing or the canvas frame."""
        fx, fy = frm
        tx, ty = towards
        n = max(1, round(300 / max(1, math.hypot(tx - fx, ty - fy))))
        far = (fx + (tx - fx) * n, fy + (ty - fy) * n)
        for p in line_pixels(fx, fy, *far)[2:]:
            if self.touches(p):
                return p
        raise ValueError("nothing to meet from %s towards %s" % (frm, towards))


def blossom(pic, c):
    """The blossom cluster group: an oval heart and four petals partly behind it."""
    pic.circle(c, 10, aspect=0.33333334)
    pic.circle((16, -4), 12, 4.4, 3, 0.5, relative=True)
    pic.circle((-14, 10), 14, 2.4, 1, 0.33333334, relative=True)
    pic.circle((-20, -6), 11, 1, 5.3, 0.5, relative=True)
    pic.circle((14, -6), 11, 0.5, 3, 0.6666667, relative=True)


CLUSTERS = [(436, 131), (379, 142), (418, 162), (445, 182), (468, 148), (103, 103), (54, 140),
            (109, 151), (57, 168), (84, 254), (128, 267), (314, 257), (421, 277)]

SUN = (454, 51)


def ray(angle, r1, r2):
    """A ray of the sun at a visual angle (degrees), from r1 to r2 pixels out."""
    a = math.radians(angle)
    return [(round(SUN[0] + r1 * math.cos(a)), round(SUN[1] - r1 * 0.73 * math.sin(a))),
            (round(SUN[0] + r2 * math.cos(a)), round(SUN[1] - r2 * 0.73 * math.sin(a)))]


def build():
    pic = Picture()
    pic.note("the sun in the corner, and its rays")
    pic.circle(SUN, 50, 2.5, 5.8)
    pic.chain([(392, 53), (344, 67)])
    for angle, r1, r2 in ((182, 60, 84), (202, 60, 104), (224, 60, 96), (246, 58, 84),
                          (268, 56, 74), (290, 56, 72), (310, 56, 66)):
        pic.chain(ray(angle, r1, r2))
    pic.note("thirteen blossom clusters")
    for c in CLUSTERS:
        blossom(pic, c)
    pic.note("the ground, a little below the grass so that no tuft closes a pocket")
    pic.chain([(15, 224), (150, 222), (497, 220)])
    pic.note("the rock the fox lies on: its top, from behind the tail, and its far side")
    pic.chain(ROCK, snap_end=True)
    pic.note("the fox: rump, back, ears, head raised to the sun, snout, chest and forelegs")
    pic.chain(FOX, snap_start=True, snap_end=True)
    pic.note("its bushy tail, hanging over the rock down to the grass")
    pic.chain(TAIL_OUTER, snap_start=True, snap_end=True)
    pic.chain(TAIL_INNER[:1] + TAIL_INNER[2:], snap_end=True)
    pic.note("the white tip of the tail, a stroke of its fur, the near foreleg and the white chest")
    pic.fitted_arc((160, 230), 24, 1.571, 0.2, 2.9)
    pic.circle((165, 195), 18, 2.0, 3.6)
    pic.chain(FORELEG, snap_start=True, snap_end=True)
    pic.chain(BIB, snap_start=True, snap_end=True)
    pic.note("its face: the open eye, the nose, whiskers and the inner ears")
    pic.circle((338, 96), 6, 0)
    pic.point((370, 92))
    for a, b in (((356, 102), (370, 106)), ((354, 104), (364, 112)), ((310, 86), (312, 98)),
                 ((327, 82), (328, 94))):
        pic.chain([a, b])
    pic.note("a crack in the rock")
    pic.chain([(300, 194), (312, 204), (310, 214)])
    pic.chain([(232, 200), (246, 206)])
    pic.note("the flowering tree on the left and the bush under the sun")
    pic.chain([(64, 222), (62, 180)], snap_end=True)
    pic.chain([(78, 222), (82, 172)], snap_end=True)
    pic.chain([(438, 220), (440, 193)], snap_end=True)
    pic.chain([(452, 220), (450, 193)], snap_end=True)
    pic.note("flowers in the meadow, on stems with a leaf")
    for x in (86, 130, 316, 423):
        y = 294
        while not pic.touches((x, y - 1)):
            y -= 1
        pic.chain([(x, y - 1), (x, 297)])
        mid = (x, (y + 297) // 2 + 3)
        pic.chain([mid, (x + 12, mid[1] - 8)])
    pic.note("tufts of grass, standing just clear of the ground line, none on the rock")
    pic.chain([(216, 280), (220, 294), (222, 286), (224, 294), (229, 282)])
    for x in TUFTS_ON_THE_GROUND:
        g = line_y((150, 222), (497, 220), x) if x >= 150 else line_y((15, 224), (150, 222), x)
        g -= 2
        pic.chain([(x, g - 12), (x + 4, g), (x + 6, g - 7), (x + 8, g), (x + 13, g - 10)])
    for x in TUFTS_IN_THE_MEADOW:
        pic.chain([(x, 280), (x + 4, 294), (x + 6, 286), (x + 8, 294), (x + 13, 282)])
    return pic


# No tuft stands on the rock's top: those that would go into the meadow.
TUFTS_ON_THE_GROUND = (22, 40, 100, 120, 392, 408, 466, 482)
TUFTS_IN_THE_MEADOW = (20, 36, 56, 104, 150, 168, 184, 200, 236, 256, 276, 292, 340, 356, 380, 400,
                       446, 468)


def on_line(a, b, y):
    """The x of the pixel of line a-b on row y."""
    return [p for p in line_pixels(*a, *b) if p[1] == y][0][0]


def line_y(a, b, x):
    """The y of the pixel of line a-b in column x (a mostly level line)."""
    return [p for p in line_pixels(*a, *b) if p[0] == x][0][1]


# The fox and its rock. The rock's top starts where the tail hides its left side; the
# fox's outline starts and ends on the rock's top, which closes its belly.
ROCK = [(196, 186), (230, 182), (270, 181), (310, 182), (350, 184), (372, 190), (382, 204),
        (386, 220)]
FOX = [(206, 185), (196, 168), (198, 150), (210, 136), (232, 127), (260, 124), (286, 124),
       (302, 118), (308, 106), (303, 78), (320, 90), (328, 70), (335, 89), (348, 88), (360, 88),
       (369, 92), (364, 98), (352, 101), (340, 106), (334, 116), (334, 132), (338, 150),
       (346, 164), (368, 168), (376, 174), (377, 183)]
TAIL_OUTER = [(199, 160), (180, 158), (160, 164), (146, 178), (138, 196), (138, 212),
              (142, 222)]
TAIL_INNER = [(206, 185), (196, 186), (186, 194), (180, 206), (180, 222)]
FORELEG = [(334, 184), (340, 174), (362, 175), (370, 177), (372, 185)]
BIB = [(352, 101), (346, 114), (346, 130), (348, 150), (346, 164)]


THUMBNAIL = """\
    Circle(At(118, 49), 20, 14, Arc(3.1416f, 4.7124f)),       // the sun in the corner
    Circle(At(80, 100), 28, 8, Arc(2.8f, 0.35f, 0.45f)),      // the rock, open at the top
    Circle(At(59, 96), 9, 6, Aspect(1.6f)),                   // the fox's bushy tail
    Circle(At(76, 88), 18, 6, Aspect(0.35f)),                 // its body, lying on the rock
    Circle(At(97, 81), 5, 6),                                 // its head, raised to the sun
    Circle(At(98, 80), 1, 6),                                 // its eye
    // ears, snout, neck and forelegs, then the ground and the sun's rays
    Draw("BM94,78C6M93,72M97,77BM99,77M102,72M102,78BM102,80M108,77M102,83BM93,84M92,84"
         "BM92,92M101,93BM46,113C8M114,113C14BM96,55M91,56BM102,61M98,64BM110,65M108,69"),
"""


class Text:
    """Operations written out as they stand."""

    def __init__(self, text):
        self.text = text

    def cpp(self):
        return self.text.rstrip("\n")


def main(argv):
    folder = out_folder(argv)
    pic = build()
    write_file(folder, 1, "the animal on a rock", "scripts/pictures/generate_set2_picture_01.py",
               pic, Text(THUMBNAIL))
    counts = ", ".join("%d %s" % (v, k) for k, v in sorted(pic.counts.items()))
    print("picture 1: %s" % counts)


if __name__ == "__main__":
    main(sys.argv[1:])
