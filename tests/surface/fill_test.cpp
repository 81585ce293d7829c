// Solid and pattern boundary fills on small outlines with exact pixel expectations.
#include "surface/fill.h"

#include <gtest/gtest.h>

#include "tests/support/fatal.h"

namespace chromalo {
namespace {

// A colour-7 rectangle outline from (x1, y1) to (x2, y2).
void Frame(DrawSurface& s, int x1, int y1, int x2, int y2) {
  DrawBox(s, PointArg::At(x1, y1), PointArg::At(x2, y2), 7);
}

// Scans the whole of page 0, outside the frame and viewport too, so an exact count also catches
// paint that leaked somewhere the single-pixel checks do not look.
int Count(const DrawSurface& s, int colour) {
  int n = 0;
  for (std::uint8_t p : s.page(0)) n += p == colour;
  return n;
}

TEST(FillRegion, PaintsExactlyTheInsideAndRepeatingChangesNothing) {
  DrawSurface s;
  Frame(s, 10, 10, 30, 20);
  FillRegion(s, PointArg::At(15, 15), 4, 7);
  // The outline takes columns 10 and 30 and rows 10 and 20, leaving columns 11..29 and rows
  // 11..19.
  EXPECT_EQ(Count(s, 4), 19 * 9);
  EXPECT_EQ(s.GetPixel(11, 11), 4);
  EXPECT_EQ(s.GetPixel(29, 19), 4);
  EXPECT_EQ(s.GetPixel(10, 10), 7);
  EXPECT_EQ(s.GetPixel(31, 15), 0);
  EXPECT_EQ(s.pen, (Pen{15, 15}));
  EXPECT_EQ(s.drawing_colour, 4);
  const Page before = s.page(0);
  // A different seed in the same region: everything it meets already holds 4, so the page must
  // come out identical.
  FillRegion(s, PointArg::At(20, 12), 4, 7);
  EXPECT_EQ(s.page(0), before);
}

TEST(FillRegion, SeedOnTheBorderPaintsNothing) {
  DrawSurface s;
  Frame(s, 10, 10, 30, 20);
  const Page before = s.page(0);
  FillRegion(s, PointArg::At(10, 15), 4, 7);
  EXPECT_EQ(s.page(0), before);
}

TEST(FillRegion, LeaksThroughAOnePixelGapButNotADiagonalOne) {
  DrawSurface gap;
  Frame(gap, 10, 10, 30, 20);
  // Opens the right side at one pixel; (100, 100) lies far outside, so it turns 4 only if the fill
  // passed through.
  gap.PutPixel(30, 15, 0);
  FillRegion(gap, PointArg::At(15, 15), 4, 7);
  EXPECT_EQ(gap.GetPixel(100, 100), 4);

  // A diamond of 45-degree lines: its pixels touch only at their corners.
  DrawSurface diagonal;
  DrawLine(diagonal, PointArg::At(50, 10), PointArg::At(70, 30), 7);
  DrawLine(diagonal, PointArg::At(70, 30), PointArg::At(50, 50), 7);
  DrawLine(diagonal, PointArg::At(50, 50), PointArg::At(30, 30), 7);
  DrawLine(diagonal, PointArg::At(30, 30), PointArg::At(50, 10), 7);
  FillRegion(diagonal, PointArg::At(50, 30), 4, 7);
  EXPECT_EQ(diagonal.GetPixel(100, 100), 0);
  EXPECT_EQ(diagonal.GetPixel(50, 11), 4);
  // The inside spans dy -19..19, and |dy| summed over those rows is 19 * 20, giving 1521 - 760 =
  // 761 pixels. The topmost row, y 11, is the single pixel (50, 11) checked above.
  EXPECT_EQ(Count(diagonal, 4), 39 * 39 - 2 * 19 * 20);  // rows of 39 - 2|dy| pixels
}

TEST(FillRegion, FillsAroundIslandsAndIntoConcaveArms) {
  DrawSurface s;
  Frame(s, 10, 10, 60, 40);
  Frame(s, 20, 15, 30, 25);                               // island
  DrawLine(s, PointArg::At(40, 10), PointArg::At(40, 35), 7);  // wall with a way round below
  FillRegion(s, PointArg::At(50, 20), 2, 7);
  EXPECT_EQ(s.GetPixel(12, 12), 2);
  EXPECT_EQ(s.GetPixel(35, 12), 2);
  EXPECT_EQ(s.GetPixel(25, 20), 0);  // inside the island
  // The wall's top pixel lies on the frame, so only rows 11..35 count, 25 pixels. The island is
  // taken off with its outline, since neither that nor its inside is painted: 1421 - 25 - 121 =
  // 1275.
  EXPECT_EQ(Count(s, 2), 49 * 29 - 25 /* wall */ - 11 * 11 /* island */);
}

TEST(FillRegion, StopsAtASpanItDidNotChange) {
  DrawSurface s;
  Frame(s, 10, 10, 30, 30);
  // Colour 5 is the paint, not the border, so this row does not bound the region; it stops the
  // fill only because painting it changes no pixel.
  DrawLine(s, PointArg::At(11, 20), PointArg::At(29, 20), 5);  // a row already in the paint colour
  FillRegion(s, PointArg::At(15, 15), 5, 7);
  EXPECT_EQ(s.GetPixel(15, 19), 5);
  EXPECT_EQ(s.GetPixel(15, 25), 0);  // below the unchanged row nothing was filled
}

TEST(FillRegion, StaysInsideTheViewport) {
  DrawSurface s;
  s.SetViewport(100, 100, 200, 150);
  FillRegion(s, PointArg::At(150, 120), 3, 7);
  // No pixel of colour 7 exists here, so the viewport alone bounds the fill; its corners are
  // inclusive, hence 101 by 51.
  EXPECT_EQ(Count(s, 3), 101 * 51);
  FillRegion(s, PointArg::At(50, 50), 4, 7);  // seed outside: nothing
  EXPECT_EQ(Count(s, 4), 0);
}

TEST(FillRegion, OmittedColours) {
  DrawSurface s;
  s.SetForegroundColour(1);
  DrawBox(s, PointArg::At(10, 10), PointArg::At(20, 20), 1);
  FillRegion(s, PointArg::At(15, 15));  // paint 1, bounded by 1
  EXPECT_EQ(s.GetPixel(15, 15), 1);
  EXPECT_EQ(s.GetPixel(25, 15), 0);
}

TEST(FillPattern, RowsAreAnchoredToTheScreenWhateverTheSeed) {
  const TilePattern pattern{0x55, 0xFF, 0xFF, 0xFF, 0xAA, 0xFF, 0xFF, 0xFF};
  // One odd and one even seed row: a pattern counted from the seed would swap the two rows for one
  // of them.
  for (int seed_y : {13, 14}) {
    DrawSurface s;
    Frame(s, 10, 10, 30, 20);
    FillPattern(s, PointArg::At(15, seed_y), pattern, 7);
    EXPECT_EQ(s.GetPixel(16, 12), 14) << seed_y;  // even row: bytes 0..3, x 16 is bit 7 = 0
    EXPECT_EQ(s.GetPixel(17, 12), 15) << seed_y;
    EXPECT_EQ(s.GetPixel(16, 13), 15) << seed_y;  // odd row: bytes 4..7
    EXPECT_EQ(s.GetPixel(17, 13), 14) << seed_y;
    EXPECT_EQ(s.pen, (Pen{15, static_cast<std::int16_t>(seed_y)}));
  }
}

TEST(FillPattern, ABlackFirstRowStillFillsABlackRegion) {
  // Row 0 is colour 0 and row 1 colour 1. Painting an even row of a black region changes nothing,
  // yet the fill has to carry on past it, unlike at the unchanged row of a solid fill.
  const TilePattern pattern{0, 0, 0, 0, 0xFF, 0, 0, 0};
  DrawSurface s;
  Frame(s, 10, 10, 30, 20);
  FillPattern(s, PointArg::At(15, 12), pattern, 7);  // the seed row is a black row
  for (int y = 11; y <= 19; ++y) EXPECT_EQ(s.GetPixel(20, y), y % 2 ? 1 : 0) << y;
}

TEST(FillPattern, ABlackRowAroundAnIslandEnds) {
  // Black rows look the same before and after painting, so pixels alone cannot show that a row was
  // visited; the way round the island would let a fill circle for ever.
  const TilePattern pattern{0, 0, 0, 0, 0xFF, 0, 0, 0};
  DrawSurface s;
  Frame(s, 10, 10, 60, 50);
  Frame(s, 25, 25, 45, 35);
  FillPattern(s, PointArg::At(15, 15), pattern, 7);
  for (int y = 11; y <= 49; ++y) {
    EXPECT_EQ(s.GetPixel(50, y), y % 2 ? 1 : 0) << y;
    EXPECT_EQ(s.GetPixel(12, y), y % 2 ? 1 : 0) << y;
  }
  EXPECT_EQ(s.GetPixel(30, 31), 0);  // the island's inside stays
  // An all-black pattern over black ends too and changes nothing.
  DrawSurface black;
  Frame(black, 10, 10, 60, 50);
  Frame(black, 25, 25, 45, 35);
  const Page before = black.page(0);
  FillPattern(black, PointArg::At(15, 15), TilePattern{0}, 7);
  EXPECT_EQ(black.page(0), before);
}

TEST(FillPattern, OneAndFourRowPatternsRepeat) {
  DrawSurface s;
  Frame(s, 0, 0, 40, 40);
  // Each byte gives one bit of the colour, lowest first. At x 8 the top bits are 0, 1, 1, 1,
  // making 14; at x 10 bit 5 gives 0, 0, 1, 1, making 12.
  FillPattern(s, PointArg::At(5, 5), TilePattern{0x0A, 0xC1, 0xFF, 0xFF}, 7);
  for (int y = 1; y < 40; ++y) EXPECT_EQ(s.GetPixel(8, y), 14);
  for (int y = 1; y < 40; ++y) EXPECT_EQ(s.GetPixel(10, y), 12);
  DrawSurface t;
  Frame(t, 0, 0, 40, 40);
  const TilePattern four{0x99, 0x28, 0x43, 0x2D, 0x41, 0x29, 0x28, 0x45,
                         0x2D, 0x42, 0x29, 0x28, 0x45, 0x2D, 0x42, 0x29};
  FillPattern(t, PointArg::At(5, 5), four, 7);
  // Rows 4 and 8 are both 0 mod 4 and so use the first four bytes. At x 9, bit 6 is set only in
  // the third byte, giving 4.
  const int row0[8] = {1, 4, 10, 1, 11, 8, 4, 13};
  for (int x = 8; x < 16; ++x) {
    EXPECT_EQ(t.GetPixel(x, 4), row0[x - 8]);
    EXPECT_EQ(t.GetPixel(x, 8), row0[x - 8]);
  }
  EXPECT_EQ(t.GetPixel(9, 5), 9);
}

TEST(FillPattern, AnEmptyPatternIsFatal) {
  DrawSurface s;
  // With no rows there is nothing to pick a colour from, so the call must raise the error rather
  // than paint.
  EXPECT_FATAL(FillPattern(s, PointArg::At(5, 5), TilePattern{}, 7),
               ErrorNumber::kIllegalFunctionCall);
}

TEST(Fill, FullScreenFillsComplete) {
  DrawSurface s;
  FillRegion(s, PointArg::At(320, 175), 1, 7);
  EXPECT_EQ(Count(s, 1), kScreenWidth * kScreenHeight);
  DrawSurface t;
  FillPattern(t, PointArg::At(0, 0), TilePattern{0x55, 0xAA, 0x55, 0xAA, 0xAA, 0x55, 0xAA, 0x55}, 7);
  // The tile yields only 5 and 10, never the page's initial 0, so a pixel left unfilled would make
  // the sum fall short.
  EXPECT_EQ(Count(t, 5) + Count(t, 10), kScreenWidth * kScreenHeight);
}

}  // namespace
}  // namespace chromalo
