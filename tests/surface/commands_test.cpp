// The drawing-command language: moves, prefixes, colour, scale, paint and errors.
#include "surface/commands.h"

#include <gtest/gtest.h>


#include "surface/circle.h"
#include "surface/shapes.h"
#include "tests/support/fatal.h"
#include "tests/support/pixels.h"

namespace chromalo {
namespace {

using testing::Lit;
using testing::Pixels;


// Runs short command strings on a blank surface and checks the pixels lit, the pen's end and the
// drawing colour. Drawn starts the pen at (100, 100) unless given another place and hands back the
// finished surface. Tests that need a colour, viewport, scale or second string build the surface
// themselves, because pen, colour and scale carry over from one string to the next.
DrawSurface Drawn(std::string_view commands, int x = 100, int y = 100) {
  DrawSurface s;
  s.MovePen(x, y);
  RunDrawCommands(s, commands);
  return s;
}

TEST(Commands, ButtonOutlineExample) {
  DrawSurface s;
  s.MovePen(16, 333);
  s.drawing_colour = 3;
  RunDrawCommands(s, "c7 bg5r57u28l57d28");
  EXPECT_EQ(s.pen, (Pen{11, 338}));
  EXPECT_EQ(s.drawing_colour, 7);
  // The top and bottom have 58 pixels each, as a move of 57 lights both its ends; the sides add 27
  // each, 29 less the two shared corners.
  EXPECT_EQ(Lit(s).size(), 2u * 58 + 2u * 27);
  EXPECT_EQ(s.GetPixel(11, 338), 7);
  EXPECT_EQ(s.GetPixel(68, 310), 7);
  EXPECT_EQ(s.GetPixel(16, 333), 0);  // the blank move drew nothing
}

// A diagonal count applies to both axes, so e3 goes 3 right and 3 up. Each move lights 4 pixels,
// the start included.
TEST(Commands, EightDirections) {
  const struct {
    const char* move;
    Pen end;
  } cases[] = {{"u3", {100, 97}},  {"d3", {100, 103}}, {"l3", {97, 100}}, {"r3", {103, 100}},
               {"e3", {103, 97}}, {"f3", {103, 103}}, {"g3", {97, 103}}, {"h3", {97, 97}}};
  for (const auto& c : cases) {
    const DrawSurface s = Drawn(c.move);
    EXPECT_EQ(s.pen, c.end) << c.move;
    EXPECT_EQ(Lit(s).size(), 4u) << c.move;
  }
}

TEST(Commands, MissingCountsAreOne) {
  EXPECT_EQ(Drawn("U").pen, (Pen{100, 99}));
  EXPECT_EQ(Drawn("UL5").pen, (Pen{95, 99}));
  EXPECT_EQ(Drawn("U;").pen, (Pen{100, 100}));  // ";" in place of a number is 0
}

TEST(Commands, GapStringDrawsTwoRuns) {
  const DrawSurface s = Drawn("c7r4br4r4", 10, 10);
  Pixels expected;
  for (int x = 10; x <= 14; ++x) expected.insert({x, 10});
  for (int x = 18; x <= 22; ++x) expected.insert({x, 10});
  EXPECT_EQ(Lit(s), expected);
}

TEST(Commands, CaseBlanksAndTabsDoNotMatter) {
  EXPECT_EQ(Lit(Drawn("C7BR4D8BU8BL8D14")), Lit(Drawn("c7br4d8bu8bl8d14")));
  EXPECT_EQ(Lit(Drawn("u 28")), Lit(Drawn("u28")));
  EXPECT_EQ(Lit(Drawn("  r\t5 ")), Lit(Drawn("r5")));
}

TEST(Commands, ZeroMoveSetsThePenPixelUnlessBlank) {
  EXPECT_TRUE(Lit(Drawn("bd0")).empty());
  EXPECT_EQ(Lit(Drawn("c4d0")), (Pixels{{100, 100}}));
}

// B waits through the colour command and blanks the next move, U1. N brings the pen back after R5,
// so U2 starts from (100, 100) again.
TEST(Commands, PrefixesSurviveAColourCommand) {
  const DrawSurface s = Drawn("BC7U1");
  EXPECT_TRUE(Lit(s).empty());
  EXPECT_EQ(s.pen, (Pen{100, 99}));
  EXPECT_EQ(s.drawing_colour, 7);
  const DrawSurface n = Drawn("NR5U2");
  EXPECT_EQ(n.GetPixel(105, 100), 15);
  EXPECT_EQ(n.pen, (Pen{100, 98}));
}

TEST(Commands, AStringWithoutColourContinuesInTheLastDrawingColour) {
  DrawSurface s;
  DrawCircle(s, PointArg::At(100, 100), 10, 6);
  // DrawCircle leaves the pen at its centre, so the red-brown run covers 120 to 125, clear of the
  // circle's edge at 110.
  RunDrawCommands(s, "br20r5");
  EXPECT_EQ(s.GetPixel(125, 100), 6);
}

TEST(Commands, ColourIsKeptModulo256AndClamped) {
  const DrawSurface s = Drawn("c300r2");
  // The stored colour is 44, while the pixels are drawn with 15, the highest colour.
  EXPECT_EQ(s.drawing_colour, 300 & 0xFF);
  EXPECT_EQ(s.GetPixel(101, 100), 15);
}

TEST(Commands, AbsoluteAndRelativeM) {
  EXPECT_EQ(Drawn("m10,20").pen, (Pen{10, 20}));
  EXPECT_EQ(Drawn("m+10,-20").pen, (Pen{110, 80}));
  // The sign before x alone makes the move relative: the unsigned 5 is added to y as well.
  EXPECT_EQ(Drawn("m-10,5").pen, (Pen{90, 105}));
}

TEST(Commands, ScaleMultipliesRelativeMoves) {
  DrawSurface s;
  s.MovePen(100, 100);
  RunDrawCommands(s, "s8r3m10,10");
  EXPECT_EQ(s.pen, (Pen{10, 10}));  // absolute M is not scaled
  // The scale counts in quarters and outlives the string that set it: 3 * 8 / 4 moves the pen 6
  // pixels.
  RunDrawCommands(s, "r3");
  EXPECT_EQ(s.pen, (Pen{16, 10}));
  s.ClearScreen();  // resets the scale
  RunDrawCommands(s, "r3");
  EXPECT_EQ(s.pen, (Pen{323, 175}));
}

TEST(Commands, PaintFillsAtThePen) {
  DrawSurface s;
  s.MovePen(10, 10);
  // The box spans 10 to 20 in colour 7, and bf2 steps inside to (12, 12) without drawing, so the
  // paint starts off the border.
  RunDrawCommands(s, "c7r10d10l10u10bf2p4,7");
  EXPECT_EQ(s.GetPixel(15, 15), 4);
  EXPECT_EQ(s.GetPixel(25, 15), 0);
  EXPECT_EQ(s.drawing_colour, 4);
}

TEST(Commands, MovesLeavingTheViewportAreClipped) {
  DrawSurface s;
  s.SetViewport(13, 28, 499, 298);
  s.MovePen(490, 100);
  RunDrawCommands(s, "r20");
  EXPECT_EQ(s.GetPixel(499, 100), 15);
  EXPECT_EQ(s.GetPixel(500, 100), 0);
  // Clipping affects the pixels and not the pen, which travels the full 20.
  EXPECT_EQ(s.pen, (Pen{510, 100}));
}

TEST(Commands, ErrorsAreFatal) {
  // The scale must lie in 1 to 255, M needs a comma and both numbers, and P needs both colours.
  // Five digits fail here because another command follows them.
  for (const char* bad : {",", "Q", "c", "s0", "s256", "m10", "m10;20", "p4", "r12345u",
                          "a1", "ta10", "x", "u1;;"}) {
    DrawSurface s;
    EXPECT_FATAL(RunDrawCommands(s, bad), ErrorNumber::kIllegalFunctionCall);
  }
  DrawSurface s;
  RunDrawCommands(s, "br12345");  // five digits at the end of the string are allowed
  s.EnterTextMode();
  EXPECT_FATAL(RunDrawCommands(s, "u1"), ErrorNumber::kIllegalFunctionCall);
}

}  // namespace
}  // namespace chromalo
