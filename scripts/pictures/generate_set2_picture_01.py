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
    for angle, r1, r2 in ((160, 60, 80), (202, 60, 108), (222, 60, 100), (242, 58, 86),
                          (262, 56, 76), (284, 56, 74), (304, 56, 70)):
        pic.chain(ray(angle, r1, r2))
    pic.note("thirteen blossom clusters")
    for c in CLUSTERS:
        blossom(pic, c)
    pic.note("the ground")
    pic.chain([(15, 222), (90, 221), (356, 218), (497, 218)])
    pic.note("the animal lying on the rock: back, head and ears, chest and foreleg")
    pic.chain(FOX)
    pic.note("its tail, hanging over the rock")
    pic.chain(TAIL)
    pic.note("the rock under it, with a face and cracks")
    pic.chain(ROCK_LEFT, snap_start=True)
    pic.chain(ROCK_TOP, snap_end=True)
    pic.chain(ROCK_FACE, snap_end=True)
    pic.note("the foreleg and the haunch")
    pic.chain(FORELEG)
    pic.chain(HAUNCH, snap_end=True)
    pic.note("its face: the eye closed in the sun, nose, mouth and whiskers, and its ears")
    pic.circle((296, 101), 5, 3.5, 5.9)
    pic.point((328, 105))
    pic.circle((317, 104), 5, 4.0, 5.4)
    for end in ((344, 105), (346, 111), (341, 117)):
        pic.chain([(328, 109), end])
    for back, front in ((((261, 94), (265, 75)), ((265, 75), (275, 91))),
                        (((279, 90), (290, 75)), ((290, 75), (293, 95)))):
        y = 91 if back[0][0] < 270 else 90
        tip = (back[1][0] + 2, back[1][1] + 6)
        pic.chain([(on_line(*back, y), y), tip, (on_line(*front, y), y)])
    pic.note("the white tip of its tail, and its toes")
    pic.fitted_arc((114, 208), 9, 1.571, -0.3, 3.45)
    for x in (323, 327):
        pic.chain([(x, 154), (x - 1, 160)], snap_start=True)
    pic.note("cracks in the rock")
    pic.chain([(180, 176), (192, 183), (198, 195)])
    pic.chain([(250, 170), (262, 180), (260, 193)])
    pic.note("the flowering tree on the left")
    pic.chain([(64, 221), (62, 180)], snap_end=True)
    pic.chain([(78, 221), (82, 172)], snap_end=True)
    pic.twig((86, 159), (5, -6))
    pic.twig((50, 153), (0, -1))
    pic.twig((104, 126), (0, -1))
    pic.twig((77, 123), (14, -22))
    pic.note("the flowering bush under the sun: its stem and twigs")
    pic.chain([(438, 218), (440, 193)], snap_end=True)
    pic.chain([(452, 218), (450, 193)], snap_end=True)
    pic.twig((429, 147), (1, -3))
    pic.twig((463, 165), (1, -3))
    pic.note("flowers in the meadow, on stems with a leaf")
    for x in (86, 130, 316, 423):
        y = 294
        while not pic.touches((x, y - 1)):
            y -= 1
        pic.chain([(x, y - 1), (x, 297)])
        mid = (x, (y + 297) // 2 + 3)
        pic.chain([mid, (x + 14, mid[1] - 9), (x, mid[1] - 6)])
    pic.note("tufts of grass")
    pic.chain([(363, 208), (367, 218), (368, 213), (370, 218), (374, 210)])
    ground = [((15, 222), (90, 221)), ((90, 221), (356, 218)), ((356, 218), (497, 218))]
    for x in (22, 40, 98, 134, 186, 244, 300, 332, 386, 404, 466):
        seg = [g for g in ground if g[0][0] <= x + 5 and x + 9 <= g[1][0]][0]
        pic.chain([(x, line_y(*seg, x) - 14), (x + 5, line_y(*seg, x + 5)),
                   (x + 6, line_y(*seg, x + 6) - 8), (x + 9, line_y(*seg, x + 9)),
                   (x + 14, line_y(*seg, x + 14) - 12)])
    for x in (36, 168, 236, 276, 356, 468):
        pic.chain([(x, 281), (x + 5, 297), (x + 6, 288), (x + 9, 297), (x + 14, 283)])
    pic.note("the far edge of the meadow")
    pic.chain([(15, 240), (150, 232), (260, 238), (497, 233)])
    return pic


def on_line(a, b, y):
    """The x of the pixel of line a-b on row y."""
    return [p for p in line_pixels(*a, *b) if p[1] == y][0][0]


def line_y(a, b, x):
    """The y of the pixel of line a-b in column x (a mostly level line)."""
    return [p for p in line_pixels(*a, *b) if p[0] == x][0][1]


# The animal and its rock.
FOX = [(158, 157), (153, 150), (151, 143), (157, 135), (167, 129), (184, 125), (204, 124),
       (224, 125), (241, 127), (252, 125), (260, 118), (264, 110), (264, 101), (261, 94),
       (265, 75), (275, 91), (279, 90), (290, 75), (293, 95), (299, 97), (310, 100),
       (322, 102), (331, 104), (328, 109), (316, 111), (307, 113), (299, 118), (294, 125),
       (293, 135), (295, 143), (303, 149), (319, 152), (331, 154), (328, 166)]
TAIL = [(153, 150), (134, 164), (116, 181), (105, 199), (106, 215), (118, 210), (131, 195),
        (144, 176), (158, 157)]
ROCK_LEFT = [(90, 221), (94, 204), (102, 188), (116, 174), (134, 164)]
ROCK_TOP = [(158, 157), (186, 152), (218, 149), (250, 148), (280, 150), (306, 156), (328, 166),
            (342, 180), (350, 196), (354, 208), (356, 230)]
ROCK_FACE = [(342, 180), (320, 196), (298, 208), (286, 230)]
FORELEG = [(306, 156), (298, 146), (293, 135)]
HAUNCH = [(186, 152), (192, 140), (206, 134), (222, 136), (232, 143), (237, 150)]


THUMBNAIL = """\
    Circle(At(108, 58), 10, 14, Arc(2.2f, 5.1f)),             // the sun
    Circle(At(72, 97), 26, 8, Arc(2.7f, 0.45f, 0.5f)),        // the rock, open at the top
    Circle(At(70, 89), 16, 6, Aspect(0.3f)),                  // the animal's body
    Circle(At(54, 86), 7, 6, Arc(0, 3.6f, 1)),                // its tail
    Circle(At(88, 79), 1, 6),                                 // its eye
    Circle(At(86, 80), 5, 6),                                 // its head
    Draw("BU3BL4C6E1U5F3E3D5F1BD3BR1R5G3L4BD28BL43C8R67"),   // ears, snout and the ground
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
