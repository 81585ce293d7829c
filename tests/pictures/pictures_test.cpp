// Both picture sets: operation counts by kind, the first operation, the colours
// drawn and the area drawn in.
#include "pictures/chooser_pages.h"

#include <gtest/gtest.h>

#include "program/text_grid.h"

namespace chromalo {
namespace {

// The nine counts fill OpCounts by position, so their order matters and swapping two would still
// compile. Picture 9's {7, 18, 0, 0, 24, 18, 0, 1, 1} reads as 7 points, 18 draws, no lines or
// boxes, 24 circles, 18 arcs, no text, one clip and one unclip.
struct Expected {
  int number;
  OpCounts counts;  // point, draw, line, box, circle, arc, text, clip, unclip
};

constexpr Expected kSet1[] = {
    {1, {1, 10, 0, 0, 2, 0, 0, 0, 0}},   {2, {1, 11, 0, 0, 1, 0, 0, 0, 0}},
    {3, {1, 9, 0, 0, 12, 0, 0, 0, 0}},   {4, {1, 4, 0, 0, 6, 0, 2, 0, 0}},
    {5, {1, 1, 5, 0, 21, 4, 0, 0, 0}},   {6, {11, 11, 0, 0, 4, 7, 0, 0, 0}},
    {7, {2, 4, 0, 0, 9, 9, 0, 0, 0}},    {8, {4, 5, 0, 0, 6, 11, 0, 0, 0}},
    {9, {7, 18, 0, 0, 24, 18, 0, 1, 1}}, {10, {1, 6, 0, 0, 1, 13, 0, 0, 0}},
    {11, {1, 7, 11, 0, 0, 14, 0, 0, 0}}, {12, {1, 7, 0, 0, 17, 3, 0, 0, 0}},
    {13, {1, 4, 0, 0, 0, 10, 0, 0, 0}},  {14, {1, 7, 1, 0, 1, 7, 0, 0, 0}},
};

constexpr Expected kSet2[] = {
    {1, {1, 0, 186, 0, 13, 56, 0, 0, 0}}, {2, {2, 2, 0, 18, 2, 2, 0, 0, 0}},
    {3, {2, 0, 51, 0, 6, 63, 0, 0, 0}},   {4, {9, 22, 13, 0, 17, 9, 0, 0, 0}},
    {5, {0, 0, 60, 0, 3, 15, 0, 0, 0}},   {6, {1, 0, 96, 0, 13, 26, 0, 0, 0}},
    {7, {0, 0, 107, 0, 4, 12, 0, 0, 0}},  {8, {0, 0, 80, 0, 11, 10, 0, 0, 0}},
    {9, {0, 0, 85, 0, 1, 7, 0, 0, 0}},    {10, {0, 0, 15, 0, 9, 21, 0, 0, 0}},
    {11, {0, 12, 17, 0, 5, 60, 0, 0, 0}}, {12, {1, 1, 10, 0, 17, 10, 0, 0, 0}},
    {13, {0, 3, 9, 0, 15, 5, 0, 0, 0}},   {14, {0, 0, 0, 0, 6, 24, 0, 0, 0}},
    {15, {0, 0, 0, 0, 4, 24, 0, 0, 0}},
};

// The count tests compare these strings instead of the structs, so a failure prints both sides
// with each kind named. A kind left out here would go unchecked in both sets.
std::string Describe(const OpCounts& c) {
  return "point " + std::to_string(c.point) + ", draw " + std::to_string(c.draw) + ", line " +
         std::to_string(c.line) + ", box " + std::to_string(c.box) + ", circle " +
         std::to_string(c.circle) + ", arc " + std::to_string(c.arc) + ", text " +
         std::to_string(c.text) + ", clip " + std::to_string(c.clip) + ", unclip " +
         std::to_string(c.unclip);
}

// A canvas as the program leaves it before drawing a picture, with a drawing colour
// and pen that no picture may rely on.
DrawSurface FreshCanvas() {
  DrawSurface s;
  ClearCanvas(s);
  // Set after ClearCanvas so that clearing cannot replace them. A picture that relied on earlier
  // state would then draw in colour 12 or from (600,20), outside the expected area, where
  // ExpectDrawnInside can notice it.
  s.drawing_colour = 12;
  s.MovePen(600, 20);
  return s;
}

// Both corners belong to the area: with x2 at 499, a pixel at x 499 passes and one at x 500 fails.
struct Area {
  int x1, y1, x2, y2;
};

// Every pixel the picture changed lies in the area (or is one of the allowed
// corner points) and has one of the allowed colours.
void ExpectDrawnInside(const DrawSurface& before, const DrawSurface& after, Area area,
                       std::initializer_list<std::pair<int, int>> allowed_points,
                       std::initializer_list<int> colours, const std::string& name) {
  int outside = 0, wrong_colour = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int now = after.GetPixel(x, y);
      // Only changed pixels are judged, so a stroke in the colour a pixel already had passes
      // unseen wherever it lies.
      if (now == before.GetPixel(x, y)) continue;
      bool allowed = false;
      for (auto [px, py] : allowed_points) allowed |= px == x && py == y;
      // This skips the colour check as well as the area check, so an allowed point may have any
      // colour.
      if (allowed) continue;
      if (x < area.x1 || x > area.x2 || y < area.y1 || y > area.y2) {
        // At most three pixels are reported, so a misplaced picture does not flood the log. An
        // outside pixel still goes on to the colour check and can fail there too.
        if (outside++ < 3) ADD_FAILURE() << name << ": pixel (" << x << "," << y << ") outside";
      }
      bool ok = false;
      for (int c : colours) ok |= c == now;
      if (!ok && wrong_colour++ < 3) {
        ADD_FAILURE() << name << ": pixel (" << x << "," << y << ") in colour " << now;
      }
    }
  }
}

TEST(PictureSet1, OperationCountsByKind) {
  for (const Expected& e : kSet1) {
    EXPECT_EQ(Describe(CountOps(PictureOps("set1", e.number))), Describe(e.counts)) << "picture " << e.number;
  }
}

TEST(PictureSet2, OperationCountsByKind) {
  for (const Expected& e : kSet2) {
    EXPECT_EQ(Describe(CountOps(PictureOps("set2", e.number))), Describe(e.counts)) << "picture " << e.number;
  }
}

TEST(PictureSet1, StartsWithAPenPlacingPointInTheCorner) {
  for (int n = 1; n <= 14; ++n) {
    const auto ops = PictureOps("set1", n);
    ASSERT_FALSE(ops.empty()) << n;
    EXPECT_EQ(ops[0].kind, OpKind::kPoint) << n;
    EXPECT_FALSE(ops[0].at.relative) << n;
    EXPECT_EQ(ops[0].at.x, 0) << n;
    EXPECT_EQ(ops[0].at.y, 0) << n;
    EXPECT_EQ(ops[0].colour, n <= 4 ? 2 : 0) << n;
  }
}

TEST(PictureSet2, StartsWithAnAbsoluteOperation) {
  for (int n = 1; n <= 15; ++n) {
    const auto ops = PictureOps("set2", n);
    ASSERT_FALSE(ops.empty()) << n;
    // A Draw starts from the current pen, so one at the front would make the picture depend on
    // what was drawn before it. A relative first position would do the same.
    EXPECT_NE(ops[0].kind, OpKind::kDraw) << n;
    EXPECT_FALSE(ops[0].at.relative) << n;
    EXPECT_FALSE(ops[0].kind == OpKind::kPoint && ops[0].at.x == 0 && ops[0].at.y == 0) << n;
  }
}

TEST(PictureSet1, DrawsOutlinesInsideTheCanvas) {
  for (int n = 1; n <= 14; ++n) {
    const DrawSurface before = FreshCanvas();
    DrawSurface after = before;
    DrawPicture(after, "set1", n);
    const std::string name = "set 1 picture " + std::to_string(n);
    ExpectDrawnInside(before, after, {13, 28, 499, 298}, {{0, 0}, {100, 0}}, {0, 7, n <= 4 ? 2 : 0},
                      name);
    // A clip left set by a picture would also cut whatever is drawn next.
    EXPECT_FALSE(after.viewport().set) << name;
  }
}

TEST(PictureSet2, DrawsOutlinesInsideTheCanvas) {
  for (int n = 1; n <= 15; ++n) {
    const DrawSurface before = FreshCanvas();
    DrawSurface after = before;
    DrawPicture(after, "set2", n);
    ExpectDrawnInside(before, after, {14, 28, 499, 300}, {}, {7}, "set 2 picture " + std::to_string(n));
  }
}

TEST(PictureSets, OtherNumbersDrawNothing) {
  for (int n : {-1, 0, 15, 16, 1000}) {
    const DrawSurface before = FreshCanvas();
    DrawSurface after = before;
    DrawPicture(after, "set1", n);
    // Number 15 is past the end of set 1 but is a real picture of set 2, so it is tried on set 1
    // alone.
    if (n != 15) DrawPicture(after, "set2", n);
    EXPECT_EQ(after.page(0), before.page(0)) << n;
  }
  EXPECT_TRUE(PictureOps("set1", 15).empty());
  EXPECT_TRUE(PictureOps("set2", 16).empty());
}

}  // namespace
}  // namespace chromalo
