// The page a print shows, taken from the screen: paper where nothing is coloured,
// dark ink on a picture's own outline only, the fills in their colours.
#include "shell/print_page.h"

#include <gtest/gtest.h>

#include "backends/headless/headless_platform.h"
#include "pictures/chooser_pages.h"
#include "program/program.h"
#include "program/text_grid.h"

namespace chromalo {
namespace {

constexpr HitRegion kArea = layout::kPrintedCanvas;

// The page's pixels run row by row from the area's top left corner, so screen coordinates are
// shifted by that corner: one row down and two to the right is index width + 2. The point must lie
// inside kArea, as nothing checks it.
std::uint32_t Printed(const PrintPicture& p, int x, int y) {
  return p.pixels[static_cast<std::size_t>(y - kArea.y1) * p.width + (x - kArea.x1)];
}
// The screen's colour packed as the print holds it, red highest: red 1, green 2, blue 3 gives
// 0x010203.
std::uint32_t Shown(const Program& program, int colour) {
  const Rgb c = program.surface.DisplayRgb(colour);
  return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// Writes the page's byte directly, without going through a drawing call.
void Put(Program& program, int x, int y, int colour) {
  program.surface.mutable_page(0)[static_cast<std::size_t>(y) * kScreenWidth + x] = static_cast<std::uint8_t>(colour);
}

// The first pixel of the area in colour `colour`.
std::pair<int, int> Find(const Program& program, int colour) {
  for (int y = kArea.y1; y <= kArea.y2; ++y) {
    for (int x = kArea.x1; x <= kArea.x2; ++x) {
      if (program.surface.GetPixel(x, y) == colour) return {x, y};
    }
  }
  // The test is marked as failed but goes on, so the point returned has to be one that Printed can
  // still look up.
  ADD_FAILURE() << "no pixel of colour " << colour;
  return {kArea.x1, kArea.y1};
}

TEST(PrintedCanvas, APicturesOwnOutlineIsInkedAndLightGreyFillsStayLightGrey) {
  HeadlessPlatform platform;
  Program program(platform);
  // No Run here: the page and picture number are set by hand and must name the picture drawn
  // below, set 1 picture 4, because its own outline decides which light grey is ink.
  program.shown_page = 0;
  program.picture_number = 4;
  ClearCanvas(program.surface);
  DrawPicture(program.surface, "set1", 4);
  // Both points are found before anything is put on the canvas, so the 7 is surely the picture's
  // own line.
  const auto [line_x, line_y] = Find(program, 7);
  const auto [blank_x, blank_y] = Find(program, 0);
  // A fill whose pattern holds light grey next to one in blue.
  Put(program, blank_x, blank_y, 7);
  Put(program, blank_x + 1, blank_y, 1);
  const PrintPicture page = PrintableCanvas(program, false);
  EXPECT_EQ(page.width, kArea.x2 - kArea.x1 + 1);
  EXPECT_EQ(page.height, kArea.y2 - kArea.y1 + 1);
  EXPECT_FALSE(page.outline_only);
  EXPECT_EQ(Printed(page, line_x, line_y), kPrintedLine);
  // Same colour 7 as the line above, yet printed as a fill because the picture has no line there.
  EXPECT_EQ(Printed(page, blank_x, blank_y), Shown(program, 7));
  EXPECT_EQ(Printed(page, blank_x + 1, blank_y), Shown(program, 1));
  EXPECT_EQ(Printed(page, blank_x + 2, blank_y), kPaper);
  const PrintPicture outline = PrintableCanvas(program, true);
  EXPECT_TRUE(outline.outline_only);
  EXPECT_EQ(Printed(outline, line_x, line_y), kPrintedLine);
  EXPECT_EQ(Printed(outline, blank_x, blank_y), kPaper);
  EXPECT_EQ(Printed(outline, blank_x + 1, blank_y), kPaper);
}

TEST(PrintedCanvas, ADrawingsLightGreyLinesAreItsOutline) {
  HeadlessPlatform platform;
  Program program(platform);
  // A drawing has no given outline to compare with, so colour 7 alone marks its lines.
  program.in_arrow_draw = true;
  BlankCells(program.surface, layout::kArrowDrawCells);
  Put(program, 100, 100, 7);
  Put(program, 101, 100, 8);  // a dark-grey line, which fills cross
  Put(program, 102, 100, 4);
  const PrintPicture page = PrintableCanvas(program, false);
  EXPECT_EQ(Printed(page, 100, 100), kPrintedLine);
  EXPECT_EQ(Printed(page, 101, 100), Shown(program, 8));
  EXPECT_EQ(Printed(page, 102, 100), Shown(program, 4));
  EXPECT_EQ(Printed(page, 103, 100), kPaper);
  const PrintPicture outline = PrintableCanvas(program, true);
  EXPECT_EQ(Printed(outline, 100, 100), kPrintedLine);
  EXPECT_EQ(Printed(outline, 102, 100), kPaper);
}

}  // namespace
}  // namespace chromalo
