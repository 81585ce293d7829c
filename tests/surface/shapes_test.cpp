// Points, the line rasteriser with its clipping, boxes and pixel blocks.
#include "surface/shapes.h"

#include <gtest/gtest.h>


#include "tests/support/fatal.h"
#include "tests/support/pixels.h"

namespace chromalo {
namespace {

using testing::Lit;
using testing::Pixels;


// On a shallow line x advances by one and y follows: from (0,0) to (4,1) the exact height at x = 1
// is just 0.25, yet the pixel is already on row 1. The steep case mirrors this with the axes
// exchanged. The last case has equal ends, so there is no direction to step in and one pixel must
// still appear.
TEST(Line, TakesTheMinorStepAfterAQuarterPixel) {
  const struct {
    int x1, y1, x2, y2;
    Pixels expected;
  } cases[] = {
      {0, 0, 4, 1, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {4, 1, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},  // same pixels either way
      {0, 0, 1, 4, {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
      {2, 2, 2, 5, {{2, 2}, {2, 3}, {2, 4}, {2, 5}}},
      {5, 5, 5, 5, {{5, 5}}},
  };
  for (const auto& c : cases) {
    DrawSurface s;
    DrawLine(s, PointArg::At(c.x1, c.y1), PointArg::At(c.x2, c.y2), 7);
    EXPECT_EQ(Lit(s, 0, 0, 10, 10), c.expected) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

TEST(Line, ClipsToTheViewportAndEndsThePenAtTheFullTarget) {
  DrawSurface s;
  s.SetViewport(10, 10, 20, 20);
  DrawLine(s, PointArg::At(0, 15), PointArg::At(30, 15), 7);
  // The viewport's edges belong to it: columns 10 to 20 give 11 pixels, not 10.
  EXPECT_EQ(Lit(s, 0, 0, 40, 40).size(), 11u);
  EXPECT_EQ(s.GetPixel(10, 15), 7);
  EXPECT_EQ(s.GetPixel(20, 15), 7);
  // The pen takes the requested end, not the clipped one at (20,15), so clipping does not shift a
  // relative position that follows.
  EXPECT_EQ(s.pen, (Pen{30, 15}));
  // A sloped line crossing two edges: each end moves onto the edge of its lowest
  // outside bit, (0,3) to (10,10) and (37,28) to (20,17), and the rest is drawn between.
  DrawSurface clipped;
  // On the left edge the height is 3 + 10 * 25 / 37 = 9.76, rounded to 10; on the right edge it is
  // 28 - 17 * 25 / 37 = 16.51, rounded to 17. The line between these rounded ends has slope 0.7
  // instead of 25/37, which is why the comparison is with a fresh line and not with a cut-out of
  // the full one.
  clipped.SetViewport(10, 10, 20, 20);
  DrawLine(clipped, PointArg::At(0, 3), PointArg::At(37, 28), 7);
  DrawSurface expected;
  DrawLine(expected, PointArg::At(10, 10), PointArg::At(20, 17), 7);
  EXPECT_EQ(Lit(clipped, 0, 0, 40, 40), Lit(expected, 0, 0, 40, 40));
}

// Both ends of the first line lie left of and above the screen, and both ends of the second lie
// right of it, so neither can cross the visible area.
TEST(Line, WhollyOutsideDrawsNothing) {
  DrawSurface s;
  DrawLine(s, PointArg::At(-50, -5), PointArg::At(-1, -40), 7);
  DrawLine(s, PointArg::At(700, 10), PointArg::At(900, 300), 7);
  EXPECT_TRUE(Lit(s, 0, 0, 639, 349).empty());
}

TEST(Line, RelativeSecondPositionCountsFromTheFirst) {
  DrawSurface s;
  s.MovePen(100, 100);
  // The first position resolves against the pen to (105,100), the second against that to
  // (105,103). Counted from the old pen, the second would be (100,103).
  DrawLine(s, PointArg::By(5, 0), PointArg::By(0, 3), 7);
  EXPECT_EQ(Lit(s, 0, 0, 200, 200), (Pixels{{105, 100}, {105, 101}, {105, 102}, {105, 103}}));
  EXPECT_EQ(s.pen, (Pen{105, 103}));
  EXPECT_EQ(s.drawing_colour, 7);
}

TEST(Point, OmittedColourIsTheForegroundAndBecomesTheDrawingColour) {
  DrawSurface s;
  s.SetForegroundColour(6);
  SetPoint(s, PointArg::At(3, 4));
  EXPECT_EQ(s.GetPixel(3, 4), 6);
  EXPECT_EQ(s.drawing_colour, 6);
  EXPECT_EQ(s.pen, (Pen{3, 4}));
  SetPoint(s, PointArg::At(-5, 4), 2);  // off the screen: pen moves, nothing drawn
  EXPECT_EQ(s.pen, (Pen{-5, 4}));
  EXPECT_EQ(s.drawing_colour, 2);
}

TEST(Box, DrawsTheOutlineAndLeavesThePenOnTheSecondCorner) {
  DrawSurface s;
  DrawBox(s, PointArg::At(2, 2), PointArg::At(5, 4), 7);
  EXPECT_EQ(Lit(s, 0, 0, 10, 10),
            (Pixels{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 3}, {5, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}));
  EXPECT_EQ(s.pen, (Pen{5, 4}));
}

TEST(Blocks, CaptureAndPutWithEachAction) {
  DrawSurface s;
  s.PutPixel(0, 0, 0b1010);
  s.PutPixel(1, 0, 0b0110);
  // The corners are given right to left. The block must still hold the left pixel first, which the
  // kCopy case shows by putting 0b1010 before 0b0110.
  const BlockImage block = CaptureBlock(s, PointArg::At(1, 0), PointArg::At(0, 0));
  ASSERT_EQ(block.width, 2);
  ASSERT_EQ(block.height, 1);
  const struct {
    PutAction action;
    int first, second;  // over screen pixels 0b1100 and 0b1100
  } cases[] = {{PutAction::kOr, 0b1110, 0b1110},
               {PutAction::kAnd, 0b1000, 0b0100},
               {PutAction::kInvertedCopy, 0b0101, 0b1001},
               {PutAction::kCopy, 0b1010, 0b0110},
               {PutAction::kXor, 0b0110, 0b1010}};
  // Both target pixels are set again for each action because the previous put has changed them.
  // With kXor, 1100 ^ 1010 = 0110 and 1100 ^ 0110 = 1010.
  for (const auto& c : cases) {
    s.PutPixel(10, 10, 0b1100);
    s.PutPixel(11, 10, 0b1100);
    PutBlock(s, PointArg::At(10, 10), block, c.action);
    EXPECT_EQ(s.GetPixel(10, 10), c.first) << static_cast<int>(c.action);
    EXPECT_EQ(s.GetPixel(11, 10), c.second) << static_cast<int>(c.action);
  }
}

TEST(Blocks, XorTwiceRestoresAndAndOfBlackBlanks) {
  DrawSurface s;
  DrawLine(s, PointArg::At(0, 0), PointArg::At(30, 20), 9);
  const Page before = s.page(0);
  // The block is taken before the first put, so both puts apply the same pixels although the
  // target overlaps the captured area.
  const BlockImage block = CaptureBlock(s, PointArg::At(0, 0), PointArg::At(20, 20));
  PutBlock(s, PointArg::At(5, 3), block, PutAction::kXor);
  EXPECT_NE(s.page(0), before);
  PutBlock(s, PointArg::At(5, 3), block, PutAction::kXor);
  EXPECT_EQ(s.page(0), before);
  // Nothing was drawn here, so the 41 by 31 block is all colour 0, and ANDing with it clears the
  // whole line, which ends at (30,20).
  const BlockImage black = CaptureBlock(s, PointArg::At(100, 100), PointArg::At(140, 130));
  PutBlock(s, PointArg::At(0, 0), black, PutAction::kAnd);
  EXPECT_TRUE(Lit(s, 0, 0, 40, 30).empty());
  EXPECT_EQ(s.pen, (Pen{0, 0}));
}

TEST(Blocks, PutMustLieInsideTheViewport) {
  DrawSurface s;
  const BlockImage block = CaptureBlock(s, PointArg::At(0, 0), PointArg::At(9, 9));
  // A put is refused where a line would be clipped. The block is 10 wide, so from x = 630 its last
  // column is 639, and from 631 it would be 640.
  PutBlock(s, PointArg::At(630, 0), block, PutAction::kCopy);  // reaches x 639
  EXPECT_FATAL(PutBlock(s, PointArg::At(631, 0), block, PutAction::kCopy),
               ErrorNumber::kIllegalFunctionCall);
  // The viewport is the limit, not the screen: 95 + 9 = 104 is still on the screen but beyond
  // column 100.
  s.SetViewport(0, 0, 100, 100);
  EXPECT_FATAL(PutBlock(s, PointArg::At(95, 0), block, PutAction::kCopy),
               ErrorNumber::kIllegalFunctionCall);
}

}  // namespace
}  // namespace chromalo
