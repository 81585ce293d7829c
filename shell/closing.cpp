/*
 * Writes a few fixed coloured lines onto the surface after switching it to text mode, and turns
 * the cells of a text screen into a string that a terminal can print. The second step reads what
 * the first left in the surface, so the closing lines must be written before the conversion is to
 * show them.
 */
#include "shell/closing.h"

#include <string_view>

#include "program/program.h"
#include "surface/cp437.h"

namespace chromalo {

namespace {

struct ClosingText {
  int row, column, foreground, background;
  std::string_view text;
};

constexpr ClosingText kClosingTexts[] = {
    {4, 31, 1, 7, "  CHROMALO         "},
    {20, 28, 12, 0, "  QUORVANE             "},
    {23, 28, 12, 0, "    (Chromalo)       "},
};

// Terminal colour numbers of the 16 colours (blue and red swap places).
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The masks keep the table index in 0..7; bit 3 of the foreground picks the bright range.
// Foreground 12 on background 0 gives 90 + 1 and 40 + 0, so codes 91 and 40.
std::string Escape(int fg, int bg) {
  const int f = (fg & 8 ? 90 : 30) + kAnsiColour[fg & 7];
  const int b = 40 + kAnsiColour[bg & 7];
  return "\x1b[" + std::to_string(f) + ";" + std::to_string(b) + "m";
}

}  // namespace

void ClosingScreen(Program& program) {
  program.mouse.MouseHide();
  program.surface.ClearScreen();
  program.surface.EnterTextMode();
  for (const ClosingText& t : kClosingTexts) {
    program.surface.SetForegroundColour(t.foreground, t.background);
    program.surface.SetTextPosition(t.row, t.column);
    program.surface.WriteText(t.text, true);
  }
}

std::string TextScreenAsTerminalText(const DrawSurface& surface, bool colour) {
  const TextScreen& cells = surface.text_screen();
  // A space on a coloured background is visible, so it does not count as blank and is not trimmed.
  auto blank = [](const TextCell& c) { return (c.ch == 0 || c.ch == ' ') && c.bg == 0; };
  int last_row = -1;
  for (int row = 0; row < kTextScreenRows; ++row) {
    for (int col = 0; col < kTextColumns; ++col) {
      if (!blank(cells[row * kTextColumns + col])) last_row = row;
    }
  }
  std::string out;
  for (int row = 0; row <= last_row; ++row) {
    int end = kTextColumns;
    while (end > 0 && blank(cells[row * kTextColumns + end - 1])) --end;
    // No cell has colour -1, so the first cell written in a row sets its colours again after the
    // previous row's reset.
    int fg = -1, bg = -1;
    for (int col = 0; col < end; ++col) {
      const TextCell& c = cells[row * kTextColumns + col];
      if (colour && (c.fg != fg || c.bg != bg)) {
        out += Escape(c.fg, c.bg);
        fg = c.fg;
        bg = c.bg;
      }
      AppendCp437AsUtf8(c.ch, out);
    }
    if (colour && fg != -1) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

}  // namespace chromalo
