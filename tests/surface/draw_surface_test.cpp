// The surface's pages, palette, viewport, text grid and text screen.
#include "surface/draw_surface.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "surface/errors.h"
#include "surface/shapes.h"
#include "tests/support/fatal.h"

namespace chromalo {
namespace {


// The pen starts in the middle of the 640 by 350 screen.
TEST(DrawSurface, StartsAsAfterEnteringGraphicsMode) {
  DrawSurface s;
  EXPECT_FALSE(s.text_mode());
  EXPECT_EQ(s.pen, (Pen{320, 175}));
  EXPECT_EQ(s.foreground_colour, 15);
  EXPECT_EQ(s.drawing_colour, 15);
  EXPECT_FALSE(s.viewport().set);
  EXPECT_EQ(s.text_row(), 1);
  EXPECT_EQ(s.text_column(), 1);
}

// The value holds six bits: the low three add 0xAA to red, green and blue, the high three add
// 0x55. So 0x14 (binary 010100) is red 0xAA with green 0x55, a brown, and 0x3C (111100) is 0x55
// everywhere plus 0xAA on red.
TEST(DrawSurface, PaletteExpandsRgbRgbValues) {
  const struct {
    int value;
    Rgb rgb;
  } cases[] = {{0x00, {0, 0, 0}},       {0x14, {0xAA, 0x55, 0}}, {0x07, {0xAA, 0xAA, 0xAA}},
               {0x38, {0x55, 0x55, 0x55}}, {0x3F, {0xFF, 0xFF, 0xFF}}, {0x01, {0, 0, 0xAA}},
               {0x3C, {0xFF, 0x55, 0x55}}};
  for (const auto& c : cases) EXPECT_EQ(ExpandDisplayColour(c.value), c.rgb) << c.value;
}

TEST(DrawSurface, PaletteChangeRecolorsWithoutTouchingPixels) {
  DrawSurface s;
  s.Plot(5, 5, 1);
  s.SetPaletteEntry(1, 0x3C);
  EXPECT_EQ(s.DisplayRgb(1), (Rgb{0xFF, 0x55, 0x55}));
  EXPECT_EQ(s.GetPixel(5, 5), 1);
  // A value of -1 leaves the entry as it was, here at 0x3C.
  s.SetPaletteEntry(1, -1);
  EXPECT_EQ(s.palette()[1], 0x3C);
  s.ResetPalette();
  EXPECT_EQ(s.DisplayRgb(1), (Rgb{0, 0, 0xAA}));
}

TEST(DrawSurface, CopyPageRoundTripRestoresTheScreen) {
  DrawSurface s;
  SetPoint(s, PointArg::At(10, 10), 4);
  s.CopyPage(0, 1);
  DrawLine(s, PointArg::At(0, 0), PointArg::At(639, 349), 7);
  s.CopyPage(1, 0);
  EXPECT_EQ(s.GetPixel(10, 10), 4);
  // The diagonal passes through this pixel (100 * 349 / 639 is about 54.6), so it would be 7 had
  // the saved page not come back. The dot at (10,10) lies off the line.
  EXPECT_EQ(s.GetPixel(100, 55), 0);
  EXPECT_EQ(s.page(0), s.page(1));
}

// The viewport's edges belong to it: its two corner pixels are cleared, while the pixels one step
// outside keep colour 9.
TEST(DrawSurface, ClearScreenWithViewportLeavesOutsideAlone) {
  DrawSurface s;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) s.PutPixel(x, y, 9);
  }
  s.SetViewport(499, 298, 13, 28);  // corners in either order
  s.ClearScreen();
  EXPECT_EQ(s.GetPixel(13, 28), 0);
  EXPECT_EQ(s.GetPixel(499, 298), 0);
  EXPECT_EQ(s.GetPixel(12, 28), 9);
  EXPECT_EQ(s.GetPixel(500, 100), 9);
  EXPECT_EQ(s.GetPixel(100, 299), 9);
  // This is the middle of the whole screen; the middle of the viewport would be (256,163).
  EXPECT_EQ(s.pen, (Pen{320, 175}));
}

// The left edge at x 100 is drawable and x 99 is not. The text cell at row 1, column 1 lies wholly
// outside the viewport and is still drawn.
TEST(DrawSurface, ViewportClipsPlotsButNotText) {
  DrawSurface s;
  s.SetViewport(100, 100, 200, 200);
  s.Plot(99, 150, 4);
  s.Plot(100, 150, 4);
  EXPECT_EQ(s.GetPixel(99, 150), 0);
  EXPECT_EQ(s.GetPixel(100, 150), 4);
  s.SetTextPosition(1, 1);
  s.WriteText("\xDB");  // full block
  EXPECT_EQ(s.GetPixel(0, 0), 15);
  s.ResetViewport();
  EXPECT_FALSE(s.viewport().set);
}

// Column 2 covers x 8 to 15. Writing a space there turns the colour 4 pixels black, so a cell's
// background is written too, not just the strokes of its character.
TEST(DrawSurface, TextReplacesWholeCellsInForegroundColour) {
  DrawSurface s;
  for (int y = 0; y < 8; ++y) {
    for (int x = 8; x < 16; ++x) s.PutPixel(x, y, 4);
  }
  s.SetForegroundColour(14);
  s.SetTextPosition(1, 2);
  s.WriteText(" ", false);
  for (int y = 0; y < 8; ++y) {
    for (int x = 8; x < 16; ++x) EXPECT_EQ(s.GetPixel(x, y), 0);
  }
  s.SetTextPosition(1, 3);
  s.WriteText("\xDB", false);
  EXPECT_EQ(s.GetPixel(16, 0), 14);
  EXPECT_EQ(s.GetPixel(23, 7), 14);
  EXPECT_EQ(s.text_column(), 4);
}

TEST(DrawSurface, TextThatDoesNotFitStartsOnTheNextLine) {
  DrawSurface s;
  // Three cells are left from column 78, too few for five letters, so the whole word moves to row
  // 6 and ends with the cursor at column 6.
  s.SetTextPosition(5, 78);
  s.WriteText("Clear", false);
  EXPECT_EQ(s.text_row(), 6);
  EXPECT_EQ(s.text_column(), 6);
  // From column 1 a long text wraps instead.
  s.SetTextPosition(10, 1);
  // 80 characters fill row 10 and the other five go to row 11.
  s.WriteText(std::string(85, 'x'), false);
  EXPECT_EQ(s.text_row(), 11);
  EXPECT_EQ(s.text_column(), 6);
}

TEST(DrawSurface, FullRowsScrollAfterTheLastRow) {
  DrawSurface s;
  s.SetTextPosition(1, 1);
  s.WriteText(std::string(80, '\xDB'), false);
  // A full row leaves the cursor past the last column instead of moving it down. The line end that
  // follows in the loop below then costs one row, not two.
  EXPECT_EQ(s.text_column(), 81);
  s.SetTextPosition(1, 1);
  // 43 full rows with line ends scroll the screen exactly once, at the end of the last one. An
  // extra row per line would scroll the blocks of row 2 out of sight.
  for (int i = 0; i < 43; ++i) s.WriteText(std::string(80, i == 1 ? '\xDB' : ' '));
  // Row 2 (the full blocks) moved to row 1; the last text row is blank; rows 344.. stay.
  EXPECT_EQ(s.GetPixel(0, 0), 15);
  EXPECT_EQ(s.GetPixel(0, 8), 0);
  EXPECT_EQ(s.text_row(), 43);
  EXPECT_EQ(s.text_column(), 1);
}

// The 43 text rows of 8 pixels cover y 0 to 343, so y 345 is below the grid and y 340 is inside
// row 43.
TEST(DrawSurface, ScrollLeavesThePixelRowsBelowTheGridAlone) {
  DrawSurface s;
  s.PutPixel(3, 345, 6);
  s.PutPixel(3, 340, 6);
  s.SetTextPosition(43, 1);
  s.WriteText("a");
  EXPECT_EQ(s.GetPixel(3, 345), 6);
  EXPECT_EQ(s.GetPixel(3, 340), 0);  // the "a" moved up to row 42; row 43 is blank
}

// A number that isn't negative gets a space where the minus sign would stand, and each number ends
// in a space.
TEST(DrawSurface, WriteNumberForms) {
  EXPECT_EQ(NumberText(5), " 5 ");
  EXPECT_EQ(NumberText(-12), "-12 ");
  EXPECT_EQ(NumberText(0), " 0 ");
  EXPECT_EQ(NumberText(15), " 15 ");
}

TEST(DrawSurface, TextScreenCellsTakeTheWriteColours) {
  DrawSurface s;
  s.EnterTextMode();
  s.SetForegroundColour(1, 7);
  s.SetTextPosition(4, 31);
  s.WriteText("  CHROMALO");
  // The text starts at column 31 with two spaces, which puts the C at column 33 of row 4. Cells
  // are indexed from zero, hence 3 and 32.
  const TextCell cell = s.text_screen()[3 * kTextColumns + 32];
  EXPECT_EQ(cell, (TextCell{'C', 1, 7}));
  EXPECT_EQ(s.text_row(), 5);
  // Drawing, and even reading the pen, is an error while the text screen is on.
  EXPECT_FATAL(SetPoint(s, PointArg::At(0, 0), 1), ErrorNumber::kIllegalFunctionCall);
  EXPECT_FATAL(s.PenX(), ErrorNumber::kIllegalFunctionCall);
}

// Blanking a block of cells does what writing a line of code-0 cells at each of its
// rows does: the same pixels, cursor, touched tiles and errors, also where a line
// does not fit on its row, where the last row scrolls and on the text screen.
TEST(DrawSurface, BlankCellsMatchesWritingEachRow) {
  // Among the cases, 40 to 43 ends on the last row and scrolls, 70 to 85 is too wide for its row,
  // 5 to 4 is empty, and row 44 doesn't exist, so both ways must fail alike.
  struct Block {
    int top, left, bottom, right;
    bool text_screen = false;
  } blocks[] = {{4, 2, 38, 63}, {1, 1, 2, 80}, {40, 3, 43, 9}, {7, 70, 8, 85}, {5, 5, 5, 4},
                {44, 1, 44, 3}, {3, 2, 6, 10, true}};
  for (const Block& b : blocks) {
    DrawSurface by_rows, blanked;
    for (DrawSurface* s : {&by_rows, &blanked}) {
      if (b.text_screen) s->EnterTextMode();
      s->SetForegroundColour(12);
      s->SetTextPosition(1, 1);
      // Fills 42 rows, one short of the grid, so that the filling itself doesn't scroll.
      // Neighbouring rows hold different letters, which makes a wrongly moved row show up.
      for (int row = 0; row < 42; ++row) s->WriteText(std::string(80, static_cast<char>('A' + row % 26)));
    }
    // Taken after the fill, so that the checks below see just what the blanking touched.
    const std::uint64_t start = blanked.generation();
    // Both stay empty when nothing is thrown, so comparing them also catches an error raised on
    // one side alone. The surfaces are compared after an error too.
    std::optional<ErrorNumber> row_error, block_error;
    try {
      for (int row = b.top; row <= b.bottom; ++row) {
        by_rows.SetTextPosition(row, b.left);
        // The width is 16 for columns 70 to 85 and 0 for 5 to 4. An empty row still ends its line
        // and moves the cursor.
        by_rows.WriteText(std::string(static_cast<std::size_t>(std::max(0, b.right - b.left + 1)), '\0'));
      }
    } catch (const FatalError& e) {
      row_error = e.number();
    }
    try {
      blanked.BlankCells(b.top, b.left, b.bottom, b.right);
    } catch (const FatalError& e) {
      block_error = e.number();
    }
    const std::string what = "block " + std::to_string(b.top) + "," + std::to_string(b.left);
    EXPECT_EQ(row_error, block_error) << what;
    EXPECT_EQ(blanked.page(0), by_rows.page(0)) << what;
    EXPECT_EQ(blanked.text_screen(), by_rows.text_screen()) << what;
    EXPECT_EQ(blanked.text_row(), by_rows.text_row()) << what;
    EXPECT_EQ(blanked.text_column(), by_rows.text_column()) << what;
    // The two ways make different numbers of calls, so the counters themselves may differ; what
    // must agree is whether each was raised.
    EXPECT_EQ(blanked.whole_generation() > start, by_rows.whole_generation() > start) << what;
    for (int tile = 0; tile < DrawSurface::kTileColumns * DrawSurface::kTileRows; ++tile) {
      ASSERT_EQ(blanked.tile_generation(tile) > start, by_rows.tile_generation(tile) > start) << what << " tile " << tile;
    }
  }
}

// Most values here are one past a limit: x ends at 639, pages at 1, colours at 15, palette values
// at 63, text at row 43 and column 80. A viewport of equal left and right edges and a page copied
// onto itself are refused as well.
TEST(DrawSurface, PreconditionsAreFatal) {
  DrawSurface s;
  EXPECT_FATAL(s.SetViewport(5, 5, 5, 10), ErrorNumber::kIllegalFunctionCall);
  EXPECT_FATAL(s.SetViewport(0, 0, 640, 10), ErrorNumber::kIllegalFunctionCall);
  EXPECT_FATAL(s.CopyPage(1, 1), ErrorNumber::kIllegalFunctionCall);
  EXPECT_FATAL(s.CopyPage(0, 2), ErrorNumber::kIllegalFunctionCall);
  EXPECT_FATAL(s.SetPaletteEntry(16, 0), ErrorNumber::kIllegalFunctionCall);
  EXPECT_FATAL(s.SetPaletteEntry(1, 64), ErrorNumber::kIllegalFunctionCall);
  EXPECT_FATAL(s.SetForegroundColour(16), ErrorNumber::kIllegalFunctionCall);
  EXPECT_FATAL(s.SetForegroundColour(1, 64), ErrorNumber::kIllegalFunctionCall);
  EXPECT_FATAL(s.SetTextPosition(44, 1), ErrorNumber::kIllegalFunctionCall);
  EXPECT_FATAL(s.SetTextPosition(1, 81), ErrorNumber::kIllegalFunctionCall);
}

// Drawing calls limit the colour, unlike SetForegroundColour, which refuses 16. Keeping just the
// low four bits would give 8 for 200 and 0 for 16, so these values tell the two apart.
TEST(DrawSurface, ColoursAboveFifteenDrawAsFifteen) {
  DrawSurface s;
  SetPoint(s, PointArg::At(1, 1), 200);
  DrawLine(s, PointArg::At(0, 5), PointArg::At(3, 5), 16);
  EXPECT_EQ(s.GetPixel(1, 1), 15);
  EXPECT_EQ(s.GetPixel(3, 5), 15);
}

}  // namespace
}  // namespace chromalo
