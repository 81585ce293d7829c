/*
 * Steps through one eighth of a circle and mirrors each step into all eight. Every point carries a
 * position counted anticlockwise along the perimeter from the right-hand side, and AnglePosition
 * turns an arc's angles into the same count, so choosing an arc is a comparison of integers. Both
 * sides must use the same radius and eighth, or the arc's ends miss their points.
 */
#include "surface/circle.h"

#include <cmath>
#include <cstdlib>

#include "surface/errors.h"

namespace chromalo {

namespace {

constexpr float kFullTurn = 6.2831855f;
constexpr int kDefaultAspectFactor = 187;

// Ties go to the even neighbour under the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// State of the line from the centre to one end of an arc. A negative angle sets asked; an angle of
// zero cannot.
struct RadiusLine {
  bool asked = false;
  bool drawn = false;
};

}  // namespace

// Finds the eighth n that holds theta, then counts forward from the nearest multiple of a quarter
// turn, or back to it when n is odd. With r = 100, eighth = 71 and theta = 1.0, n = 1 and k = 1,
// so the result is 142 - 54.03, rounded to 88.
int AnglePosition(float theta, int r, int eighth) {
  const int n = static_cast<int>(theta * (4.0f / static_cast<float>(M_PI)));
  const int k = (n + 1) / 2;
  const int base = 2 * k * eighth;
  const float value = std::fabs(k % 2 == 0 ? std::sin(theta) : std::cos(theta));
  const float offset = static_cast<float>(r) * value;
  return RoundHalfEven(n % 2 == 0 ? static_cast<float>(base) + offset
                                  : static_cast<float>(base) - offset);
}

void DrawCircle(DrawSurface& surface, PointArg centre, float radius, ColourArg colour,
                const CircleArgs& args) {
  surface.RequireGraphics();
  if (radius < 0) IllegalFunctionCall();
  for (const auto& angle : {args.start, args.end}) {
    if (angle && std::fabs(*angle) > kFullTurn) IllegalFunctionCall();
  }
  const float rounded = std::nearbyint(radius);
  // Tested after rounding, so 32767.5 already overflows.
  if (rounded >= 32768.0f) Fail(ErrorNumber::kOverflow);
  const int r = static_cast<int>(rounded);
  const int c = ColourOrForeground(surface, colour);
  const Position ctr = Resolve(surface, centre);
  const int cx = ctr.x;
  const int cy = ctr.y;
  const int eighth = RoundHalfEven(static_cast<float>(r) * 0.70710677f);

  // Aspect factor f / 256 on the vertical axis, or on the horizontal one for a > 1.
  int f = kDefaultAspectFactor;
  bool horizontal = false;
  if (args.aspect) {
    const float a = *args.aspect;
    if (a > 1.0f) {
      f = RoundHalfEven(256.0f / a);
      horizontal = true;
    } else {
      f = RoundHalfEven(a * 256.0f);
    }
  }
  // Adding 128 rounds to nearest: with f = 187, 100 becomes 18828 / 256 = 73.
  auto scale = [f](int v) { return (v * f + 128) / 256; };

  const bool arc = args.start.has_value() || args.end.has_value();
  int s = 0;
  int e = 65535;
  RadiusLine start_line, end_line;
  bool inverted = false;
  if (arc) {
    if (args.start) {
      start_line.asked = *args.start < 0;
      s = AnglePosition(std::fabs(*args.start), r, eighth);
    }
    if (args.end) {
      end_line.asked = *args.end < 0;
      e = AnglePosition(std::fabs(*args.end), r, eighth);
    }
    // An arc that passes the zero position is kept as its complement: 426 to 142 becomes s = 142,
    // e = 426, and emit plots what lies outside. The line flags move with their ends.
    if (e < s) {
      std::swap(s, e);
      inverted = true;
      if (start_line.asked != end_line.asked) std::swap(start_line.asked, end_line.asked);
    }
    // emit tests s first, so with equal positions a line asked for at e alone would never be
    // drawn.
    if (s == e && (start_line.asked || end_line.asked)) start_line.asked = end_line.asked = true;
  }

  auto at_end = [&](RadiusLine& line, int px, int py) {
    if (!line.asked) {
      surface.Plot(px, py, c);
    } else if (!line.drawn) {
      // Mirrored points can share a position, such as 2L + x and 2L - x at x = 0; only the first
      // draws the line.
      RasterLine(surface, cx, cy, px, py, c);
      line.drawn = true;
    }
  };
  auto emit = [&](int px, int py, int p) {
    if (!arc) {
      surface.Plot(px, py, c);
    } else if (p == s) {
      at_end(start_line, px, py);
    } else if (p < s) {
      if (inverted) surface.Plot(px, py, c);
    } else if (p == e) {
      at_end(end_line, px, py);
    } else if (p < e) {
      if (!inverted) surface.Plot(px, py, c);
    } else if (inverted) {
      surface.Plot(px, py, c);
    }
  };

  const int L = eighth;
  int x = 0;
  int y = r;
  int d = 1 - r;
  for (;;) {
    // The same eight points either way; only which axis is scaled differs.
    const int hy = horizontal ? scale(y) : y, hx = horizontal ? scale(x) : x;
    const int vy = horizontal ? y : scale(y), vx = horizontal ? x : scale(x);
    emit(cx + hy, cy - vx, x);
    emit(cx - hx, cy - vy, 2 * L + x);
    emit(cx - hy, cy + vx, 4 * L + x);
    emit(cx + hx, cy + vy, 6 * L + x);
    emit(cx + hx, cy - vy, 2 * L - x);
    emit(cx - hy, cy - vx, 4 * L - x);
    emit(cx - hx, cy + vy, 6 * L - x);
    emit(cx + hy, cy + vx, 8 * L - x);
    // Tested after plotting, so radius 0 still marks the centre.
    if (x >= y) break;
    if (d >= 0) {
      d += 2 - 2 * y;
      --y;
    }
    d += 2 * x + 3;
    ++x;
  }
  surface.MovePen(cx, cy);
  surface.drawing_colour = c;
}

}  // namespace chromalo
