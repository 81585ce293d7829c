/*
 * Builds the fill patterns, draws them as a panel of crayons and lets a click choose the current
 * one. BuildSwatchTiles turns the byte rows into the table that Swatch looks up for both painting
 * and selecting. The crayon outlines are drawn in colour 7, which is also the border at which
 * PaintSwatches stops, so they have to stand before the painting. SelectSwatch redraws the
 * outlines and the white marker, then records the surface state in program.swatch_panel_drawn so
 * that choosing the same crayon again can skip the drawing.
 */
#include "tools/swatches.h"

#include <span>
#include <vector>

#include "surface/commands.h"
#include "surface/shapes.h"

namespace chromalo {

namespace {

using layout::CrayonX;
using layout::CrayonY;
using layout::kSwatchColumns;
using layout::kSwatchRows;

// Patterns differ in length, from 1 to 16 bytes here, so count tells how many bytes belong to the
// pattern; the rest of the array is zero filling.
struct SwatchBytes {
  std::uint8_t bytes[16];
  int count;
};

// The 42 tile patterns in row order: rows 1 and 2 solid colours, row 3 checkerboards,
// rows 4 to 6 stripes and multicoloured tiles.
constexpr SwatchBytes kSwatchBytes[kSwatchRows * kSwatchColumns] = {
    {{0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, 8},
    {{0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF}, 8},
    {{0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF}, 8},
    {{0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00}, 8},
    {{0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF}, 8},
    {{0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00}, 8},
    {{0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF}, 8},
    {{0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}, 8},
    {{0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF}, 8},
    {{0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00}, 8},
    {{0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF}, 8},
    {{0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00}, 8},
    {{0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF}, 8},
    {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 8},
    {{0x55, 0xFF, 0xFF, 0xFF, 0xAA, 0xFF, 0xFF, 0xFF}, 8},
    {{0x55, 0xAA, 0xFF, 0xFF, 0xAA, 0x55, 0xFF, 0xFF}, 8},
    {{0x55, 0xAA, 0x55, 0xFF, 0xAA, 0x55, 0xAA, 0xFF}, 8},
    {{0x55, 0xAA, 0x55, 0xAA, 0xAA, 0x55, 0xAA, 0x55}, 8},
    {{0xFF, 0xAA, 0x55, 0xAA, 0xFF, 0x55, 0xAA, 0x55}, 8},
    {{0xFF, 0xAA, 0xFF, 0xFF, 0xFF, 0x55, 0xFF, 0xFF}, 8},
    {{0x55, 0xAA, 0xFF, 0xAA, 0xAA, 0x55, 0xFF, 0x55}, 8},
    {{0xFF, 0xFF, 0x55, 0xFF, 0xFF, 0xFF, 0xAA, 0xFF}, 8},
    {{0xAA, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 8},
    {{0x55, 0x55, 0x55, 0xFF, 0x55, 0x55, 0x55, 0xFF}, 8},
    {{0xFF, 0xAA, 0xAA, 0xFF, 0xFF, 0xAA, 0xAA, 0xFF}, 8},
    {{0xAA, 0xFF, 0xAA, 0xFF, 0xAA, 0xFF, 0xAA, 0xFF}, 8},
    {{0xAA, 0xAA, 0xFF, 0xFF, 0xAA, 0xAA, 0xFF, 0xFF}, 8},
    {{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0xFF}, 8},
    {{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF}, 8},
    {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF}, 8},
    {{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF}, 8},
    {{0xFF, 0x7A, 0xAA, 0xFF, 0xD6, 0xFF, 0xAA, 0xB6}, 8},
    {{0x30, 0x31, 0x30, 0x31, 0x42}, 5},
    {{0xFF, 0x9B}, 2},
    {{0xFF, 0x30, 0x30, 0x31, 0x30, 0xC1, 0xFF}, 7},
    {{0x99}, 1},
    {{0x35, 0xC8, 0xFD}, 3},
    {{0xFF, 0x30, 0x30, 0x31, 0x30, 0xC1, 0xFF}, 7},
    {{0x99, 0x28, 0x43, 0x2D, 0x41, 0x29, 0x28, 0x45, 0x2D, 0x42, 0x29, 0x28, 0x45, 0x2D, 0x42, 0x29}, 16},
    {{0x0A, 0xC1, 0xFF, 0xFF}, 4},
    {{0x02, 0x35, 0x42, 0x45}, 4},
    {{0xFF, 0x9B, 0xC8, 0xFD}, 4},
};

}  // namespace

SwatchTable BuildSwatchTiles() {
  SwatchTable table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The span is cut to count, which keeps the zero filling out of the tile: the entry with count
    // 5 passes 5 bytes, not 16.
    table[i] = TilePattern(std::span<const std::uint8_t>(kSwatchBytes[i].bytes, kSwatchBytes[i].count));
  }
  return table;
}

// Rows and columns count from 1 and are not checked, so callers must stay within 1..6 and 1..7.
// Row 2, column 3 gives index 1 * 7 + 2 = 9. The result refers into the table and is valid no
// longer than the table is.
const TilePattern& Swatch(const SwatchTable& table, int row, int column) {
  return table[(row - 1) * kSwatchColumns + (column - 1)];
}

void DrawSwatchOutlines(Program& program) {
  DrawSurface& s = program.surface;
  // The step is the distance between the first two rows, so the loop follows the layout if the row
  // spacing changes.
  for (int y = CrayonY(1); y < layout::kCrayonOutlineEndY; y += CrayonY(2) - CrayonY(1)) {
    SetPoint(s, PointArg::At(CrayonX(1), y), 0);
    RunDrawCommands(s, "c7");
    RunDrawCommands(s, "          r4br4r4d24l12d4r12u31h5l2g5d28");
    for (int i = 0; i < 3; ++i) {
      // One outline ends 25 pixels below its origin at the same x, so "br15bu25" moves without
      // drawing to an origin 15 pixels further right. Each string holds two crayons, and 1 + 3 * 2
      // makes the 7 of a row. CrayonX must keep the same spacing of 15, or the marker would miss
      // the outlines.
      RunDrawCommands(s, "br15bu25c7r4br4r4d24l12d4r12u31h5l2g5d28 br15bu25c7r4br4r4d24l12d4r12u31h5l2g5d28");
    }
  }
}

void PaintSwatches(Program& program) {
  program.mouse.MouseHide();
  for (int row = 1; row <= kSwatchRows; ++row) {
    for (int column = 1; column <= kSwatchColumns; ++column) {
      // The fill starts at a point inside the crayon and stops at colour 7; a gap in the outline
      // would let the pattern run out over the panel.
      FillPattern(program.surface, PointArg::At(layout::kCrayonFillX[column - 1], layout::kCrayonFillY[row - 1]),
                  Swatch(program.swatches, row, column), 7);
    }
  }
  program.mouse.MouseShow();
}

void SwatchMarker(Program& program, int row, int column) {
  SetPoint(program.surface, PointArg::At(CrayonX(column), CrayonY(row)), 0);
  RunDrawCommands(program.surface, "c15");
  RunDrawCommands(program.surface, kCrayonOutline);
}

namespace {

// True when the panel shows what the last selection drew for this crayon, with the
// drawing state it left: nothing has written to a tile of the crayons since.
bool PanelStandsAsDrawn(const Program& program, int row, int column) {
  const Program::SwatchPanelDrawn& last = program.swatch_panel_drawn;
  const DrawSurface& s = program.surface;
  // The pen, colour, command state and viewport are compared as well as the picture, because a
  // skipped redraw must leave later drawing the same state as a real one.
  if (last.row != row || last.column != column || s.whole_generation() > last.generation ||
      !(s.pen == last.pen) || s.drawing_colour != last.drawing_colour || !(s.commands == last.commands) ||
      !(s.viewport() == last.viewport)) {
    return false;
  }
  const HitRegion& area = layout::kCrayonOutlines;
  // Both ends are included, so tiles that the panel covers just in part are tested too. A write
  // beside the panel but in such a tile merely causes a redraw.
  for (int ty = area.y1 / DrawSurface::kTileSize; ty <= area.y2 / DrawSurface::kTileSize; ++ty) {
    for (int tx = area.x1 / DrawSurface::kTileSize; tx <= area.x2 / DrawSurface::kTileSize; ++tx) {
      if (s.tile_generation(ty * DrawSurface::kTileColumns + tx) > last.generation) return false;
    }
  }
  return true;
}

}  // namespace

void SelectSwatch(Program& program) {
  const MouseState m = program.mouse.MouseStatus();
  // The value must be exactly 1, so another button, or two held together, selects nothing.
  if (m.buttons != 1) return;
  const int row = FindBand(layout::kCrayonRows, m.y);
  if (row == 0) return;
  const int column = FindBand(layout::kCrayonColumns, m.x);
  if (column == 0) return;
  // Set before the panel test, so the fill is chosen even when the drawing is skipped.
  program.current_tile = Swatch(program.swatches, row, column);
  if (PanelStandsAsDrawn(program, row, column)) return;
  program.mouse.MouseHide();
  // Redrawing all outlines in colour 7 removes the previous white marker, so it has to come before
  // the new one.
  DrawSwatchOutlines(program);
  SwatchMarker(program, row, column);
  program.mouse.MouseShow();
  const DrawSurface& s = program.surface;
  // Recorded after the last drawing step, so the panel's own writes are not newer than the stored
  // generation and do not count as changes.
  program.swatch_panel_drawn = {row, column, s.generation(), s.pen, s.drawing_colour, s.commands, s.viewport()};
}

void CanvasFill(MouseDriver& mouse, DrawSurface& surface, const TilePattern& tile, int x, int y) {
  mouse.MouseHide();
  FillPattern(surface, PointArg::At(x, y), tile, 7);
  mouse.MouseShow();
}

}  // namespace chromalo
