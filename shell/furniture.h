// Text-grid furniture of the main screen: line-drawing frames, the canvas clear and
// the chooser's grid of thumbnail boxes.
#pragma once

#include "surface/draw_surface.h"

namespace chromalo {

inline constexpr int kDoubleLine = 1;
inline constexpr int kSingleLine = 4;

// A box of line-drawing characters: top and bottom rows, left column, the number of
// horizontal edge characters between the corners, colour and style (1 double, 4 single).
void TextFrame(DrawSurface& surface, int top, int bottom, int left, int width, int colour, int style);
// Blanks rows 4..38, columns 2..63 and draws the double-lined canvas frame again.
void ClearCanvas(DrawSurface& surface);
// Blanks the cells of rows top..bottom, columns left..right.
void BlankCells(DrawSurface& surface, int top, int bottom, int left, int right);
void DrawGridRow(DrawSurface& surface, int top, int bottom);
void DrawChooserGrid(DrawSurface& surface);
// Writes a text at a cell in a colour, ending the line.
void WriteAt(DrawSurface& surface, int row, int column, int colour, std::string_view text);

}  // namespace chromalo
