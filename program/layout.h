// Where everything stands on the main screen: the frames, boxes and texts that are
// drawn, the regions that are hit-tested, and where the pointer is put. This is the
// only place in the program that holds these positions: the drawing code and the hit
// tests read them from here, and `scripts/check_tree.py positions` fails on one
// written as a number elsewhere in the shipped code. The tests are not held to it:
// many click and look at coordinates written out as numbers, which checks this table
// from outside; others take their places from here.
//
// Text positions are 1-based rows and columns of the 80 x 43 text grid; hit boxes
// are screen pixels with both ends included. Hit boxes are data of their own, not
// derived from what is drawn: several reach a little beyond their drawing.
#pragma once

#include <array>
#include <string_view>

#include "input/hit_region.h"

namespace chromalo::layout {

// A text cell position.
struct Cell {
  int row, column;
};

// A line-drawing frame of the text grid: its top and bottom rows, its left column
// and the number of edge characters between its corners.
struct Frame {
  int top, bottom, left, width;
};

// A block of text cells, both ends included.
struct CellBlock {
  int top, bottom, left, right;
};

// A screen point.
struct Point {
  int x, y;
};

// A text with its place and colour.
struct PlacedText {
  Cell at;
  int colour;
  std::string_view text;
};

// ---- The canvas ----------------------------------------------------------------
inline constexpr Frame kCanvasFrame{4, 38, 2, 60};
inline constexpr CellBlock kCanvasCells{4, 38, 2, 63};    // blanked by a canvas clear
inline constexpr CellBlock kArrowDrawCells{4, 37, 2, 63};  // blanked for Arrow Draw
inline constexpr HitRegion kCanvas{16, 499, 29, 300};
// What a print shows: the canvas inside the lines of its frame.
inline constexpr HitRegion kPrintedCanvas{15, 497, 29, 297};

// The pixels of a block of text cells.
constexpr HitRegion CellPixels(const CellBlock& b) {
  return {8 * (b.left - 1), 8 * b.right - 1, 8 * (b.top - 1), 8 * b.bottom - 1};
}
// Everything a picture, a drawing or a fill can change: the canvas cells.
inline constexpr HitRegion kCanvasPixels = CellPixels(kCanvasCells);
// The canvas inside its double-lined frame's inner lines: where a picture made of
// one's own image is drawn.
inline constexpr HitRegion kOwnPictureArea{15, 497, 29, 297};

// ---- The frames around the canvas ------------------------------------------------
inline constexpr Frame kSwatchFrame{6, 38, 64, 14};
inline constexpr Frame kTimerFrame{39, 41, 68, 9};
inline constexpr Frame kTitleBarFrame{1, 3, 5, 54};
inline constexpr Frame kColorsFrame{2, 4, 67, 8};

// The title bar's texts and the "Colors" letters beside it.
inline constexpr PlacedText kMakerText{{2, 6}, 13, " Quorvane              "};
inline constexpr PlacedText kVersionText{{2, 29}, 6, " Version 4.0  "};
inline constexpr PlacedText kProductText{{2, 43}, 14, " CHROMALO        "};
inline constexpr PlacedText kTitleBarTexts[] = {kMakerText, kVersionText, kProductText};
inline constexpr PlacedText kColorsLetters[] = {
    {{3, 69}, 15, "C"}, {{3, 70}, 10, "o"}, {{3, 71}, 11, "l"},
    {{3, 72}, 12, "o"}, {{3, 73}, 13, "r"}, {{3, 74}, 14, "s"},
};

// ---- The screen saver's box ------------------------------------------------------
inline constexpr Point kSaverBoxCorner1{2, 2};
inline constexpr Point kSaverBoxCorner2{20, 20};
inline constexpr Point kSaverBoxInside{3, 3};
inline constexpr Cell kSaverLetter{2, 2};
inline constexpr HitRegion kSaverBox{4, 20, 3, 20};
// Where start-up leaves the pen once the crayons are painted.
inline constexpr Point kPenRestPoint{0, 0};
// The one fill from the screen's corner that turns the background blue.
inline constexpr Point kBackgroundFillPoint{1, 1};

// ---- Push buttons ----------------------------------------------------------------
// A push button's drawing anchor (where its look's command strings start), its
// label's cell, and where a click presses it: `hit` in the colouring and Arrow Draw
// loops, `chooser_hit` on the chooser (the same box unless the button sits in
// another band there).
struct ButtonPlace {
  Point anchor;
  Cell label;
  HitRegion hit;
  HitRegion chooser_hit;
};

inline constexpr ButtonPlace kQuitPlace{{16, 333}, {41, 4}, {18, 62, 317, 332}, {18, 62, 309, 320}};
inline constexpr ButtonPlace kClearPlace{{147, 333}, {41, 20}, {149, 194, 317, 332}, {149, 194, 317, 332}};
inline constexpr ButtonPlace kNewPicturePlace{
    {236, 333}, {41, 32}, {228, 343, 317, 332}, {228, 343, 317, 332}};
inline constexpr ButtonPlace kPagePlace{{441, 333}, {41, 57}, {437, 503, 309, 320}, {437, 503, 309, 320}};

// ---- The timer box ---------------------------------------------------------------
inline constexpr HitRegion kTimerBox{540, 620, 309, 320};
inline constexpr Cell kTimerLabel{40, 70};    // " Timer "
inline constexpr Cell kTimerEntry{40, 69};    // "Time" and the typed minutes, "Times Up"
inline constexpr Cell kTimerMinutes{40, 71};  // the minutes left

// ---- The confirmation dialog -----------------------------------------------------
inline constexpr CellBlock kDialogCells{21, 28, 20, 42};  // blanked under the dialog
inline constexpr Frame kDialogFrame{20, 28, 20, 22};
inline constexpr Frame kDialogTitleFrame{21, 23, 23, 16};
inline constexpr Frame kYesFrame{24, 27, 22, 7};
inline constexpr Frame kNoFrame{24, 27, 33, 7};
inline constexpr Frame kYesDivider{26, 27, 22, 7};
inline constexpr Frame kNoDivider{26, 27, 33, 7};
inline constexpr Point kDialogFillPoint{160, 160};
inline constexpr Point kYesFillPoint{182, 210};
inline constexpr Point kNoFillPoint{268, 209};
inline constexpr Cell kDialogTitle{22, 25};
inline constexpr Cell kYesLabel{25, 25};
inline constexpr Cell kNoLabel{25, 36};
inline constexpr HitRegion kYes{172, 239, 188, 215};
inline constexpr HitRegion kNo{260, 326, 188, 215};
// Where the pointer is put after NO and after the screen saver: outside every region.
inline constexpr Point kParkingPoint{380, 308};

// ---- The chooser -----------------------------------------------------------------
// The grid of thumbnail boxes: three rows of five single-lined frames.
inline constexpr int kGridFrameWidth = 8;
inline constexpr std::array<int, 5> kGridColumns{6, 17, 28, 39, 50};
struct GridRow {
  int top, bottom;
};
inline constexpr std::array<GridRow, 3> kGridRows{{{7, 15}, {17, 25}, {27, 35}}};
// The thumbnail cells a click picks: three row bands and five column bands.
inline constexpr Band kCellRows[] = {{53, 117}, {132, 197}, {212, 276}};
inline constexpr Band kCellColumns[] = {{43, 116}, {132, 205}, {220, 293}, {308, 381}, {396, 469}};
inline constexpr int kCellsPerRow = 5;
inline constexpr Cell kPageLabel = kPagePlace.label;  // the shown page's label, "Page 1"
// The notice of the page of drawings while none are kept.
inline constexpr Cell kNoDrawingsNotice1{20, 18};
inline constexpr Cell kNoDrawingsNotice2{22, 18};

// The cell (1..15) under a point, or 0 when it is in none.
constexpr int CellAt(int x, int y) {
  const int row = FindBand(kCellRows, y);
  const int column = FindBand(kCellColumns, x);
  return row == 0 || column == 0 ? 0 : kCellsPerRow * (row - 1) + column;
}

// ---- The swatch panel ------------------------------------------------------------
inline constexpr int kSwatchRows = 6;
inline constexpr int kSwatchColumns = 7;
inline constexpr HitRegion kSwatchPanel{509, 628, 29, 300};
// Origin of crayon (row, column), both 1-based; the outlines are drawn down to y 290.
constexpr int CrayonX(int column) { return 516 + 15 * (column - 1); }
constexpr int CrayonY(int row) { return 62 + 40 * (row - 1); }
inline constexpr int kCrayonOutlineEndY = 290;
// Where the 42 crayon outlines lie: each reaches 12 pixels right of its origin, 8
// above it (the tip) and 28 below (the foot line).
inline constexpr HitRegion kCrayonOutlines{CrayonX(1), CrayonX(kSwatchColumns) + 12, CrayonY(1) - 8,
                                            CrayonY(kSwatchRows) + 28};
// Fill points of the crayon bodies, by column and by row.
inline constexpr std::array<int, kSwatchColumns> kCrayonFillX{522, 537, 550, 566, 581, 596, 610};
inline constexpr std::array<int, kSwatchRows> kCrayonFillY{75, 114, 156, 192, 234, 276};
// Click bands of the crayons, both ends included.
inline constexpr Band kCrayonColumns[kSwatchColumns] = {{517, 528}, {531, 543}, {545, 558}, {561, 573},
                                                        {576, 588}, {591, 603}, {606, 618}};
inline constexpr Band kCrayonRows[kSwatchRows] = {{55, 90}, {95, 131}, {135, 170},
                                                  {175, 211}, {215, 251}, {255, 290}};

// ---- Arrow Draw ------------------------------------------------------------------
// The drawing is clipped to the canvas, inside the single-lined frame: its top line
// lies on y 28 and is one pixel thick (a dark stroke there would open it and let the
// next fill flood the screen), and its right line covers x 499..500 (a dark stroke
// there would change the frame a kept drawing is checked against). The pen's limits
// and the clip therefore meet at x 498 on the right.
inline constexpr HitRegion kArrowDrawClip{13, 498, 29, 298};
// The pen is kept within these limits after every pass, inside the clip.
inline constexpr HitRegion kArrowDrawPenLimits{14, 498, 29, 298};
inline constexpr Cell kArrowDrawPrompt{2, 6};   // "Select Starting Position"
inline constexpr Cell kArrowDrawBanner{2, 43};  // "Arrow Draw", then the product name again

// ---- The help screen --------------------------------------------------------
inline constexpr Cell kHelpHeading{1, 3};
inline constexpr Cell kHelpGoBack{1, 44};
inline constexpr int kHelpFirstRow = 2, kHelpLastRow = 43;
inline constexpr int kHelpScreenColumn = 1, kHelpInputColumn = 2, kHelpEffectColumn = 24;

}  // namespace chromalo::layout
