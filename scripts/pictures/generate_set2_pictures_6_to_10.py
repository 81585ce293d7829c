#!/usr/bin/env python3
"""Writes pictures 6 to 10 of set 2 (and their chooser thumbnails) as C++ tables.

Each picture is composed here from a few shapes (polylines, ellipses, arcs) and
written out as the constant PictureOp list in pictures/set2/picture_NN.cpp. The
generated files are the source the program builds; run this script again after
changing a drawing (--out DIR writes them into another folder):

    python3 scripts/pictures/generate_set2_pictures_6_to_10.py [--out DIR] [N ...]
"""

import math
import sys

from emit import Ops, angle_of, circle_pixels, crossings, out_folder, write_file


def column_hits(pixels, x):
    return sorted(py for px, py in pixels if px == x)


def row_hits(pixels, y):
    return sorted(px for px, py in pixels if py == y)


def top_in_column(pixels, x):
    return column_hits(pixels, x)[0]


def bottom_in_column(pixels, x):
    return column_hits(pixels, x)[-1]


# --------------------------------------------------------------------------------
# The pictures.

PICTURES = {}


def picture(n, title):
    def wrap(fn):
        PICTURES[n] = (title, fn)
        return fn
    return wrap


EXPECTED = {
    6: {"circle": 13, "arc": 26, "line": 96, "point": 1},
    7: {"arc": 12, "line": 107, "circle": 4},
    8: {"circle": 11, "line": 80, "arc": 10},
    9: {"line": 85, "arc": 7, "circle": 1},
    10: {"circle": 9, "arc": 21, "line": 15},
}

EXPECTED_THUMB = {
    6: {"circle": 4, "arc": 2, "line": 26},
    7: {"line": 14, "circle": 2, "arc": 1},
    8: {"circle": 5, "line": 23},
    9: {"point": 1, "draw": 1, "circle": 1, "line": 3},
    10: {"circle": 3, "point": 3, "draw": 1, "line": 4},
}


@picture(10, "the hot-air balloons")
def picture_10():
    p = Ops()

    def envelope(b, which):
        p.note("the %s balloon's envelope and its stripes" % which)
        p.circle(b, 94)
        p.arc((-22, 5), 95, 5.2, 1.7, rel=True)
        p.arc((-55, 14), 120, 5.7, 1.2, rel=True)
        p.arc((106, -26), 100, 2.2, 4.71, rel=True)
        p.arc((66, -16), 141, 2.75, 4.2, rel=True)
        p.arc((-72, 55), 40, 1.2, 2.9, 0.5, rel=True)
        p.arc((38, -8), 20, 1.2, 2.5, rel=True)
        p.arc((26, -8), 12, 1, 2.7, rel=True)
        p.arc((-118, 22), 10, 1.7, 3, rel=True)
        p.arc((-25, 8), 10, 1.7, 3, rel=True)

    envelope((137, 115), "first")
    p.note("the mouth of the first balloon")
    p.arc((166, 184), 12, 3.1415927, 0, 0.33333334)
    p.note("its basket, hung on ropes")
    p.circle((176, 244), 24, aspect=0.33333334)
    p.arc((-8, -25), 24, end=3, aspect=0.33333334, rel=True)
    mouth = circle_pixels(166, 184, 12, 3.1415927, 0, 0.33333334)
    rim = circle_pixels(168, 219, 24, None, 3, 0.33333334)
    left_end = min(rim)
    right_end = max(rim)
    p.link((155, 185), left_end, snap_a=True)
    p.link((177, 185), right_end, snap_a=True)
    for x0, x1 in ((162, 158), (170, 177)):
        p.link((x0, bottom_in_column(mouth, x0)), (x1, top_in_column(rim, x1)), snap_a=True)
    p.link(left_end, (152, 244), snap_a=True)
    p.link(right_end, (200, 244), snap_a=True)
    envelope((366, 204), "second")
    p.note("the second balloon's ropes, down to the ground")
    p.line((388, 270), (380, 298))
    p.line((400, 269), (410, 298))
    p.note("the sun: face, eyes, pupils, nose, smile and rays")
    p.circle((419, 67), 40)
    for x in (405, 433):
        p.circle((x, 57), 6, aspect=1.1)
    for x in (406, 434):
        p.circle((x, 58), 3)
    p.circle((419, 72), 4)
    p.arc((419, 67), 30, 3.2, 6)
    for deg in (180, 210, 240, 270, 300, 330, 0):
        a = math.radians(deg)
        inner = (round(419 + 46 * math.cos(a)), round(67 - 34 * math.sin(a)))
        outer = (round(419 + 66 * math.cos(a)), round(67 - 48 * math.sin(a)))
        p.line(inner, outer)
    return p


@picture(6, "the grinning figure")
def picture_06():
    p = Ops()

    def mirror(q):
        return (520 - q[0], q[1])

    p.note("head")
    p.circle((260, 104), 100, aspect=0.5)
    head = circle_pixels(260, 104, 100, aspect=0.5)
    p.note("tuft of hair")
    tuft = [(238, 0), (233, 45), (241, 33), (247, 43), (258, 31), (262, 43), (275, 34), (274, 46),
            (291, 40), (284, 0)]
    tuft[0] = (tuft[0][0], top_in_column(head, tuft[0][0]) - 1)
    tuft[-1] = (tuft[-1][0], top_in_column(head, tuft[-1][0]) - 1)
    p.poly(tuft)
    p.arc((262, 66), 24, 1.75, 2.2, 1.4)
    p.arc((276, 64), 22, 1.65, 2.1, 1.4)
    p.line((246, 52), (242, 42))
    p.note("ears")
    p.arc((160, 104), 18, 1.3, 4.98)
    p.circle((153, 104), 6)
    p.arc((360, 104), 18, 4.44, 1.84)
    p.circle((367, 104), 6)
    p.note("dot eyes with their rims, big nose, small rosy cheeks")
    p.circle((244, 58), 1)
    p.circle((258, 58), 1)
    p.circle((244, 58), 6)
    p.circle((258, 58), 6)
    p.circle((253, 74), 20, aspect=0.5)
    p.point((244, 70))
    p.arc((245, 76), 4, 3.1415927, 0)
    p.arc((261, 76), 4, 3.1415927, 0)
    p.arc((196, 80), 9, 0)
    p.arc((324, 80), 9, 0)
    p.note("grinning mouth: lips, one row of big teeth, tongue, dimples")
    curves = []
    for start, end, aspect in ((3.1415927, 0, 0.15625), (3.613, 5.811, 0.34375), (3.1415927, 0, 0.71875)):
        p.arc((260, 95), 64, start, end, aspect)
        curves.append(circle_pixels(260, 95, 64, start, end, aspect))
    for x in (206, 224, 242, 260, 278, 296, 314):
        p.link((x, bottom_in_column(curves[0], x)), (x, bottom_in_column(curves[1], x)), True, True)
    p.arc((260, 117), 18, 3.1415927, 0, 0.6)
    p.arc((189, 95), 7, 2.0, 4.3)
    p.arc((331, 95), 7, 5.12, 1.14)
    p.note("bow tie")
    p.circle((260, 162), 6)
    for side in (-1, 1):
        p.link((260 + side * 5, 159), (260 + side * 24, 155), True, False)
        p.link((260 + side * 5, 166), (260 + side * 24, 170), True, False)
    p.arc((236, 162), 8, 1.5707964, 4.712389, 1.1)
    p.arc((284, 162), 8, 4.712389, 1.5707964, 1.1)
    p.note("shirt with a round belly, buttons and a pocket")
    p.arc((260, 190), 62, 2.1, 1.04, 0.7419355)
    body = circle_pixels(260, 190, 62, 2.1, 1.04, 0.7419355)
    for y in (180, 192, 204):
        p.circle((260, y), 4)
    p.poly([(222, 192), (222, 180), (242, 180), (242, 192)])
    p.arc((232, 192), 10, 3.1415927, 0, 0.5)
    p.circle((232, 186), 3)
    p.note("hands on the hips, with fingers")
    for hx in (201, 319):
        ends = [angle_of((hx, 202), 12, q)
                for q in crossings((hx, 202), 12, (260, 190), 62, None, 0.7419355)]
        ends.sort(key=lambda t: math.cos(t) * (1 if hx < 260 else -1))
        top, bottom = sorted(ends[:2], key=lambda t: math.sin(t), reverse=True)
        if hx < 260:
            p.arc((hx, 202), 12, round(top - 0.2, 2), round(bottom + 0.2, 2))
        else:
            p.arc((hx, 202), 12, round(bottom - 0.2, 2), round(top + 0.2, 2))
    p.note("arms with short sleeves")
    for m in (lambda q: q, mirror):
        p.link(m((212, 161)), m((154, 179)), True, False)
        p.line(m((154, 179)), m((145, 187)))
        p.link(m((145, 187)), m((191, 207)), False, True)
        p.link(m((201, 177)), m((171, 185)), True, False)
        p.line(m((171, 185)), m((167, 189)))
        p.link(m((167, 189)), m((194, 195)), False, True)
        p.link(m((177, 171)), m((182, 183)), True, True)
    for m in (lambda q: q, mirror):
        for a, b in (((192, 199), (196, 199)), ((190, 203), (195, 203))):
            p.link(m(a), m(b), True, False)
    p.note("belt with loops and a buckle")
    p.poly([(249, 211), (271, 211), (271, 229), (249, 229)], closed=True)
    p.poly([(254, 215), (266, 215), (266, 225), (254, 225)], closed=True)
    p.line((260, 215), (260, 221))
    for y in (214, 226):
        xs = row_hits(body, y)
        p.link((xs[0], y), (249, y), True, True)
        p.link((271, y), (xs[-1], y), True, True)
    p.link((232, 215), (232, 225), True, True)
    p.link((288, 215), (288, 225), True, True)
    p.note("trouser legs")
    for x0, x1 in ((224, 219), (252, 254), (268, 266), (296, 301)):
        p.link((x0, bottom_in_column(body, x0)), (x1, 262), True, False)
    p.line((236, 240), (237, 256))
    p.line((284, 240), (283, 256))
    p.note("floor line and big shoes with toe caps and laces")
    p.line((15, 282), (497, 282))
    for m in (lambda q: q, mirror):
        p.line(m((219, 262)), m((254, 262)))
        p.line(m((219, 268)), m((219, 281)))
        p.line(m((229, 264)), m((241, 272)))
        p.line(m((241, 264)), m((229, 272)))
    p.arc((254, 272), 10, 4.712389, 1.5707964, 2.5)
    p.arc((266, 272), 10, 1.5707964, 4.712389, 2.5)
    p.arc((219, 282), 57, 1.5707964, 3.1415927, 0.35087719)
    p.arc((219, 282), 40, 1.5707964, 3.1415927, 0.35)
    p.arc((301, 282), 57, 0, 1.5707964, 0.35087719)
    p.arc((301, 282), 40, 0, 1.5707964, 0.35)
    p.note("floor boards")
    for x0 in range(58, 458, 17):
        p.link((x0, 283), (round(260 + (x0 - 260) * 1.2), 297), False, True)
    return p


def thumbnail_06():
    t = Ops()
    cx, cy = 79, 166

    def at(dx, dy):
        return (cx + dx, cy + dy)

    t.note("face, tuft of hair and eyebrows")
    t.circle(at(0, 0), 32, 6, aspect=0.55)
    t.poly([at(-9, -17), at(-13, -26), at(-6, -21), at(-5, -29), at(0, -22), at(3, -30), at(6, -22),
            at(11, -28), at(10, -20), at(16, -23), at(12, -16)], colour=2)
    t.line(at(-10, -14), at(-4, -15), 2)
    t.line(at(4, -15), at(10, -14), 2)
    t.note("eyes and nose")
    t.circle(at(-6, -11), 2, 11)
    t.circle(at(6, -11), 2, 11)
    t.circle(at(0, -5), 5, 7, aspect=0.5)
    t.note("grinning mouth with teeth")
    t.arc(at(0, 1), 22, 3.1415927, 0, 0.15, colour=4)
    t.arc(at(0, 1), 22, 3.1415927, 0, 0.68, colour=4)
    t.line(at(-18, 8), at(18, 8), 7)
    upper = circle_pixels(cx, cy + 1, 22, 3.1415927, 0, 0.15)
    lower = circle_pixels(cx, cy + 1, 22, 3.1415927, 0, 0.68)
    for dx in (-15, -10, -5, 0, 5, 10, 15):
        t.line((cx + dx, bottom_in_column(upper, cx + dx) + 1), at(dx, 7), 7)
    for dx in (-13, -8, -3, 3, 8, 13):
        t.line(at(dx, 9), (cx + dx, bottom_in_column(lower, cx + dx) - 1), 7)
    return t


@picture(7, "at the beach")
def picture_07():
    p = Ops()
    p.note("cottage: walls, roof, door and windows")
    p.poly([(28, 136), (28, 176), (128, 176), (128, 136)])
    p.poly([(20, 136), (78, 96), (136, 136), (20, 136)])
    p.poly([(68, 176), (68, 152), (88, 152), (88, 176)])
    p.poly([(38, 146), (56, 146), (56, 162), (38, 162)], closed=True)
    p.poly([(100, 146), (118, 146), (118, 162), (100, 162)], closed=True)
    p.note("the point, with the lighthouse and a flag")
    p.poly([(352, 180), (392, 130), (420, 104), (497, 102)])
    p.link((352, 180), (497, 190), False, True)
    p.link((431, 103), (438, 56), True, False)
    p.link((469, 102), (462, 56), True, False)
    p.line((432, 56), (468, 56))
    for y in (88, 72):
        p.across(y, 450)
    p.poly([(441, 56), (441, 43), (459, 43), (459, 56)])
    p.arc((450, 43), 9, 0, 3.1415927)
    p.circle((450, 50), 3)
    p.link((445, 103), (445, 93), True, False)
    p.line((445, 93), (455, 93))
    p.link((455, 93), (455, 103), False, True)
    p.link((420, 104), (420, 58), True, False)
    p.poly([(420, 59), (398, 65), (420, 71)])
    p.note("horizon and shore")
    p.across(112, 30)
    p.across(112, 200)
    p.across(172, 20)
    shore = [(128, 170)]
    for k, x in enumerate(range(155, 341, 27)):
        shore.append((x, 166 + k + (5 if k % 2 == 0 else 0)))
    shore.append((352, 180))
    p.poly(shore)
    p.note("sun with rays")
    p.circle((215, 64), 24)
    for k in range(8):
        a = k * math.pi / 4
        p.line((round(215 + 30 * math.cos(a)), round(64 - 22 * math.sin(a))),
               (round(215 + 44 * math.cos(a)), round(64 - 32 * math.sin(a))))
    p.note("sandcastle with towers, a gate and flags")
    castle = [(200, 288), (200, 216), (206, 216), (206, 224), (214, 224), (214, 216), (222, 216),
              (222, 248), (240, 248), (240, 240), (260, 240), (260, 248), (278, 248), (278, 216),
              (284, 216), (284, 224), (292, 224), (292, 216), (300, 216), (300, 288), (200, 288)]
    p.poly(castle)
    p.link((222, 249), (222, 287), False, True)
    p.link((278, 249), (278, 287), False, True)
    p.link((241, 287), (241, 276), True, False)
    p.arc((250, 276), 9, 0, 3.1415927)
    p.link((259, 276), (259, 287), False, True)
    for x in (210, 288):
        p.link((x, 223), (x, 196), True, False)
        p.poly([(x, 196), (x + 15, 201), (x, 206)])
    p.note("child with curly hair, patting the castle")
    p.circle((122, 210), 22)
    curls = []
    for deg in (28, 58, 88, 118, 148, 178, 208):
        phi = math.radians(deg)
        curls.append(((round(122 + 25 * math.cos(phi)), round(210 - 18 * math.sin(phi))), phi))
    for k, (c, phi) in enumerate(curls):
        def outer(points, side):
            # the crossing on the given side (-1 clockwise, +1 counter-clockwise) of the curl
            return max(points, key=lambda q: side * math.sin(angle_of(c, 10, q) - phi))
        prev = curls[k - 1][0] if k else (122, 210)
        nxt = curls[k + 1][0] if k + 1 < len(curls) else (122, 210)
        rp = 10 if k else 22
        rn = 10 if k + 1 < len(curls) else 22
        start = angle_of(c, 10, outer(crossings(c, 10, prev, rp), -1)) - 0.12
        end = angle_of(c, 10, outer(crossings(c, 10, nxt, rn), 1)) + 0.12
        p.arc(c, 10, round(start % (2 * math.pi), 2), round(end % (2 * math.pi), 2))
    p.line((134, 206), (136, 206))
    p.arc((133, 214), 6, 3.8, 5.6)
    head = circle_pixels(122, 210, 22)
    p.link((110, bottom_in_column(head, 110)), (96, 272), True, False)
    p.poly([(96, 272), (102, 282), (184, 284), (190, 278), (190, 266), (182, 266), (146, 262),
            (141, 238)])
    p.link((141, 238), (133, bottom_in_column(head, 133)), False, True)
    p.link((98, 262), (146, 260), True, True)
    p.link((174, 264), (174, 284), True, True)
    p.link((142, 240), (200, 236), True, True)
    p.link((144, 249), (200, 245), True, True)
    p.note("shovel and pail")
    p.line((338, 222), (348, 222))
    p.link((343, 222), (343, 268), False, False)
    p.poly([(335, 268), (351, 268), (351, 282), (343, 291), (335, 282), (335, 268)])
    p.circle((418, 238), 22, aspect=0.3)
    p.link((396, 238), (402, 281), True, False)
    p.link((440, 238), (434, 281), True, False)
    p.arc((418, 281), 16, 3.1415927, 0, 0.3)
    p.arc((418, 241), 22, 0, 3.1415927, 0.9)
    return p


def thumbnail_07():
    t = Ops()
    t.note("sun, sea and shore")
    t.circle((146, 146), 7, 15)
    t.line((133, 160), (201, 160), 9)
    t.line((133, 186), (201, 173), 6)
    t.note("lighthouse on the point, with a flag beside it")
    t.line((184, 174), (187, 146), 5)
    t.line((196, 172), (193, 146), 5)
    t.arc((190, 146), 3, 0, 3.1415927, colour=5)
    t.line((179, 175), (179, 152), 7)
    t.line((179, 152), (171, 155), 14)
    t.line((171, 155), (179, 158), 14)
    t.note("cottage standing on the shore")
    t.line((138, 171), (138, 184), 11)
    t.line((158, 180), (158, 171), 11)
    t.poly([(135, 171), (148, 162), (161, 171)], colour=11)
    t.note("child on the sand: head, a dress and both arms held out")
    t.circle((168, 187), 5, 8)
    t.line((168, 191), (163, 198), 8)
    t.line((168, 191), (173, 198), 8)
    t.line((162, 193), (174, 193), 8)
    return t


def cloud(p, bumps, y):
    """A cloud: bumps (centre x, radius) standing on a flat bottom at y."""
    p.line((bumps[0][0] - bumps[0][1], y), (bumps[-1][0] + bumps[-1][1], y))
    for k, (x, r) in enumerate(bumps):
        start, end = 0, 3.1415927
        if k + 1 < len(bumps):
            nx, nr = bumps[k + 1]
            q = min(crossings((x, y), r, (nx, y), nr), key=lambda c: c[1])
            start = round((angle_of((x, y), r, q) - 0.1) % (2 * math.pi), 2)
        if k:
            px, pr = bumps[k - 1]
            q = min(crossings((x, y), r, (px, y), pr), key=lambda c: c[1])
            end = round((angle_of((x, y), r, q) + 0.1) % (2 * math.pi), 2)
        p.arc((x, y), r, start, end)


@picture(8, "the traffic")
def picture_08():
    p = Ops()
    p.note("road")
    p.line((15, 190), (497, 190))
    p.note("domed building with a flag, on a mound")
    p.arc((300, 190), 112, 0, 3.1415927, 0.42)
    p.line((264, 112), (336, 112))
    p.arc((300, 112), 30, 0, 3.1415927, 0.8)
    p.link((300, 88), (300, 62), True, False)
    p.poly([(300, 62), (318, 67), (300, 72)])
    p.circle((300, 121), 4)
    for x in (268, 278, 288, 312, 322, 332):
        p.down(x, 130)
    mound = circle_pixels(300, 190, 112, 0, 3.1415927, 0.42)
    p.line((294, top_in_column(mound, 294)), (294, 130))
    p.line((294, 130), (306, 130))
    p.line((306, 130), (306, top_in_column(mound, 306)))
    p.note("clouds")
    cloud(p, [(222, 16), (246, 20), (270, 16)], 62)
    cloud(p, [(62, 14), (86, 20), (112, 16)], 150)
    p.note("airliner: fuselage, nose, tail fin, wing, engines, windows")
    p.line((35, 62), (185, 62))
    p.line((40, 80), (185, 80))
    p.arc((185, 71), 14, 4.712389, 1.5707964, 0.64285713)
    p.line((35, 62), (40, 80))
    p.poly([(35, 62), (24, 40), (38, 40), (62, 62)])
    p.poly([(90, 80), (72, 100), (88, 100), (122, 80)])
    p.circle((58, 71), 8, aspect=0.5)
    p.circle((136, 85), 10, aspect=0.5)
    p.poly([(78, 66), (170, 66), (170, 71), (78, 71)], closed=True)
    for x in (101, 124, 147):
        p.line((x, 66), (x, 71))
    p.line((178, 66), (190, 66))
    p.note("helicopter: cabin, window, tail boom and rotor, main rotor, skids")
    p.circle((380, 82), 28, aspect=0.6)
    p.arc((380, 82), 20, 1.5707964, 3.1415927, 0.6)
    p.link((360, 82), (380, 82), True, False)
    p.link((380, 82), (380, 70), False, True)
    p.circle((472, 77), 9)
    p.link((406, 75), (463, 76), True, True)
    p.link((405, 89), (464, 80), True, True)
    p.link((380, 65), (380, 53), True, False)
    p.circle((380, 50), 3)
    p.link((338, 50), (377, 50), False, True)
    p.link((383, 50), (470, 50), True, False)
    p.link((368, 98), (364, 110), True, False)
    p.link((392, 98), (396, 110), True, False)
    p.line((346, 106), (350, 110))
    p.line((350, 110), (412, 110))
    p.note("lorry and trailer")
    for x in (50, 78, 190):
        p.circle((x, 234), 11)
    p.poly([(150, 232), (150, 196), (25, 196), (25, 232)])
    for x in (35, 64, 120):
        p.across(232, x)
    p.line((150, 226), (156, 226))
    p.poly([(156, 232), (156, 200), (190, 200), (204, 214), (214, 216), (214, 232)])
    p.across(232, 165)
    p.across(232, 208)
    p.poly([(162, 205), (186, 205), (196, 216), (162, 216)], closed=True)
    p.note("van")
    for x in (312, 395):
        p.circle((x, 282), 12)
    p.poly([(285, 280), (285, 258), (292, 255), (306, 238), (425, 238), (425, 280)])
    for x in (295, 350, 415):
        p.across(280, x)
    p.poly([(309, 243), (340, 243), (340, 256), (299, 256)], closed=True)
    p.link((350, 238), (350, 279), True, True)
    p.note("lane markings")
    for x in (30, 90, 150, 210, 445):
        p.line((x, 250), (x + 25, 250))
    return p


def thumbnail_08():
    t = Ops()
    t.note("aeroplane")
    t.poly([(227, 144), (255, 144), (260, 147), (229, 149), (223, 138), (234, 144)], colour=11)
    t.poly([(241, 148), (235, 157), (249, 148)], colour=11)
    t.note("helicopter with its rotor hub")
    t.circle((272, 152), 8, 5)
    t.line((279, 150), (289, 147), 5)
    t.line((279, 154), (289, 147), 5)
    t.line((272, 146), (272, 141), 5)
    t.line((262, 140), (283, 140), 5)
    t.line((266, 160), (279, 160), 5)
    t.line((269, 157), (268, 160), 5)
    t.circle((272, 140), 1, 7)
    t.note("lorry on the road")
    t.poly([(222, 184), (222, 171), (252, 171), (252, 184), (222, 184)], colour=3)
    t.poly([(254, 184), (254, 174), (264, 174), (268, 179), (268, 184)], colour=3)
    for x in (230, 245, 261):
        t.circle((x, 186), 3, 6)
    t.line((220, 190), (290, 190), 7)
    t.line((236, 194), (252, 194), 7)
    return t


@picture(9, "the shapes")
def picture_09():
    p = Ops()
    p.note("square")
    p.poly([(30, 45), (100, 45), (100, 96), (30, 96)], closed=True)
    p.note("star")
    p.poly([(124, 63), (150, 80), (140, 103), (166, 89), (193, 103), (185, 80), (211, 63), (180, 63),
            (167, 39), (156, 63), (124, 63)])
    p.note("triangle")
    p.poly([(235, 104), (275, 38), (315, 104)], closed=True)
    p.note("arrow")
    p.poly([(345, 65), (430, 65), (430, 50), (476, 77), (430, 104), (430, 89), (345, 89)], closed=True)
    p.note("pentagon")
    p.poly([(75, 120), (123, 146), (104, 187), (46, 187), (27, 146)], closed=True)
    p.note("half disc")
    p.arc((203, 157), 40, end=3.1)
    p.line((242, 157), (163, 157))
    p.note("oval")
    p.circle((321, 140), 40)
    p.note("cross")
    p.poly([(419, 115), (451, 115), (451, 138), (483, 138), (483, 161), (451, 161), (451, 184),
            (419, 184), (419, 161), (387, 161), (387, 138), (419, 138)], closed=True)
    p.note("aeroplane: fuselage with a round nose, tail fin, wing, windows")
    p.line((45, 238), (150, 238))
    p.arc((150, 247), 16, 4.712389, 1.5707964, 0.5625)
    p.line((150, 256), (52, 256))
    p.line((52, 256), (45, 238))
    p.poly([(45, 238), (32, 212), (48, 212), (75, 238)])
    p.poly([(95, 256), (75, 284), (92, 284), (125, 256)])
    p.poly([(70, 242), (135, 242), (135, 248), (70, 248)], closed=True)
    for x in (86, 102, 118):
        p.line((x, 242), (x, 248))
    p.note("pickup truck: bed, cab with a window, lights, bumper, wheels")
    p.line((190, 266), (334, 266))
    p.poly([(190, 266), (190, 236), (262, 236)])
    p.poly([(262, 266), (262, 210), (296, 210), (314, 234), (334, 238), (334, 266)])
    p.poly([(268, 215), (293, 215), (306, 231), (268, 231)], closed=True)
    p.poly([(334, 254), (341, 254), (341, 264), (334, 264)])
    p.poly([(190, 242), (184, 242), (184, 251), (190, 251)])
    p.poly([(334, 243), (326, 243), (326, 250), (334, 250)])
    for x in (218, 306):
        p.arc((x, 272), 16, 2.62, 0.52)
    p.note("sailing boat: hull, mast with a pennant, mainsail and jib")
    p.line((358, 262), (482, 262))
    p.arc((420, 262), 62, 3.1415927, 0, 0.41935483)
    p.line((415, 196), (415, 262))
    p.poly([(415, 197), (438, 202), (415, 207)])
    p.line((415, 252), (368, 252))
    p.arc((415, 252), 47, 1.5707964, 3.1415927, 0.9)
    p.line((415, 257), (470, 257))
    p.arc((415, 257), 55, 0, 1.5707964, 0.84)
    return p


def thumbnail_09():
    t = Ops()
    t.note("square, circle and triangle")
    t.point((310, 139), 10)
    t.draw("c9d20r20u20l20")
    t.circle((356, 150), 14, 7)
    t.line((322, 193), (342, 169), 11)
    t.line((342, 169), (362, 193), 11)
    t.line((362, 193), (322, 193), 11)
    return t


def thumbnail_10():
    t = Ops()
    t.note("two balloons and the sun")
    t.circle((412, 151), 15, 11)
    t.circle((444, 170), 12, 13)
    t.circle((456, 143), 9, 14)
    t.note("basket under the first balloon")
    t.point((406, 176), None)
    t.draw("c10r12d5l12u5")
    t.note("ropes: round envelopes, the first hanging over its basket, the second's ropes")
    t.note("running to the bottom of the cell")
    t.line((407, 162), (407, 176), 15)
    t.line((417, 162), (417, 176), 15)
    t.line((440, 179), (440, 195), 15)
    t.line((448, 179), (448, 195), 15)
    t.note("the sun's eyes")
    t.point((453, 141), 15)
    t.point((459, 141), 15)
    return t


THUMBNAILS = {6: thumbnail_06, 7: thumbnail_07, 8: thumbnail_08, 9: thumbnail_09, 10: thumbnail_10}

# --------------------------------------------------------------------------------
# Output.

def build(n):
    title, fn = PICTURES[n]
    return title, fn(), THUMBNAILS[n]() if n in THUMBNAILS else Ops()


def check(n, pic, thumb):
    problems = []
    if pic.counts() != EXPECTED[n]:
        problems.append("picture %d counts %s, want %s" % (n, pic.counts(), EXPECTED[n]))
    if thumb.counts() != EXPECTED_THUMB[n]:
        problems.append("thumbnail %d counts %s, want %s" % (n, thumb.counts(), EXPECTED_THUMB[n]))
    for text, _, pixels, _ in pic.ops:
        outside = [q for q in pixels if not (14 <= q[0] <= 499 and 28 <= q[1] <= 300)]
        if outside:
            problems.append("picture %d: %s draws %s outside the canvas" % (n, text, outside[0]))
    return problems


def main(argv):
    folder = out_folder(argv)
    numbers = [int(a) for a in argv] or sorted(PICTURES)
    failed = False
    for n in numbers:
        title, pic, thumb = build(n)
        for problem in check(n, pic, thumb):
            print(problem)
            failed = True
        write_file(folder, n, title, "scripts/pictures/generate_set2_pictures_6_to_10.py", pic, thumb)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
