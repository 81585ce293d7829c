/*
 * Builds frames, blank areas and the thumbnail grid from strings written at text cells, all
 * through one helper that sets colour and position first. Later writes replace earlier ones, so an
 * area is blanked before its frame is drawn.
 */
#include "shell/furniture.h"

#include <string>

namespace chromalo {

namespace {

struct FrameChars {
  char top_left, top_right, bottom_left, vertical, horizontal, bottom_right;
};

constexpr FrameChars kDouble{'\xC9', '\xBB', '\xC8', '\xBA', '\xCD', '\xBC'};
constexpr FrameChars kSingle{'\xDA', '\xBF', '\xC0', '\xB3', '\xC4', '\xD9'};

}  // namespace

void WriteAt(DrawSurface& surface, int row, int column, int colour, std::string_view text) {
  surface.SetForegroundColour(colour);
  surface.SetTextPosition(row, column);
  surface.WriteText(text, true);
}

// The width leaves out the corners, so a box takes width + 2 columns: left 2 and width 60 cover
// columns 2..63, just what ClearCanvas blanks.
void TextFrame(DrawSurface& surface, int top, int bottom, int left, int width, int colour, int style) {
  const FrameChars& c = style == kDoubleLine ? kDouble : kSingle;
  std::string edge(static_cast<std::size_t>(width) + 2, c.horizontal);
  edge.front() = c.top_left;
  edge.back() = c.top_right;
  WriteAt(surface, top, left, colour, edge);
  edge.front() = c.bottom_left;
  edge.back() = c.bottom_right;
  WriteAt(surface, bottom, left, colour, edge);
  const std::string vertical(1, c.vertical);
  for (int row = top + 1; row < bottom; ++row) WriteAt(surface, row, left, colour, vertical);
  for (int row = top + 1; row < bottom; ++row) WriteAt(surface, row, left + width + 1, colour, vertical);
}

// Both ends are inclusive, and right must not be less than left, as the difference becomes an
// unsigned length. The current foreground colour is passed back in, so blanking leaves it
// unchanged.
void BlankCells(DrawSurface& surface, int top, int bottom, int left, int right) {
  const std::string blanks(static_cast<std::size_t>(right - left + 1), '\0');
  for (int row = top; row <= bottom; ++row) WriteAt(surface, row, left, surface.foreground_colour, blanks);
}

void ClearCanvas(DrawSurface& surface) {
  BlankCells(surface, 4, 38, 2, 63);
  TextFrame(surface, 4, 38, 2, 60, 7, kDoubleLine);
}

void DrawGridRow(DrawSurface& surface, int top, int bottom) {
  // Each box is 10 columns wide, the first covering 6..15, with one free column before the next.
  for (int left : {6, 17, 28, 39, 50}) TextFrame(surface, top, bottom, left, 8, 4, kSingleLine);
}

void DrawChooserGrid(DrawSurface& surface) {
  TextFrame(surface, 4, 38, 2, 60, 7, kDoubleLine);
  DrawGridRow(surface, 7, 15);
  DrawGridRow(surface, 17, 25);
  DrawGridRow(surface, 27, 35);
}

}  // namespace chromalo
