#include "shell/help_screen.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "input/keyboard.h"
#include "program/program.h"
#include "program/text_grid.h"
#include "shell/how_to_play.h"

namespace chromalo {

namespace {

// The help on the 80 x 43 text grid, its places from the layout table. The title's
// and the question's entries are left out: nobody reads help there, and the question
// says what it wants.
using layout::kHelpEffectColumn;
using layout::kHelpFirstRow;
using layout::kHelpInputColumn;
using layout::kHelpLastRow;
constexpr int kEffectWidth = kTextColumns - kHelpEffectColumn + 1;
constexpr int kHeadingColour = 14, kGoBackColour = 11, kScreenColour = 10, kInputColour = 15, kEffectColour = 7;

// The words of `text` in lines of at most `width` characters.
std::vector<std::string> Wrapped(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Texts are written without ending their lines, so that the last row never scrolls.
void Put(DrawSurface& s, int row, int column, int colour, std::string_view text) {
  if (row > kHelpLastRow) return;
  s.SetForegroundColour(colour);
  s.SetTextPosition(row, column);
  s.WriteText(text, false);
}

// What Quit does while it is locked.
constexpr std::string_view kLockedQuit = "ends the program only while Shift is held";

void DrawHelp(DrawSurface& s, bool quit_locked) {
  s.mutable_page(0).fill(0);
  Put(s, layout::kHelpHeading.row, layout::kHelpHeading.column, kHeadingColour, "CHROMALO  -  How to play");
  Put(s, layout::kHelpGoBack.row, layout::kHelpGoBack.column, kGoBackColour, "Any key or click goes back");
  int row = kHelpFirstRow;
  std::string_view screen;
  for (const HowToPlayEntry& entry : kHowToPlay) {
    if (entry.screen == "Title" || entry.screen == "Question") continue;
    if (entry.screen != screen) {
      screen = entry.screen;
      Put(s, row++, layout::kHelpScreenColumn, kScreenColour, screen);
    }
    Put(s, row, kHelpInputColumn, kInputColour, entry.input);
    const bool locked = quit_locked && entry.input == "click Quit";
    for (const std::string& line : Wrapped(locked ? kLockedQuit : entry.effect, kEffectWidth)) Put(s, row++, kHelpEffectColumn, kEffectColour, line);
  }
}

// Everything of the drawing state that the help's texts change.
struct DrawingState {
  explicit DrawingState(const DrawSurface& s)
      : pen(s.pen), drawing_colour(s.drawing_colour), foreground_colour(s.foreground_colour),
        commands(s.commands), text_row(s.text_row()), text_column(s.text_column()), palette(s.palette()) {}
  void Restore(DrawSurface& s) const {
    for (int c = 0; c < 16; ++c) s.SetPaletteEntry(c, palette[c]);
    if (text_column <= kTextColumns) s.SetTextPosition(text_row, text_column);
    s.pen = pen;
    s.drawing_colour = drawing_colour;
    s.foreground_colour = foreground_colour;
    s.commands = commands;
  }
  Pen pen;
  int drawing_colour, foreground_colour;
  CommandState commands;
  int text_row, text_column;
  std::array<std::uint8_t, 16> palette;
};

}  // namespace

void ShowHelp(Program& program) {
  DrawSurface& s = program.surface;
  // While the help stands every key is a key, F1 too: any of them goes back. The
  // keys typed before wait aside for what the help covers.
  program.platform.TakeCommandKeys(0);
  program.platform.SetActivity(Activity::kWholeScreen);
  program.platform.SetKeysAside(true);
  program.mouse.MouseHide();
  const DrawingState state(s);
  s.CopyPage(0, 1);
  const int canvas_page = program.canvas_page;
  program.canvas_page = 1;
  s.ResetPalette();
  DrawHelp(s, program.features.quit_lock);
  program.mouse.MouseShow();
  for (;;) {
    if (program.mouse.MouseStatus().buttons != 0) {
      // The click that goes back does nothing else: it is over before the help ends.
      while (program.mouse.MouseStatus().buttons != 0) {
      }
      break;
    }
    if (!ReadKey(program.platform).empty()) break;
  }
  program.platform.SetKeysAside(false);
  program.mouse.MouseHide();
  s.CopyPage(1, 0);
  state.Restore(s);
  program.canvas_page = canvas_page;
  program.mouse.MouseShow();
}

}  // namespace chromalo
