/*
 * Brings the display from launch to the first chooser page. StartUp resets the surface, plays the
 * title and hands over to BuildMainScreen, which resets the program's state and then draws on page
 * 0 in a fixed order: frames and buttons, the background fill that they bound, the late labels,
 * the chooser page, and last the copy to page 1.
 */
#include "shell/startup.h"

#include <string_view>

#include "input/cursors.h"
#include "shell/chooser.h"
#include "shell/buttons.h"
#include "program/text_grid.h"
#include "program/program.h"
#include "surface/fill.h"
#include "surface/shapes.h"
#include "title/title.h"
#include "tools/swatches.h"

namespace chromalo {

namespace {

using namespace layout;

void WriteTexts(DrawSurface& s, std::span<const PlacedText> texts) {
  for (const PlacedText& t : texts) WriteAt(s, t);
}

}  // namespace

void StartUp(Program& program) {
  DrawSurface& s = program.surface;
  s.EnterGraphicsMode();
  s.ClearScreen();
  TitleSequence(program, program.title_key);
  BuildMainScreen(program);
}

void BuildMainScreen(Program& program) {
  DrawSurface& s = program.surface;
  program.timer.counting = false;
  program.in_arrow_draw = false;
  program.mouse.MouseReset();
  program.mouse.MouseSetRatio(10);
  program.mouse.MouseSetWindow(1, 1, 41, 80);
  program.cursor_kind = kHandCursor;
  SelectCursor(program.mouse, program.cursor_kind);
  program.picture_number = 0;

  TextFrame(s, kCanvasFrame, 7, kDoubleLine);
  TextFrame(s, kSwatchFrame, 7, kSingleLine);
  TextFrame(s, kTimerFrame, 7, kSingleLine);

  DrawSwatchOutlines(program);
  // The tiles must be stored before the Swatch call below, which picks the starting tile out of
  // them.
  program.swatches = BuildSwatchTiles();
  PaintSwatches(program);
  SetPoint(s, PointArg::At(kPenRestPoint.x, kPenRestPoint.y), 0);
  // The same 1, 1 goes to SwatchMarker at the end; change both together, or the marker and the
  // current tile disagree.
  program.current_tile = Swatch(program.swatches, 1, 1);

  DrawButton(program, kQuitButton);
  DrawButton(program, kClearButton);
  DrawButton(program, kNewPictureButton);
  TextFrame(s, kTitleBarFrame, 7, kDoubleLine);
  WriteTexts(s, kTitleBarTexts);
  DrawButton(program, kPageButton);
  TextFrame(s, kColorsFrame, 7, kDoubleLine);
  WriteTexts(s, kColorsLetters);

  // The saver box, then one fill from the corner turns the whole background blue;
  // the inside of every colour-7 outline drawn so far keeps its content.
  DrawBox(s, PointArg::At(kSaverBoxCorner1.x, kSaverBoxCorner1.y),
          PointArg::At(kSaverBoxCorner2.x, kSaverBoxCorner2.y), 7);
  FillRegion(s, PointArg::At(kBackgroundFillPoint.x, kBackgroundFillPoint.y), 1, 7);
  // Written after the fill, so these letters can neither alter where it stops nor be coloured by
  // it.
  WriteAt(s, kSaverLetter, 3, "S");
  WriteAt(s, kTimerLabel, 13, " Timer ");

  program.shown_page = 0;
  DrawShownPage(program);
  // Page 1 takes the screen as it stands here; whatever the calls below draw on page 0 is not in
  // the copy.
  s.CopyPage(0, 1);
  SwatchMarker(program, 1, 1);
  program.mouse.MouseShow();
}

}  // namespace chromalo
