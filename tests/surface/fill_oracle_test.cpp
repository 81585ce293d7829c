// The shipped boundary fills against the first-written procedure kept in
// fill_oracle.cpp: the same pixels, pen and drawing colour (or the same fatal error)
// on random outline images, paints, patterns, seeds and viewports.
//
// CHROMALO_FILL_CASES=N runs N random cases instead of the default few thousand,
// and with it the full-screen mazes, on which the first-written procedure takes
// about half a second each.
#include "tests/surface/fill_oracle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "surface/errors.h"
#include "surface/shapes.h"

namespace chromalo {
namespace {

using fill_oracle::OracleFillPattern;
using fill_oracle::OracleFillRegion;

long CasesFromEnvironment(long fallback) {
  const char* text = std::getenv("CHROMALO_FILL_CASES");
  return text ? std::strtol(text, nullptr, 10) : fallback;
}

struct Area {
  int x1, y1, x2, y2;
};

// The walls of the brick maze: x mod 4 = 3 on even rows, x mod 4 = 1 on odd rows.
bool BrickWall(int x, int y) { return x % 4 == (y % 2 ? 1 : 3); }

// A maze of one-pixel corridors on the even pixels of the area, carved from (x1, y1)
// by a random depth-first walk.
void CarveMaze(DrawSurface& s, const Area& a, int wall, int floor, std::mt19937& rng) {
  for (int y = a.y1; y <= a.y2; ++y)
    for (int x = a.x1; x <= a.x2; ++x) s.PutPixel(x, y, wall);
  const int cw = (a.x2 - a.x1) / 2 + 1, ch = (a.y2 - a.y1) / 2 + 1;
  std::vector<bool> seen(static_cast<std::size_t>(cw * ch), false);
  std::vector<std::pair<int, int>> stack{{0, 0}};
  seen[0] = true;
  s.PutPixel(a.x1, a.y1, floor);
  while (!stack.empty()) {
    const auto [cx, cy] = stack.back();
    const int order = static_cast<int>(rng() % 24);
    static constexpr int kDx[4] = {1, -1, 0, 0}, kDy[4] = {0, 0, 1, -1};
    int moved = -1;
    for (int k = 0; k < 4 && moved < 0; ++k) {
      const int d = (order + k * (1 + order % 3)) % 4;
      const int nx = cx + kDx[d], ny = cy + kDy[d];
      if (nx < 0 || ny < 0 || nx >= cw || ny >= ch || seen[ny * cw + nx]) continue;
      seen[ny * cw + nx] = true;
      s.PutPixel(a.x1 + cx * 2 + kDx[d], a.y1 + cy * 2 + kDy[d], floor);
      s.PutPixel(a.x1 + nx * 2, a.y1 + ny * 2, floor);
      stack.push_back({nx, ny});
      moved = d;
    }
    if (moved < 0) stack.pop_back();
  }
}

struct Case {
  bool pattern_fill = false;
  std::optional<TilePattern> tile;
  ColourArg paint, border;
  int seed_x = 0, seed_y = 0;
  int foreground = 15;
  std::optional<Area> viewport;
};

std::string Describe(long index, const Case& c) {
  std::string d = "case " + std::to_string(index) + (c.pattern_fill ? " pattern" : " solid") +
                  " seed (" + std::to_string(c.seed_x) + "," + std::to_string(c.seed_y) + ")";
  if (c.tile) d += " rows " + std::to_string(c.tile->rows());
  if (c.paint) d += " paint " + std::to_string(*c.paint);
  if (c.border) d += " border " + std::to_string(*c.border);
  return d;
}

// Colours drawn from a few, so that regions often already hold the paint.
int SomeColour(std::mt19937& rng, int border) {
  switch (rng() % 4) {
    case 0: return border;
    case 1: return 0;
    default: return static_cast<int>(rng() % 16);
  }
}

TilePattern RandomTile(std::mt19937& rng, int border) {
  const int rows = 1 + static_cast<int>(rng() % (rng() % 4 == 0 ? 12 : 4));
  std::vector<std::uint8_t> bytes;
  const bool avoid_border = rng() % 2;
  for (int row = 0; row < rows; ++row) {
    const int kind = static_cast<int>(rng() % 5);
    for (int plane = 0; plane < 4; ++plane) {
      std::uint8_t b = 0;
      if (kind == 1) b = 0xFF;                          // one colour
      if (kind >= 2) b = static_cast<std::uint8_t>(rng());  // mixed; kind 0 is a blank row
      bytes.push_back(b);
    }
    if (avoid_border && kind != 0) {
      // Rewrite the row's pixels of the border colour, as the program's swatches have none.
      for (int bit = 0; bit < 8; ++bit) {
        int c = 0;
        for (int plane = 0; plane < 4; ++plane) c |= ((bytes[row * 4 + plane] >> (7 - bit)) & 1) << plane;
        if (c == border) bytes[row * 4 + (border & 1 ? 0 : 1)] ^= static_cast<std::uint8_t>(0x80 >> bit);
      }
    }
  }
  // Now and then a byte count that is not a whole number of rows.
  if (rng() % 5 == 0 && bytes.size() > 1) bytes.resize(bytes.size() - 1 - rng() % 3 % bytes.size());
  if (bytes.empty()) bytes.push_back(0);
  return TilePattern(bytes);
}

// Draws a random outline picture in the area: noise, walls, lines, boxes, a maze
// or bricks, and now and then regions that already show the paint.
void DrawPicture(DrawSurface& s, const Area& a, const Case& c, bool dense, int border, std::mt19937& rng) {
  const int kind = dense ? 2 + static_cast<int>(rng() % 3) : static_cast<int>(rng() % 6);
  const int ground = rng() % 3 == 0 ? static_cast<int>(rng() % 16) : 0;
  for (int y = a.y1; y <= a.y2; ++y)
    for (int x = a.x1; x <= a.x2; ++x) s.PutPixel(x, y, ground);
  const auto rx = [&] { return a.x1 + static_cast<int>(rng() % (a.x2 - a.x1 + 1)); };
  const auto ry = [&] { return a.y1 + static_cast<int>(rng() % (a.y2 - a.y1 + 1)); };
  switch (kind) {
    case 0: {  // noise of border pixels and other colours
      const int density = 5 + static_cast<int>(rng() % 50);
      for (int y = a.y1; y <= a.y2; ++y)
        for (int x = a.x1; x <= a.x2; ++x) {
          const int roll = static_cast<int>(rng() % 100);
          if (roll < density) s.PutPixel(x, y, border);
          else if (roll < density + 15) s.PutPixel(x, y, SomeColour(rng, border));
        }
      break;
    }
    case 1:  // lines and boxes
      for (int n = static_cast<int>(rng() % 12); n >= 0; --n) {
        if (rng() % 3 == 0) DrawBox(s, PointArg::At(rx(), ry()), PointArg::At(rx(), ry()), border);
        else DrawLine(s, PointArg::At(rx(), ry()), PointArg::At(rx(), ry()), border);
      }
      break;
    case 2:
      if (a.x2 > a.x1 && a.y2 > a.y1) CarveMaze(s, a, border, ground == border ? 0 : ground, rng);
      break;
    case 3:  // bricks, with a few holes
      for (int y = a.y1; y <= a.y2; ++y)
        for (int x = a.x1; x <= a.x2; ++x)
          if (BrickWall(x, y) && rng() % 40 != 0) s.PutPixel(x, y, border);
      break;
    case 4:  // vertical combs with random gaps
      for (int x = a.x1 + 1; x <= a.x2; x += 2) {
        const int gap = ry();
        for (int y = a.y1; y <= a.y2; ++y)
          if (y != gap) s.PutPixel(x, y, border);
      }
      break;
    default:  // nested boxes with gaps
      for (int k = 0; a.x1 + 2 * k < a.x2 - 2 * k && a.y1 + 2 * k < a.y2 - 2 * k; ++k) {
        DrawBox(s, PointArg::At(a.x1 + 2 * k, a.y1 + 2 * k), PointArg::At(a.x2 - 2 * k, a.y2 - 2 * k), border);
        if (rng() % 2) s.PutPixel(rx(), a.y1 + 2 * k, ground == border ? 0 : ground);
      }
      break;
  }
  // Many pixels already in the colour the fill gives them, so that whether a part
  // of a span changed (and so what is queued) varies from span to span.
  if (dense && rng() % 2 == 0) {
    const int share = 20 + static_cast<int>(rng() % 70);
    for (int y = a.y1; y <= a.y2; ++y)
      for (int x = a.x1; x <= a.x2; ++x) {
        if (s.GetPixel(x, y) == border || static_cast<int>(rng() % 100) >= share) continue;
        const int colour = c.pattern_fill ? c.tile->ColourAt(y % c.tile->rows(), x) : c.paint.value_or(c.foreground);
        if (colour != border) s.PutPixel(x, y, colour);
      }
  }
  // Part of the picture filled beforehand with the same paint, so that the fill
  // meets spans it does not change.
  if (rng() % 3 == 0) {
    const int px = rx(), py = ry();
    if (c.pattern_fill) FillPattern(s, PointArg::At(px, py), *c.tile, border);
    else FillRegion(s, PointArg::At(px, py), c.paint, border);
    if (rng() % 2) {  // and then partly spoilt again
      for (int n = static_cast<int>(rng() % 30); n >= 0; --n) s.PutPixel(rx(), ry(), SomeColour(rng, border));
    }
  }
}

// Runs one fill with both procedures on copies of the surface and compares.
void Compare(const DrawSurface& start, const Case& c, const std::string& what) {
  DrawSurface mine = start, theirs = start;
  std::optional<ErrorNumber> my_error, their_error;
  try {
    if (c.pattern_fill) FillPattern(mine, PointArg::At(c.seed_x, c.seed_y), *c.tile, c.border);
    else FillRegion(mine, PointArg::At(c.seed_x, c.seed_y), c.paint, c.border);
  } catch (const FatalError& e) {
    my_error = e.number();
  }
  try {
    if (c.pattern_fill) OracleFillPattern(theirs, PointArg::At(c.seed_x, c.seed_y), *c.tile, c.border);
    else OracleFillRegion(theirs, PointArg::At(c.seed_x, c.seed_y), c.paint, c.border);
  } catch (const FatalError& e) {
    their_error = e.number();
  }
  ASSERT_EQ(my_error, their_error) << what;
  if (my_error) return;
  const Page& a = mine.page(0);
  const Page& b = theirs.page(0);
  for (std::size_t i = 0; a != b && i < a.size(); ++i) {
    ASSERT_EQ(a[i], b[i]) << what << ": first difference at (" << i % kScreenWidth << ","
                          << i / kScreenWidth << ")";
  }
  ASSERT_EQ(mine.pen, theirs.pen) << what;
  ASSERT_EQ(mine.drawing_colour, theirs.drawing_colour) << what;
}

// `dense`: a wider maze-like picture in a viewport of its own, where the fill meets
// the same rows again and again.
void RunRandomCase(long index, bool dense) {
  std::mt19937 rng(static_cast<std::uint32_t>((dense ? 0xD0000000u : 0x5EED0000u) + index));
  Case c;
  const int border = rng() % 4 ? 7 : static_cast<int>(rng() % 17);  // 16 draws as 15
  c.border = rng() % 8 ? ColourArg(border) : std::nullopt;
  c.foreground = static_cast<int>(rng() % 16);
  const int bound = c.border ? DrawSurface::ClampColour(*c.border) : -1;
  c.pattern_fill = rng() % 2;
  if (c.pattern_fill) {
    c.tile = RandomTile(rng, c.border ? bound : c.foreground);
  } else {
    const int roll = static_cast<int>(rng() % 10);
    const int colour = roll == 1 && c.border ? bound : static_cast<int>(rng() % 16);
    c.paint = roll == 0 ? std::nullopt : ColourArg(colour);
  }

  // A picture area, mostly small; the fill's viewport inside, around or across it.
  Area area;
  const bool big = !dense && rng() % 50 == 0;
  const int w = big ? kScreenWidth : dense ? 64 + static_cast<int>(rng() % 128) : 1 + static_cast<int>(rng() % 90);
  const int h = big ? 4 + static_cast<int>(rng() % 16) : dense ? 8 + static_cast<int>(rng() % 24) : 1 + static_cast<int>(rng() % 60);
  area.x1 = static_cast<int>(rng() % (kScreenWidth - w + 1));
  area.y1 = static_cast<int>(rng() % (kScreenHeight - h + 1));
  area.x2 = area.x1 + w - 1;
  area.y2 = area.y1 + h - 1;

  DrawSurface s;
  s.SetForegroundColour(c.foreground);
  DrawPicture(s, area, c, dense, c.border ? bound : (c.pattern_fill ? c.foreground : (c.paint ? *c.paint : c.foreground)), rng);
  if (dense) {
    s.SetViewport(area.x1, area.y1, area.x2, area.y2);
    s.SetForegroundColour(c.foreground);
  } else if (rng() % 3 != 0) {
    const auto inset = [&](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
    int vx1 = inset(std::max(0, area.x1 - 3), area.x2), vx2 = inset(vx1, std::min(kScreenWidth - 1, area.x2 + 3));
    int vy1 = inset(std::max(0, area.y1 - 3), area.y2), vy2 = inset(vy1, std::min(kScreenHeight - 1, area.y2 + 3));
    // A viewport is at least two pixels across each way.
    if (vx2 == vx1) vx2 = vx1 < kScreenWidth - 1 ? vx1 + 1 : vx1 - 1;
    if (vy2 == vy1) vy2 = vy1 < kScreenHeight - 1 ? vy1 + 1 : vy1 - 1;
    s.SetViewport(vx1, vy1, vx2, vy2);
    s.SetForegroundColour(c.foreground);
  }
  // Seeds mostly inside the area, now and then just outside it or off the screen.
  switch (rng() % 12) {
    case 0:
      c.seed_x = area.x1 - 1 - static_cast<int>(rng() % 3);
      c.seed_y = area.y2 + static_cast<int>(rng() % 3);
      break;
    case 1:
      c.seed_x = -5 + static_cast<int>(rng() % 660);
      c.seed_y = rng() % 2 ? -2 : 352;
      break;
    default:
      c.seed_x = area.x1 + static_cast<int>(rng() % w);
      c.seed_y = area.y1 + static_cast<int>(rng() % h);
  }
  Compare(s, c, Describe(index, c));
}

TEST(FillAgainstOracle, RandomPicturesPatternsSeedsAndViewports) {
  const long cases = CasesFromEnvironment(3000);
  for (long i = 0; i < cases; ++i) {
    RunRandomCase(i, false);
    if (HasFatalFailure()) return;
  }
  for (long i = 0; i < cases / 5; ++i) {
    RunRandomCase(i, true);
    if (HasFatalFailure()) return;
  }
}

// The brick maze of the full screen width and the other mazes that made the
// first-written procedure stall, each with a solid paint, a two-colour pattern and
// a pattern with a blank row, from a seed inside and over a half-filled copy.
TEST(FillAgainstOracle, Mazes) {
  const bool full = CasesFromEnvironment(0) > 0;
  const int height = full ? kScreenHeight : 40;
  const int width = full ? kScreenWidth : 200;
  DrawSurface bricks;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (BrickWall(x, y)) bricks.PutPixel(x, y, 7);
  DrawSurface maze;
  std::mt19937 rng(7);
  CarveMaze(maze, {0, 0, width - 1, height - 1}, 7, 0, rng);
  DrawSurface comb;
  for (int x = 1; x < width; x += 2)
    for (int y = x % 4 == 1 ? 1 : 0; y < height - (x % 4 == 3 ? 1 : 0); ++y) comb.PutPixel(x, y, 7);
  const TilePattern checker{0x55, 0xAA, 0xFF, 0xFF, 0xAA, 0x55, 0xFF, 0xFF};
  const TilePattern striped{0, 0, 0, 0, 0xFF, 0x00, 0xFF, 0x00};
  int n = 0;
  for (DrawSurface* picture : {&bricks, &maze, &comb}) {
    if (!full) picture->SetViewport(0, 0, width - 1, height - 1);
    for (int fill = 0; fill < 3; ++fill) {
      Case c;
      c.border = 7;
      c.seed_x = 4;
      c.seed_y = 2;
      c.pattern_fill = fill > 0;
      if (fill == 0) c.paint = 4;
      if (fill == 1) c.tile = checker;
      if (fill == 2) c.tile = striped;
      Compare(*picture, c, "maze " + std::to_string(n++));
      DrawSurface half = *picture;
      for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width; ++x)
          if (half.GetPixel(x, y) != 7) half.PutPixel(x, y, c.tile ? c.tile->ColourAt(y % c.tile->rows(), x) : 4);
      Compare(half, c, "half-filled maze " + std::to_string(n++));
    }
  }
}

// Open regions of long spans where a row already shows the colours the fill gives
// it: the procedure stops there, and the rows beyond it stay as they were.
TEST(FillAgainstOracle, OpenRegionsStopAtARowAlreadyPainted) {
  const TilePattern checker{0x55, 0xAA, 0xFF, 0xFF, 0xAA, 0x55, 0xFF, 0xFF};
  for (int fill = 0; fill < 2; ++fill) {
    for (const int row : {300, 2}) {
      DrawSurface s;
      DrawBox(s, PointArg::At(100, 50), PointArg::At(200, 120), 7);  // an island
      for (int x = 0; x < kScreenWidth; ++x) s.PutPixel(x, row, fill == 0 ? 4 : checker.ColourAt(row % 2, x));
      Case c;
      c.border = 7;
      c.seed_x = 320;
      c.seed_y = 175;
      c.pattern_fill = fill == 1;
      if (fill == 0) c.paint = 4;
      else c.tile = checker;
      Compare(s, c, "row " + std::to_string(row));
    }
  }
}

}  // namespace
}  // namespace chromalo
