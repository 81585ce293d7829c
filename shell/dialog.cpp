#include "shell/dialog.h"

#include "input/cursors.h"
#include "input/hit_region.h"
#include "shell/furniture.h"
#include "shell/program.h"
#include "surface/fill.h"

namespace chromalo {

namespace {

constexpr HitRegion kYes{172, 239, 188, 215};
constexpr HitRegion kNo{260, 326, 188, 215};

void DrawDialog(Program& program) {
  DrawSurface& s = program.surface;
  BlankCells(s, 21, 28, 20, 42);
  TextFrame(s, 20, 28, 20, 22, 15, kSingleLine);  // outer box
  TextFrame(s, 21, 23, 23, 16, 15, kSingleLine);  // title box
  TextFrame(s, 24, 27, 22, 7, 15, kSingleLine);   // YES box
  TextFrame(s, 24, 27, 33, 7, 15, kSingleLine);   // NO box
  FillRegion(s, PointArg::At(160, 160), 7, 15);
  TextFrame(s, 26, 27, 22, 7, 15, kSingleLine);  // YES divider
  FillRegion(s, PointArg::At(182, 210), 10, 15);
  TextFrame(s, 26, 27, 33, 7, 15, kSingleLine);  // NO divider
  FillRegion(s, PointArg::At(268, 209), 12, 15);
  WriteAt(s, 22, 25, program.dialog_title_colour, program.dialog_title);
  WriteAt(s, 25, 25, 10, "YES");
  WriteAt(s, 25, 36, 12, "NO");
}

}  // namespace

Answer ConfirmDialog(Program& program) {
  program.mouse.MouseHide();
  program.surface.CopyPage(0, 1);
  DrawDialog(program);
  program.cursor_kind = kHandCursor;
  SelectCursor(program.mouse, program.cursor_kind);
  program.mouse.MouseShow();
  for (;;) {
    const MouseState m = program.mouse.MouseStatus();
    if (m.buttons != 1) continue;
    if (kYes.Contains(m.x, m.y)) {
      program.cursor_kind = kPaintCanCursor;
      SelectCursor(program.mouse, program.cursor_kind);
      return Answer::kYes;
    }
    if (kNo.Contains(m.x, m.y)) {
      program.mouse.MouseHide();
      program.surface.CopyPage(1, 0);
      program.mouse.MouseSetPosition(kParkingX, kParkingY);
      program.cursor_kind = kPaintCanCursor;
      SelectCursor(program.mouse, program.cursor_kind);
      program.mouse.MouseShow();
      return Answer::kNo;
    }
  }
}

}  // namespace chromalo
