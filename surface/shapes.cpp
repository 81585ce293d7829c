/*
 * Draws points, lines, boxes and blocks in the same sequence: require graphics mode, settle the
 * colour, resolve positions through the pen, then touch pixels. Resolve moves the pen as it goes,
 * so positions must be resolved in argument order. Lines and box edges go through RasterLine,
 * which clips first and then steps along the longer axis. Block copies are not clipped; a block
 * that does not fit is refused.
 */
#include "surface/shapes.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "surface/errors.h"

namespace chromalo {

Position Resolve(DrawSurface& surface, PointArg point) {
  int x = point.x;
  int y = point.y;
  if (point.relative) {
    x += surface.pen.x;
    y += surface.pen.y;
  }
  // The result is read back from the pen, so callers draw from what MovePen stored. With the pen
  // at (10, 20), a relative (5, -3) asks for (15, 17).
  surface.MovePen(x, y);
  return Position{surface.pen.x, surface.pen.y};
}

namespace {

// 64 bits wide so that the difference of two int coordinates cannot overflow.
struct End {
  std::int64_t x, y;
};

// One bit for each side the point lies beyond; 0 means inside. A corner region sets two bits, such
// as 5 for left and above.
int OutCode(const End& p, const Viewport& v) {
  int code = 0;
  if (p.x < v.x1) code |= 1;
  if (p.x > v.x2) code |= 2;
  if (p.y < v.y1) code |= 4;
  if (p.y > v.y2) code |= 8;
  return code;
}

// The minor coordinate where the segment from `a` (major a_major, minor a_minor)
// towards the other end meets the boundary `bound` of the major axis.
std::int64_t MeetBoundary(std::int64_t a_major, std::int64_t a_minor, std::int64_t o_major,
                          std::int64_t o_minor, std::int64_t bound) {
  // Never zero: one end is beyond the boundary and the other is not beyond that same side, or
  // ClipSegment would have rejected the segment.
  const std::int64_t d_major = o_major - a_major;
  const std::int64_t d_minor = o_minor - a_minor;
  const std::int64_t b = bound - a_major;
  const std::int64_t q = d_minor / d_major;
  const std::int64_t r = d_minor - q * d_major;
  // t is twice the fractional part, so halving can round to nearest. From (-10, 0) to (10, 5) at
  // bound 0: q is 0, r is 5, b is 10, t is 5, half is 3, and the true 2.5 becomes 3.
  const std::int64_t t = (2 * r * b) / d_major;
  // Half of t rounded away from zero.
  const std::int64_t half = t >= 0 ? (t + 1) / 2 : -((-t + 1) / 2);
  return a_minor + q * b + half;
}

// Clips the segment to the viewport by successive endpoint clipping; false when
// nothing of it is left.
bool ClipSegment(End& a, End& b, const Viewport& v) {
  for (;;) {
    const int ca = OutCode(a, v);
    const int cb = OutCode(b, v);
    if ((ca | cb) == 0) return true;
    // Both ends lie beyond the same side, so no part can be visible.
    if ((ca & cb) != 0) return false;
    // The end is moved in place, a before b, and the codes are computed again on the next pass.
    // Later cuts start from the rounded ends, so changing this order can shift pixels.
    End& p = ca != 0 ? a : b;
    const End& o = ca != 0 ? b : a;
    const int code = ca != 0 ? ca : cb;
    if (code & 1) {
      p.y = MeetBoundary(p.x, p.y, o.x, o.y, v.x1);
      p.x = v.x1;
    } else if (code & 2) {
      p.y = MeetBoundary(p.x, p.y, o.x, o.y, v.x2);
      p.x = v.x2;
    } else if (code & 4) {
      p.x = MeetBoundary(p.y, p.x, o.y, o.x, v.y1);
      p.y = v.y1;
    } else {
      p.x = MeetBoundary(p.y, p.x, o.y, o.x, v.y2);
      p.y = v.y2;
    }
  }
}

}  // namespace

void RasterLine(DrawSurface& surface, int x1, int y1, int x2, int y2, int colour,
                std::uint16_t style) {
  End a{x1, y1};
  End b{x2, y2};
  if (!ClipSegment(a, b, surface.viewport())) return;
  // Sloping and horizontal lines run left to right whichever end was given first, which also fixes
  // where the style pattern starts. Vertical lines keep the given direction.
  if (b.x < a.x) std::swap(a, b);
  const int dx = static_cast<int>(b.x - a.x);
  const int ady = static_cast<int>(std::llabs(b.y - a.y));
  const int sy = b.y >= a.y ? 1 : -1;
  int x = static_cast<int>(a.x);
  int y = static_cast<int>(a.y);
  std::uint16_t mask = style;
  auto plot = [&](int px, int py) {
    // The mask rotates for gaps as well as drawn pixels, repeating every 16: 0xF0F0 draws four and
    // skips four. The pattern starts at the clipped end, not at the original one.
    if (mask & 0x8000) surface.Plot(px, py, colour);
    mask = static_cast<std::uint16_t>((mask << 1) | (mask >> 15));
  };
  if (dx == 0) {
    for (int k = 0; k <= ady; ++k) plot(x, y + k * sy);
  } else if (ady < dx) {
    // The line steps sideways once the exact position is a quarter pixel or more past the current
    // row. For dx 8 and ady 2, d starts at 0, so row 0 gets one pixel, row 1 gets x 1 to 4 and row
    // 2 gets x 5 to 8.
    int d = 4 * ady - dx;
    for (int k = 0; k <= dx; ++k) {
      plot(x, y);
      if (d < 0) {
        d += 4 * ady;
      } else {
        d += 4 * (ady - dx);
        y += sy;
      }
      ++x;
    }
  } else {
    // The same rule with the axes exchanged. An exact diagonal lands here too; d stays positive,
    // so x steps after each pixel.
    int d = 4 * dx - ady;
    for (int k = 0; k <= ady; ++k) {
      plot(x, y);
      if (d < 0) {
        d += 4 * dx;
      } else {
        d += 4 * (dx - ady);
        ++x;
      }
      y += sy;
    }
  }
}

void SetPoint(DrawSurface& surface, PointArg point, ColourArg colour) {
  surface.RequireGraphics();
  const int c = ColourOrForeground(surface, colour);
  const Position p = Resolve(surface, point);
  surface.Plot(p.x, p.y, c);
  surface.drawing_colour = c;
}

void DrawLine(DrawSurface& surface, PointArg from, PointArg to, ColourArg colour,
              std::uint16_t style) {
  surface.RequireGraphics();
  const int c = ColourOrForeground(surface, colour);
  const Position a = Resolve(surface, from);
  const Position b = Resolve(surface, to);
  RasterLine(surface, a.x, a.y, b.x, b.y, c, style);
  surface.drawing_colour = c;
}

void DrawBox(DrawSurface& surface, PointArg corner1, PointArg corner2, ColourArg colour) {
  surface.RequireGraphics();
  const int c = ColourOrForeground(surface, colour);
  const Position a = Resolve(surface, corner1);
  const Position b = Resolve(surface, corner2);
  // RasterLine leaves the pen alone, so after the four edges it still stands at the second corner.
  // Corners are covered by two edges, in one colour.
  RasterLine(surface, b.x, b.y, a.x, b.y, c);
  RasterLine(surface, b.x, a.y, a.x, a.y, c);
  RasterLine(surface, b.x, b.y, b.x, a.y, c);
  RasterLine(surface, a.x, b.y, a.x, a.y, c);
  surface.drawing_colour = c;
}

BlockImage CaptureBlock(DrawSurface& surface, PointArg corner1, PointArg corner2) {
  surface.RequireGraphics();
  const Position a = Resolve(surface, corner1);
  const Position b = Resolve(surface, corner2);
  const int x1 = std::min(a.x, b.x), x2 = std::max(a.x, b.x);
  const int y1 = std::min(a.y, b.y), y2 = std::max(a.y, b.y);
  // Checking the two extreme corners covers the whole rectangle. The pen has already moved when
  // the call is refused.
  if (!DrawSurface::OnScreen(x1, y1) || !DrawSurface::OnScreen(x2, y2)) IllegalFunctionCall();
  // Both corners belong to the block: x from 10 to 12 is 3 wide, and equal corners capture one
  // pixel.
  BlockImage image{x2 - x1 + 1, y2 - y1 + 1, {}};
  image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) image.pixels.push_back(surface.GetPixel(x, y));
  }
  return image;
}

void PutBlock(DrawSurface& surface, PointArg position, const BlockImage& image, PutAction action) {
  surface.RequireGraphics();
  const Position p = Resolve(surface, position);
  const Viewport& v = surface.viewport();
  // The block needs at least one pixel and must fit entirely; this is tested before the first
  // write, so a refused block leaves the page unchanged.
  if (image.width < 1 || image.height < 1 || !v.Contains(p.x, p.y) ||
      !v.Contains(p.x + image.width - 1, p.y + image.height - 1)) {
    IllegalFunctionCall();
  }
  for (int j = 0; j < image.height; ++j) {
    for (int i = 0; i < image.width; ++i) {
      const std::uint8_t src = image.pixels[static_cast<std::size_t>(j) * image.width + i];
      const std::uint8_t dst = surface.GetPixel(p.x + i, p.y + j);
      std::uint8_t out = src;
      switch (action) {
        case PutAction::kOr: out = dst | src; break;
        case PutAction::kAnd: out = dst & src; break;
        case PutAction::kInvertedCopy: out = static_cast<std::uint8_t>(15 - src); break;
        case PutAction::kCopy: out = src; break;
        // Putting the same block twice restores the page: 5 ^ 3 is 6, and 6 ^ 3 is 5 again.
        case PutAction::kXor: out = dst ^ src; break;
      }
      surface.PutPixel(p.x + i, p.y + j, out & 15);
    }
  }
}

}  // namespace chromalo
