/*
 * Writes text and line-drawn boxes onto a surface's character grid. The overloads that take layout
 * structs only unpack them for the plain-number versions, and a frame is itself a set of strings
 * sent through WriteAt. Each write therefore leaves the surface's foreground colour and text
 * position changed.
 */
#include "program/text_grid.h"

#include <string>

namespace chromalo {

namespace {

struct FrameChars {
  char top_left, top_right, bottom_left, vertical, horizontal, bottom_right;
};

// Filled by position, so the values must follow the field order, where vertical comes before
// horizontal.
constexpr FrameChars kDouble{'\xC9', '\xBB', '\xC8', '\xBA', '\xCD', '\xBC'};
constexpr FrameChars kSingle{'\xDA', '\xBF', '\xC0', '\xB3', '\xC4', '\xD9'};

}  // namespace

void WriteAt(DrawSurface& surface, int row, int column, int colour, std::string_view text) {
  surface.SetForegroundColour(colour);
  surface.SetTextPosition(row, column);
  surface.WriteText(text, true);
}

void WriteAt(DrawSurface& surface, const layout::Cell& at, int colour, std::string_view text) {
  WriteAt(surface, at.row, at.column, colour, text);
}

void WriteAt(DrawSurface& surface, const layout::PlacedText& text) {
  WriteAt(surface, text.at, text.colour, text.text);
}

// Any style but kDoubleLine gives single lines. The box spans width + 2 columns: left 5 and width
// 10 make edges of 12 characters over columns 5 to 16, with the right side at 5 + 10 + 1 = 16.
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
  // The sides skip the top and bottom rows, which already hold the corners.
  for (int row = top + 1; row < bottom; ++row) WriteAt(surface, row, left, colour, vertical);
  for (int row = top + 1; row < bottom; ++row) WriteAt(surface, row, left + width + 1, colour, vertical);
}

void TextFrame(DrawSurface& surface, const layout::Frame& frame, int colour, int style) {
  TextFrame(surface, frame.top, frame.bottom, frame.left, frame.width, colour, style);
}

void BlankCells(DrawSurface& surface, const layout::CellBlock& block) {
  surface.SetForegroundColour(surface.foreground_colour);
  surface.BlankCells(block.top, block.left, block.bottom, block.right);
}

void ClearCanvas(DrawSurface& surface) {
  BlankCells(surface, layout::kCanvasCells);
  TextFrame(surface, layout::kCanvasFrame, 7, kDoubleLine);
}

}  // namespace chromalo
