// Circles, ellipses and arcs: extreme points, aspect factors, arc ends and radius lines.
#include "surface/circle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/fatal.h"
#include "tests/support/pixels.h"

namespace chromalo {
namespace {

using testing::Lit;
using testing::Pixels;


// Draws circles and arcs on blank surfaces and judges them by the pixels that end up lit. Circle
// draws in colour 7 around (100, 100) by default, Lit turns the surface into a set of points, and
// Bounds reduces that set to an Extent whose edges are inclusive. Tests that need a viewport, a
// foreground colour or the pen call DrawCircle on a surface of their own.
struct Extent {
  int left, right, top, bottom;
};

// The box starts inside out, so the first point sets all four edges. An empty set keeps left 1000
// and right -1000, which matches no expected box.
Extent Bounds(const Pixels& p) {
  Extent e{1000, -1000, 1000, -1000};
  for (auto [x, y] : p) {
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.top = std::min(e.top, y);
    e.bottom = std::max(e.bottom, y);
  }
  return e;
}

DrawSurface Circle(float radius, CircleArgs args = {}, int cx = 100, int cy = 100) {
  DrawSurface s;
  DrawCircle(s, PointArg::At(cx, cy), radius, 7, args);
  return s;
}

TEST(Circle, DefaultAspectSquashesTheVerticalAxis) {
  const Extent e = Bounds(Lit(Circle(10)));
  EXPECT_EQ(e.left, 90);
  EXPECT_EQ(e.right, 110);
  EXPECT_EQ(e.top, 93);
  EXPECT_EQ(e.bottom, 107);
}

// Up to 1 the radius is horizontal and the factor shrinks the height: 80 * 0.125 gives 10 rows
// each way. Above 1 the radius is vertical and the width shrinks instead.
TEST(Circle, AspectFactors) {
  const struct {
    float radius, aspect;
    Extent expected;
  } cases[] = {
      {10, 1.0f, {90, 110, 90, 110}},
      {30, 3.0f, {90, 110, 70, 130}},  // f = 85 on the horizontal axis: radius 10
      {80, 0.125f, {20, 180, 90, 110}},
  };
  for (const auto& c : cases) {
    const Extent e = Bounds(Lit(Circle(c.radius, {std::nullopt, std::nullopt, c.aspect})));
    EXPECT_EQ(e.left, c.expected.left) << c.aspect;
    EXPECT_EQ(e.right, c.expected.right) << c.aspect;
    EXPECT_EQ(e.top, c.expected.top) << c.aspect;
    EXPECT_EQ(e.bottom, c.expected.bottom) << c.aspect;
  }
}

TEST(Circle, TrueCircleIsSymmetricAndClosed) {
  const Pixels p = Lit(Circle(20, {std::nullopt, std::nullopt, 1.0f}));
  for (auto [x, y] : p) {
    EXPECT_TRUE(p.count({200 - x, y}));
    EXPECT_TRUE(p.count({x, 200 - y}));
    // Swaps the two offsets from the centre, so (120, 100) needs (100, 120) as its partner.
    EXPECT_TRUE(p.count({100 + (y - 100), 100 + (x - 100)}));
    EXPECT_NEAR(std::hypot(x - 100, y - 100), 20.0, 0.8);
  }
}

TEST(Arc, UpperAndLowerHalves) {
  const float pi = 3.14159265f;
  const Pixels upper = Lit(Circle(10, {0.0f, pi, 1.0f}));
  // An end angle below the start runs on through the full turn, so pi to 0 passes the bottom; y
  // grows downwards.
  const Pixels lower = Lit(Circle(10, {pi, 0.0f, 1.0f}));
  const Pixels full = Lit(Circle(10, {std::nullopt, std::nullopt, 1.0f}));
  for (auto [x, y] : upper) EXPECT_LE(y, 100);
  for (auto [x, y] : lower) EXPECT_GE(y, 100);
  // Both end points belong to both halves; together they make the full circle.
  for (Pixels::value_type end : {Pixels::value_type{90, 100}, Pixels::value_type{110, 100}}) {
    EXPECT_TRUE(upper.count(end));
    EXPECT_TRUE(lower.count(end));
  }
  Pixels both = upper;
  both.insert(lower.begin(), lower.end());
  EXPECT_EQ(both, full);
}

// The minus sign asks for the radius line; the angle itself is 2.5. The line's end (186, 145) is
// the centre plus 80 * cos 2.5 = -64 columns and 58 * sin 2.5 = 35 rows up.
TEST(Arc, NegativeStartAddsARadiusLine) {
  DrawSurface s;
  DrawCircle(s, PointArg::At(250, 180), 80, 7, {-2.5f, 0.6f, std::nullopt});
  // The line from the centre towards 2.5 radians (up and left).
  EXPECT_EQ(s.GetPixel(250, 180), 7);
  EXPECT_EQ(s.pen, (Pen{250, 180}));
  DrawSurface line;
  DrawLine(line, PointArg::At(250, 180), PointArg::At(186, 145), 7);
  for (auto [x, y] : Lit(line)) EXPECT_EQ(s.GetPixel(x, y), 7) << x << "," << y;
  // The arc runs over the west, the bottom and the east: nothing at the top.
  EXPECT_EQ(s.GetPixel(250, 180 - 58), 0);
  EXPECT_EQ(s.GetPixel(250, 180 + 58), 7);
  EXPECT_EQ(s.GetPixel(170, 180), 7);
  EXPECT_EQ(s.GetPixel(330, 180), 7);
}

TEST(Arc, AnglePositions) {
  const int r = 100;
  // 100 / sqrt(2) is 70.7, so 71 steps make one eighth of the circle. A full turn gives 568 and
  // does not wrap to 0.
  const int eighth = 71;
  EXPECT_EQ(AnglePosition(0.0f, r, eighth), 0);
  EXPECT_EQ(AnglePosition(3.14159265f / 4, r, eighth), eighth);
  EXPECT_EQ(AnglePosition(3.14159265f / 2, r, eighth), 2 * eighth);
  EXPECT_EQ(AnglePosition(3.14159265f, r, eighth), 4 * eighth);
  EXPECT_EQ(AnglePosition(6.2831855f, r, eighth), 8 * eighth);
}

TEST(Circle, RadiusZeroAndClipping) {
  EXPECT_EQ(Lit(Circle(0)), (Pixels{{100, 100}}));
  DrawSurface s;
  // Coordinates stay those of the screen: the centre lies on the viewport's left edge, and the
  // left half is cut off.
  s.SetViewport(100, 0, 639, 349);
  DrawCircle(s, PointArg::At(100, 100), 10, 7, {std::nullopt, std::nullopt, 1.0f});
  for (auto [x, y] : Lit(s)) EXPECT_GE(x, 100);
  EXPECT_EQ(s.GetPixel(110, 100), 7);
}

TEST(Circle, OmittedColourIsTheForeground) {
  DrawSurface s;
  s.SetForegroundColour(14);
  DrawCircle(s, PointArg::At(50, 50), 6);
  EXPECT_EQ(s.GetPixel(56, 50), 14);
  EXPECT_EQ(s.drawing_colour, 14);
}

TEST(Circle, Errors) {
  DrawSurface s;
  EXPECT_FATAL(DrawCircle(s, PointArg::At(0, 0), -1), ErrorNumber::kIllegalFunctionCall);
  EXPECT_FATAL(DrawCircle(s, PointArg::At(0, 0), 5, 7, {7.0f, std::nullopt, std::nullopt}), ErrorNumber::kIllegalFunctionCall);
  EXPECT_FATAL(DrawCircle(s, PointArg::At(0, 0), 40000), ErrorNumber::kOverflow);
  // A full turn of either sign is still accepted. The nearest float lies slightly above 2 pi, so
  // the limit must allow for float precision.
  DrawCircle(s, PointArg::At(0, 0), 5, 7, {6.2831855f, -6.2831855f, std::nullopt});
}

}  // namespace
}  // namespace chromalo
