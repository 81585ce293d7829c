"""The saver's sparkle rate from two 1280 x 960 RGB captures A and B taken at times TA and TB."""
import sys
def lit(path):
    data = open(path, 'rb').read()
    n = 0
    for y in range(350):
        wy = (2 * y + 1) * 960 // 700
        row = data[wy * 1280 * 3:(wy + 1) * 1280 * 3]
        for x in range(640):
            i = (2 * x + 1) * 3
            if row[i] or row[i + 1] or row[i + 2]: n += 1
    return n
a, b = lit(sys.argv[1]), lit(sys.argv[2])
span = float(sys.argv[4]) - float(sys.argv[3])
# A sparkle lights 9 pixels; on average 6.84 of them fall on the screen (y up to 459).
print(f"saver: {(b - a) / span:.0f} pixels lit a second, about {(b - a) / span / 6.84:.0f} sparkles a second "
      f"(lit {a} then {b} over {span:.1f} s)")
