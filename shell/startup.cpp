#include "shell/startup.h"

#include <string_view>

#include "input/cursors.h"
#include "pictures/chooser.h"
#include "shell/buttons.h"
#include "shell/furniture.h"
#include "shell/program.h"
#include "surface/fill.h"
#include "surface/shapes.h"
#include "title/title.h"
#include "tools/swatches.h"

namespace chromalo {

namespace {

struct PlacedText {
  int row, column, colour;
  std::string_view text;
};

constexpr PlacedText kTitleBarTexts[] = {
    {2, 6, 13, " Quorvane              "},
    {2, 29, 6, " Version 4.0  "},
    {2, 43, 14, " CHROMALO        "},
};

constexpr PlacedText kColorsLetters[] = {
    {3, 69, 15, "C"}, {3, 70, 10, "o"}, {3, 71, 11, "l"},
    {3, 72, 12, "o"}, {3, 73, 13, "r"}, {3, 74, 14, "s"},
};

void WriteTexts(DrawSurface& s, std::span<const PlacedText> texts) {
  for (const PlacedText& t : texts) WriteAt(s, t.row, t.column, t.colour, t.text);
}

}  // namespace

void StartUp(Program& program) {
  DrawSurface& s = program.surface;
  s.EnterGraphicsMode();
  s.ClearScreen();
  TitleSequence(program, program.key_string);
  BuildMainScreen(program);
}

void BuildMainScreen(Program& program) {
  DrawSurface& s = program.surface;
  program.timer_flag = "Timer";
  program.arrow_draw_flag = 0;
  program.mouse.MouseReset();
  program.mouse.MouseSetRatio(10);
  program.mouse.MouseSetWindow(1, 1, 41, 80);
  program.cursor_kind = kHandCursor;
  SelectCursor(program.mouse, program.cursor_kind);
  program.picture_number = 0;

  TextFrame(s, 4, 38, 2, 60, 7, kDoubleLine);   // canvas
  TextFrame(s, 6, 38, 64, 14, 7, kSingleLine);  // swatch panel
  TextFrame(s, 39, 41, 68, 9, 7, kSingleLine);  // timer box

  DrawSwatchOutlines(program);
  program.swatches = BuildSwatchTiles();
  PaintSwatches(program);
  SetPoint(s, PointArg::At(0, 0), 0);
  program.current_tile = Swatch(program.swatches, 1, 1);

  DrawButton(program, kQuitButton);
  DrawButton(program, kClearButton);
  DrawButton(program, kNewPictureButton);
  TextFrame(s, 1, 3, 5, 54, 7, kDoubleLine);
  WriteTexts(s, kTitleBarTexts);
  DrawButton(program, kPageButton);
  TextFrame(s, 2, 4, 67, 8, 7, kDoubleLine);
  WriteTexts(s, kColorsLetters);

  // The saver box, then one fill from the corner turns the whole background blue;
  // the inside of every colour-7 outline drawn so far keeps its content.
  DrawBox(s, PointArg::At(2, 2), PointArg::At(20, 20), 7);
  FillRegion(s, PointArg::At(1, 1), 1, 7);
  WriteAt(s, 2, 2, 3, "S");
  WriteAt(s, 40, 70, 13, " Timer ");

  DrawChooserGrid(s);
  program.screen_mode = 1;
  DrawChooserPage(program);
  s.CopyPage(0, 1);
  SwatchMarker(program, 1, 1);
  program.mouse.MouseShow();
}

}  // namespace chromalo
