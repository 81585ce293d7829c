// The chooser: draws whichever page the program shows, as the table of pages says,
// and tells what a cell of it opens. Each kind of page brings its own drawing of its
// cells, its count of the cells that open something and what they open.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "pictures/chooser_pages.h"

namespace chromalo {

struct Program;

const ChooserPage& ShownPage(const Program& program);
// Draws the picture the canvas holds (a page's picture, or one's own) afresh into the
// canvas of `surface`, already cleared; false when there is none, or its outline
// cannot be used.
bool DrawPictureAfresh(const Program& program, DrawSurface& surface);

// The canvas's double-lined frame and the grid of thumbnail boxes, three rows of five.
void DrawChooserGrid(DrawSurface& surface);
// Draws the shown page into a canvas already cleared: the grid when some cell opens
// something, the page's label in the Page button, then its cells.
void DrawShownPage(Program& program);
// Clears the canvas and draws the shown page.
void ShowChooser(Program& program);
// The first page of one's own pictures becomes the shown one, drawn in a cleared canvas.
void ShowOwnPictures(Program& program);
// The next page of the table becomes the shown one, drawn in a cleared canvas.
void TurnPage(Program& program);
// After one's own pictures changed without the child: a page of them on screen is
// drawn again (the last page of them when it is past the end, the next page of the
// table when none is left); true when the screen changed.
bool RefreshOwnPictures(Program& program);

// Cells 1..this of a page open something (none: the canvas ignores clicks).
int OpenableCells(Program& program, const ChooserPage& page);
int OpenableCells(Program& program);  // of the shown page

struct CellOpens {
  enum class What { kPicture, kArrowDraw, kKeptDrawing, kOwnPicture } what;
  int number = 0;  // the picture's number in the page's folder, the kept drawing's
                   // place (0 the newest), or the own picture's number
};
// What a cell (1..15) of a page opens; nothing when it opens nothing.
std::optional<CellOpens> WhatCellOpens(Program& program, const ChooserPage& page, int cell);
std::optional<CellOpens> WhatCellOpens(Program& program, int cell);  // of the shown page

// Draws a kept canvas (the canvas's pixels, row by row) reduced into a cell's box: a
// stroke anywhere in a block of the canvas shows, else the block's commonest colour.
void DrawReducedCanvas(DrawSurface& surface, const std::vector<std::uint8_t>& pixels, int cell);

}  // namespace chromalo
