#include "shell/main_loop.h"

#include "input/cursors.h"
#include "input/hit_region.h"
#include "pictures/chooser.h"
#include "pictures/picture_sets.h"
#include "shell/buttons.h"
#include "shell/dialog.h"
#include "shell/furniture.h"
#include "shell/program.h"
#include "tools/arrow_draw.h"
#include "tools/screen_saver.h"
#include "tools/swatches.h"
#include "tools/timer.h"

namespace chromalo {

namespace {

constexpr HitRegion kSaverBox{4, 20, 3, 20};
constexpr HitRegion kCanvas{16, 499, 29, 300};
constexpr HitRegion kSwatchPanel{509, 628, 29, 300};
constexpr HitRegion kChooserQuit{18, 62, 309, 320};
constexpr HitRegion kQuit{18, 62, 317, 332};
constexpr HitRegion kClear{149, 194, 317, 332};
constexpr HitRegion kNewPicture{228, 343, 317, 332};
constexpr HitRegion kPage{437, 503, 309, 320};
constexpr HitRegion kTimerBox{540, 620, 309, 320};

// Thumbnail cells: three row bands and five column bands.
constexpr Band kCellRows[] = {{53, 117}, {132, 197}, {212, 276}};
constexpr Band kCellColumns[] = {{43, 116}, {132, 205}, {220, 293}, {308, 381}, {396, 469}};

int CellAt(int x, int y) {
  const int row = FindBand(kCellRows, y);
  const int column = FindBand(kCellColumns, x);
  return row == 0 || column == 0 ? 0 : 5 * (row - 1) + column;
}

bool IsClick(const MouseState& m) { return m.buttons == 1; }

void Select(Program& program, int cursor_kind) {
  program.cursor_kind = cursor_kind;
  SelectCursor(program.mouse, cursor_kind);
}

void Ask(Program& program, std::string_view title, int colour) {
  program.dialog_title = title;
  program.dialog_title_colour = colour;
}

void ShowChooser(Program& program) {
  ClearCanvas(program.surface);
  DrawChooserGrid(program.surface);
  DrawChooserPage(program);
}

void DrawPicture(Program& program) {
  if (program.screen_mode == 1) {
    DrawSet1Picture(program.surface, program.picture_number);
  } else if (program.screen_mode == 2) {
    DrawSet2Picture(program.surface, program.picture_number);
  }
}

// The canvas waits for the release of the press that picked the picture.
bool CanvasReady(Program& program, const MouseState& m) {
  if (program.await_release && m.buttons == 0) program.await_release = false;
  return !program.await_release;
}

}  // namespace

State ChooserLoop(Program& program) {
  for (;;) {
    Select(program, kHandCursor);
    const MouseState m = program.mouse.MouseStatus();
    if (IsClick(m)) {
      if (kCanvas.Contains(m.x, m.y)) {
        if (program.screen_mode != 3) return State::kThumbnailPick;
      } else if (kChooserQuit.Contains(m.x, m.y)) {
        PressButton(program, kQuitButton);
        return State::kClosing;
      } else if (kPage.Contains(m.x, m.y)) {
        PressButton(program, kPageButton);
        program.screen_mode = program.screen_mode == 1 ? 2 : program.screen_mode == 2 ? 3 : 1;
        program.mouse.MouseHide();
        ClearCanvas(program.surface);
        if (program.screen_mode != 3) DrawChooserGrid(program.surface);
        DrawChooserPage(program);
        program.mouse.MouseShow();
        continue;  // no timer update on this pass
      } else if (kTimerBox.Contains(m.x, m.y)) {
        TimerSetup(program);
        program.mouse.MouseHide();
        program.surface.SetForegroundColour(13);
        program.surface.SetTextPosition(40, 71);
        program.surface.WriteNumber(program.timer_minutes);
        program.mouse.MouseShow();
      }
    }
    TimerUpdate(program);
  }
}

State ThumbnailPick(Program& program) {
  for (;;) {
    const MouseState m = program.mouse.MouseStatus();
    const int cell = CellAt(m.x, m.y);
    if (cell == 0) continue;
    program.await_release = true;
    if (program.screen_mode == 1 && cell == 15) {
      Select(program, kPaintCanCursor);
      return State::kArrowDrawEntry;
    }
    program.picture_number = cell;
    program.mouse.MouseHide();
    ClearCanvas(program.surface);
    DrawPicture(program);
    Select(program, kPaintCanCursor);
    program.mouse.MouseShow();
    return State::kColouring;
  }
}

State ColouringLoop(Program& program) {
  for (;;) {
    const MouseState m = program.mouse.MouseStatus();
    const bool canvas_ready = CanvasReady(program, m);
    if (IsClick(m)) {
      if (kSaverBox.Contains(m.x, m.y)) {
        ScreenSaver(program);
      } else if (kCanvas.Contains(m.x, m.y)) {
        if (canvas_ready) CanvasFill(program, m.x, m.y);
      } else if (kSwatchPanel.Contains(m.x, m.y)) {
        SelectSwatch(program);
      } else if (kClear.Contains(m.x, m.y)) {
        Ask(program, "Clear  Picture", 11);
        Select(program, kHandCursor);
        if (ConfirmDialog(program) == Answer::kNo) return State::kColouring;
        program.mouse.MouseHide();
        PressButton(program, kClearButton);
        ClearCanvas(program.surface);
        DrawPicture(program);
        program.mouse.MouseShow();
      } else if (kQuit.Contains(m.x, m.y)) {
        Ask(program, " EXIT PROGRAM ", 12);
        Select(program, kHandCursor);
        if (ConfirmDialog(program) == Answer::kNo) return State::kColouring;
        PressButton(program, kQuitButton);
        return State::kClosing;
      } else if (kNewPicture.Contains(m.x, m.y)) {
        Ask(program, " New  Picture ", 10);
        Select(program, kHandCursor);
        if (ConfirmDialog(program) == Answer::kNo) return State::kColouring;
        program.mouse.MouseHide();
        PressButton(program, kNewPictureButton);
        ShowChooser(program);
        Select(program, kHandCursor);
        program.mouse.MouseShow();
        return State::kChooser;
      }
    }
    TimerUpdate(program);
  }
}

State ArrowDrawEntry(Program& program) {
  program.mouse.MouseHide();
  BlankCells(program.surface, 4, 37, 2, 63);
  program.arrow_draw_flag = 1;
  TextFrame(program.surface, 4, 38, 2, 60, 7, kSingleLine);
  RunArrowDraw(program);
  program.mouse.MouseShow();
  return State::kArrowDraw;
}

State ArrowDrawLoop(Program& program) {
  for (;;) {
    const MouseState m = program.mouse.MouseStatus();
    if (IsClick(m)) {
      if (kSaverBox.Contains(m.x, m.y)) {
        ScreenSaver(program);
      } else if (kCanvas.Contains(m.x, m.y)) {
        CanvasFill(program, m.x, m.y);
      } else if (kSwatchPanel.Contains(m.x, m.y)) {
        SelectSwatch(program);
      } else if (kQuit.Contains(m.x, m.y)) {
        Ask(program, " EXIT PROGRAM ", 12);
        if (ConfirmDialog(program) == Answer::kNo) return State::kArrowDraw;
        PressButton(program, kQuitButton);
        return State::kClosing;
      } else if (kNewPicture.Contains(m.x, m.y)) {
        Ask(program, " New  Picture ", 10);
        if (ConfirmDialog(program) == Answer::kNo) return State::kArrowDraw;
        program.mouse.MouseHide();
        PressButton(program, kNewPictureButton);
        ShowChooser(program);
        program.mouse.MouseShow();
        program.arrow_draw_flag = 0;
        return State::kChooser;
      }
    }
    TimerUpdate(program);
  }
}

void RunMainLoop(Program& program) {
  State state = State::kChooser;
  while (state != State::kClosing) {
    switch (state) {
      case State::kChooser: state = ChooserLoop(program); break;
      case State::kThumbnailPick: state = ThumbnailPick(program); break;
      case State::kColouring: state = ColouringLoop(program); break;
      case State::kArrowDrawEntry: state = ArrowDrawEntry(program); break;
      case State::kArrowDraw: state = ArrowDrawLoop(program); break;
      case State::kClosing: break;
    }
  }
}

}  // namespace chromalo
