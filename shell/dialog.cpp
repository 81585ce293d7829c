/*
 * Asks a YES/NO question by drawing a box over the screen and polling the mouse until one answer
 * is clicked. The screen is copied to page 1 first, and canvas_page names the page that holds the
 * canvas meanwhile. NO undoes both, while YES returns with the box still on page 0 and canvas_page
 * at 1.
 */
#include "shell/dialog.h"

#include "input/cursors.h"
#include "program/text_grid.h"
#include "program/program.h"
#include "surface/fill.h"

namespace chromalo {

namespace {

using namespace layout;

void DrawDialog(Program& program, std::string_view title, int title_colour) {
  DrawSurface& s = program.surface;
  BlankCells(s, kDialogCells);
  TextFrame(s, kDialogFrame, 15, kSingleLine);
  TextFrame(s, kDialogTitleFrame, 15, kSingleLine);
  TextFrame(s, kYesFrame, 15, kSingleLine);
  TextFrame(s, kNoFrame, 15, kSingleLine);
  // Fills spread until they meet colour 15, so the frames and dividers bounding an area must be
  // drawn before it is filled. The texts follow, since a fill would paint over their other
  // colours.
  FillRegion(s, PointArg::At(kDialogFillPoint.x, kDialogFillPoint.y), 7, 15);
  TextFrame(s, kYesDivider, 15, kSingleLine);
  FillRegion(s, PointArg::At(kYesFillPoint.x, kYesFillPoint.y), 10, 15);
  TextFrame(s, kNoDivider, 15, kSingleLine);
  FillRegion(s, PointArg::At(kNoFillPoint.x, kNoFillPoint.y), 12, 15);
  WriteAt(s, kDialogTitle, title_colour, title);
  WriteAt(s, kYesLabel, 10, "YES");
  WriteAt(s, kNoLabel, 12, "NO");
}

}  // namespace

Answer ConfirmDialog(Program& program, std::string_view title, int title_colour, bool yes_needs_shift) {
  program.platform.SetActivity(Activity::kDialog);
  program.mouse.MouseHide();
  // Must precede DrawDialog, or page 1 would hold the box instead of the screen.
  program.surface.CopyPage(0, 1);
  program.canvas_page = 1;  // until NO puts the screen back, or the caller after YES
  DrawDialog(program, title, title_colour);
  program.cursor_kind = kHandCursor;
  SelectCursor(program.mouse, program.cursor_kind);
  program.mouse.MouseShow();
  // The click that opened the dialog, already let go, is no answer; a press still
  // held (and dragged onto YES or NO) is.
  program.mouse.MouseForgetReleased();
  for (;;) {
    const MouseState m = program.mouse.MouseStatus();
    // Only the value 1 counts; no button, or another combination, keeps polling.
    if (m.buttons != 1) continue;
    // Without a required Shift the press is passed over, but the loop reads both again, so
    // pressing Shift while still holding the button on YES answers it.
    if (kYes.Contains(m.x, m.y) && (!yes_needs_shift || program.platform.ShiftHeld())) {
      program.cursor_kind = kPaintCanCursor;
      SelectCursor(program.mouse, program.cursor_kind);
      ForgetUnheardInput(program);  // the command keys typed meanwhile
      return Answer::kYes;
    }
    if (kNo.Contains(m.x, m.y)) {
      program.mouse.MouseHide();
      program.surface.CopyPage(1, 0);
      program.canvas_page = 0;
      program.mouse.MouseSetPosition(kParkingPoint.x, kParkingPoint.y);
      program.cursor_kind = kPaintCanCursor;
      SelectCursor(program.mouse, program.cursor_kind);
      program.mouse.MouseShow();
      ForgetUnheardInput(program);
      return Answer::kNo;
    }
  }
}

}  // namespace chromalo
