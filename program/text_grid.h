// Text-grid helpers shared by everything that draws on the main screen: line-drawing
// frames, blanking of cells, texts written at a cell and the canvas clear.
#pragma once

#include <string_view>

#include "program/layout.h"
#include "surface/draw_surface.h"

namespace chromalo {

inline constexpr int kDoubleLine = 1;
inline constexpr int kSingleLine = 4;

// A box of line-drawing characters: top and bottom rows, left column, the number of
// horizontal edge characters between the corners, colour and style (1 double, 4 single).
void TextFrame(DrawSurface& surface, int top, int bottom, int left, int width, int colour, int style);
void TextFrame(DrawSurface& surface, const layout::Frame& frame, int colour, int style);
// Blanks the cells of rows top..bottom, columns left..right.
void BlankCells(DrawSurface& surface, const layout::CellBlock& block);
// Writes a text at a cell in a colour, ending the line.
void WriteAt(DrawSurface& surface, int row, int column, int colour, std::string_view text);
void WriteAt(DrawSurface& surface, const layout::Cell& at, int colour, std::string_view text);
void WriteAt(DrawSurface& surface, const layout::PlacedText& text);
// Blanks the canvas and draws its double-lined frame again.
void ClearCanvas(DrawSurface& surface);

}  // namespace chromalo
