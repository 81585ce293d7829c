#include "shell/main_loop.h"

#include <optional>
#include <string_view>

#include "input/cursors.h"
#include "program/layout.h"
#include "program/program.h"
#include "program/text_grid.h"
#include "shell/buttons.h"
#include "shell/chooser.h"
#include "shell/dialog.h"
#include "shell/help_screen.h"
#include "shell/kept_work.h"
#include "shell/own_pictures.h"
#include "shell/print_page.h"
#include "tools/arrow_draw.h"
#include "tools/fill_tool.h"
#include "tools/screen_saver.h"
#include "tools/swatches.h"
#include "tools/timer.h"

namespace chromalo {

namespace {

using layout::CellAt;

bool IsClick(const MouseState& m) { return m.buttons == 1; }

void Select(Program& program, int cursor_kind) {
  program.cursor_kind = cursor_kind;
  SelectCursor(program.mouse, cursor_kind);
}

// Whether Quit may end the program now: always, unless it is locked and no Shift is held.
bool QuitAllowed(Program& program) {
  return !program.features.quit_lock || program.platform.ShiftHeld();
}

// ---- Undo, redo and help.
// From the main screen on, the command keys of the features switched on are taken
// from the platform and never reach the key buffer: the colouring and the Arrow Draw
// loop serve the undo keys, the three loops and the keyboard drawing serve F1, and a
// wait that serves none of them drops those typed meanwhile (ForgetUnheardInput). One
// undo step is one press of the button on the canvas, however many regions it fills.

constexpr unsigned kUndoKeys = CommandBit(CommandKey::kUndo) | CommandBit(CommandKey::kRedo);
constexpr unsigned kHelpKey = CommandBit(CommandKey::kHelp);
constexpr unsigned kPrintKeys = CommandBit(CommandKey::kPrint) | CommandBit(CommandKey::kPrintOutline);

// The history of the picture now shown: the one it was left with when the picture
// comes back exactly as it was left (from its kept file), else a fresh one.
void OpenHistory(Program& program, int key) {
  if (!program.features.undo) return;
  CanvasHistory& history = program.histories[key];
  if (history.left_digest != CanvasHistory::Digest(program.surface.page(0))) history = CanvasHistory{};
  history.last_shown = ++program.histories_shown;
  program.canvas_history = &history;
}

// Ends the shown canvas's step: a new step may take the histories past their bound.
void CommitStep(Program& program) {
  if (program.canvas_history && program.canvas_history->Commit(program.surface)) {
    BoundHistories(program.histories, program.canvas_history);
  }
}

// Leaving the picture after a dialog answered YES: the canvas as the child left it is
// in page 1 under the dialog; it is kept, and so is the history's digest of it.
void LeaveCanvas(Program& program) {
  LeaveKeptWork(program);
  if (program.canvas_history) {
    CommitStep(program);
    program.canvas_history->left_digest = CanvasHistory::Digest(program.surface.page(program.canvas_page));
    program.canvas_history = nullptr;
  }
  program.canvas_page = 0;
}

// The command keys taken: F1 when help is on, the undo keys when undo is on, the
// print keys when printing is. None at all when all are off, so that every key then
// reaches the key buffer as it always did.
unsigned CommandKeys(const Program& program) {
  return (program.features.help ? kHelpKey : 0) | (program.features.undo ? kUndoKeys : 0) |
         (program.features.print ? kPrintKeys : 0);
}

void TakeCommandKeys(Program& program) {
  if (const unsigned keys = CommandKeys(program)) program.platform.TakeCommandKeys(keys);
}

// The help screen, which reads every key as a key while it stands; the command keys
// are taken again after it.
void Help(Program& program) {
  ShowHelp(program);
  TakeCommandKeys(program);
}

void BeginStep(Program& program) {
  if (program.canvas_history) program.canvas_history->Begin(program.surface);
}

// Serves the command keys taken: the help screen, undo and redo, and on a picture or
// a drawing (`canvas`) printing.
void ServeCommandKeys(Program& program, bool canvas = false) {
  if (!CommandKeys(program)) return;
  CanvasHistory* history = program.canvas_history;
  for (CommandKey key = program.platform.ReadCommand(); key != CommandKey::kNone;
       key = program.platform.ReadCommand()) {
    if (key == CommandKey::kHelp) {
      CommitStep(program);
      Help(program);
      continue;
    }
    if (key == CommandKey::kPrint || key == CommandKey::kPrintOutline) {
      if (canvas) PrintCanvas(program, key == CommandKey::kPrintOutline);
      continue;
    }
    if (!history) continue;
    program.mouse.MouseHide();
    const bool changed = (key == CommandKey::kUndo && history->Undo(program.surface)) ||
                         (key == CommandKey::kRedo && history->Redo(program.surface));
    program.mouse.MouseShow();
    if (changed) MarkChanged(program);
  }
}

// One pass's start in the colouring and Arrow Draw loops: the undo keys are taken,
// a released button ends the step, and waiting undo keys are served.
void StartCanvasPass(Program& program, const MouseState& m) {
  TakeCommandKeys(program);
  if (m.buttons == 0) CommitStep(program);
  ServeCommandKeys(program, true);
  KeepIfDue(program);
}

// The colouring loop and the Arrow Draw loop share the canvas, the swatch panel, the
// saver box and the Quit and New Picture buttons with their dialog. They differ in
// the Clear button (colouring only) and in the colouring loop's showing the hand
// before a dialog and on the chooser it goes back to.
struct CanvasLoop {
  State self;
  bool shows_hand;
};
constexpr CanvasLoop kColouringLoop{State::kColouring, true};
constexpr CanvasLoop kArrowDrawLoop{State::kArrowDraw, false};

// Asks the question; on NO the loop starts a new pass (without the timer update).
bool Confirmed(Program& program, const CanvasLoop& loop, std::string_view title, int colour,
               bool yes_needs_shift = false) {
  if (loop.shows_hand) Select(program, kHandCursor);
  return ConfirmDialog(program, title, colour, yes_needs_shift) == Answer::kYes;
}

// Acts on a click in one of the shared regions; the next state when the loop ends or
// starts its pass again, nothing when it goes on to the timer update.
std::optional<State> CanvasLoopClick(Program& program, const CanvasLoop& loop, const MouseState& m) {
  if (layout::kCanvas.Contains(m.x, m.y)) {
    BeginStep(program);
    CanvasFill(program.mouse, program.surface, program.current_tile, m.x, m.y);
    MarkChanged(program);
    return std::nullopt;
  }
  if (layout::kSaverBox.Contains(m.x, m.y) || kQuitButton.place.hit.Contains(m.x, m.y) ||
      kNewPictureButton.place.hit.Contains(m.x, m.y)) {
    CommitStep(program);
  }
  if (layout::kSaverBox.Contains(m.x, m.y)) {
    ScreenSaver(program);
  } else if (layout::kSwatchPanel.Contains(m.x, m.y)) {
    SelectSwatch(program);
  } else if (kQuitButton.place.hit.Contains(m.x, m.y)) {
    const bool locked = program.features.quit_lock;
    if (!Confirmed(program, loop, locked ? "SHIFT+YES=EXIT" : " EXIT PROGRAM ", 12, locked)) return loop.self;
    LeaveCanvas(program);
    PressButton(program, kQuitButton);
    return State::kClosing;
  } else if (kNewPictureButton.place.hit.Contains(m.x, m.y)) {
    if (!Confirmed(program, loop, " New  Picture ", 10)) return loop.self;
    LeaveCanvas(program);
    program.mouse.MouseHide();
    PressButton(program, kNewPictureButton);
    ShowChooser(program);
    if (loop.shows_hand) Select(program, kHandCursor);
    program.mouse.MouseShow();
    program.in_arrow_draw = false;
    program.drawing_strokes = 0;
    return State::kChooser;
  }
  return std::nullopt;
}

// Opens kept drawing `index` (0 the newest) on the Arrow Draw canvas, with its
// single-lined frame as after drawing it, to colour it further.
State OpenDrawing(Program& program, int index) {
  program.own_picture = 0;
  program.mouse.MouseHide();
  BlankCells(program.surface, layout::kArrowDrawCells);
  TextFrame(program.surface, layout::kCanvasFrame, 7, kSingleLine);
  if (!OpenKeptDrawing(program, index)) {
    ShowChooser(program);
    program.mouse.MouseShow();
    return State::kChooser;
  }
  program.in_arrow_draw = true;
  OpenHistory(program, kFirstDrawingKey + DrawingNumber(program.kept.name));
  Select(program, kPaintCanCursor);
  program.mouse.MouseShow();
  return State::kArrowDraw;
}

}  // namespace

State ChooserLoop(Program& program) {
  for (;;) {
    program.platform.SetActivity(Activity::kChooser);
    Select(program, kHandCursor);
    TakeCommandKeys(program);
    const MouseState m = program.mouse.MouseStatus();
    ServeCommandKeys(program);
    // An image dropped onto the window becomes a picture of one's own, shown at once.
    if (TakeGivenImage(program)) {
      program.mouse.MouseHide();
      ShowOwnPictures(program);
      program.mouse.MouseShow();
      continue;
    }
    // A picture a parent removed goes from the page of them on screen.
    if (TakeRemoval(program)) {
      program.mouse.MouseHide();
      const bool changed = RefreshOwnPictures(program);
      program.mouse.MouseShow();
      if (changed) continue;
    }
    if (IsClick(m)) {
      CommitStep(program);
      if (layout::kCanvas.Contains(m.x, m.y)) {
        if (OpenableCells(program) > 0) return State::kThumbnailPick;
      } else if (kQuitButton.place.chooser_hit.Contains(m.x, m.y) && QuitAllowed(program)) {
        PressButton(program, kQuitButton);
        return State::kClosing;
      } else if (kPageButton.place.chooser_hit.Contains(m.x, m.y)) {
        PressButton(program, kPageButton);
        program.mouse.MouseHide();
        TurnPage(program);
        program.mouse.MouseShow();
        continue;  // no timer update on this pass
      } else if (layout::kTimerBox.Contains(m.x, m.y)) {
        TimerSetup(program);
        program.mouse.MouseHide();
        program.surface.SetForegroundColour(13);
        program.surface.SetTextPosition(layout::kTimerMinutes.row, layout::kTimerMinutes.column);
        program.surface.WriteNumber(program.timer.minutes);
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
    const std::optional<CellOpens> opens = WhatCellOpens(program, cell);
    if (!opens) continue;
    if (opens->what == CellOpens::What::kKeptDrawing) return OpenDrawing(program, opens->number);
    if (opens->what == CellOpens::What::kArrowDraw) {
      Select(program, kPaintCanCursor);
      return State::kArrowDrawEntry;
    }
    const bool own = opens->what == CellOpens::What::kOwnPicture;
    program.picture_number = own ? 0 : opens->number;
    program.own_picture = own ? opens->number : 0;
    program.mouse.MouseHide();
    ClearCanvas(program.surface);
    DrawPictureAfresh(program, program.surface);
    if (own) {
      OpenKeptPicture(program, OwnColouringName(program.own_picture));
      OpenHistory(program, kFirstOwnPictureKey + program.own_picture);
    } else {
      OpenKeptPicture(program, PictureWorkName(ShownPage(program).folder, program.picture_number));
      OpenHistory(program, HistoryKey(program.shown_page, program.picture_number));
    }
    Select(program, kPaintCanCursor);
    program.mouse.MouseShow();
    return State::kColouring;
  }
}

State ColouringLoop(Program& program) {
  for (;;) {
    program.platform.SetActivity(Activity::kColouring);
    const MouseState m = program.mouse.MouseStatus();
    StartCanvasPass(program, m);
    if (IsClick(m)) {
      if (kClearButton.place.hit.Contains(m.x, m.y)) {
        // A clear answered YES is one step of its own, so it can be undone; the step
        // starts before the dialog covers the canvas, and NO leaves it empty.
        CommitStep(program);
        BeginStep(program);
        const bool yes = Confirmed(program, kColouringLoop, "Clear  Picture", 11);
        if (!yes) {
          CommitStep(program);
          return State::kColouring;
        }
        program.mouse.MouseHide();
        PressButton(program, kClearButton);
        ClearCanvas(program.surface);
        DrawPictureAfresh(program, program.surface);
        program.canvas_page = 0;
        program.mouse.MouseShow();
        CommitStep(program);
        MarkChanged(program);
      } else if (auto next = CanvasLoopClick(program, kColouringLoop, m)) {
        return *next;
      }
    }
    TimerUpdate(program);
  }
}

State ArrowDrawEntry(Program& program) {
  program.own_picture = 0;
  program.mouse.MouseHide();
  BlankCells(program.surface, layout::kArrowDrawCells);
  program.in_arrow_draw = true;
  TextFrame(program.surface, layout::kCanvasFrame, 7, kSingleLine);
  program.drawing_strokes = 0;
  RunArrowDraw(program, program.features.help ? Help : nullptr);
  KeepNewDrawing(program);
  // A kept drawing's history goes with its number; one not kept gets a number of its own.
  const int number = DrawingNumber(program.kept.name);
  OpenHistory(program, kFirstDrawingKey + (number ? number : kUnkeptDrawings + program.unkept_drawings++));
  program.mouse.MouseShow();
  return State::kArrowDraw;
}

State ArrowDrawLoop(Program& program) {
  for (;;) {
    program.platform.SetActivity(Activity::kColouring);
    const MouseState m = program.mouse.MouseStatus();
    StartCanvasPass(program, m);
    if (IsClick(m)) {
      if (auto next = CanvasLoopClick(program, kArrowDrawLoop, m)) return *next;
    }
    TimerUpdate(program);
  }
}

void RunMainLoop(Program& program) {
  State state = State::kChooser;
  while (state != State::kClosing) {
    // A press acts only in the state where it was made: one let go is forgotten, and
    // a button still held is no new press in the next state (the press that picks a
    // picture does not fill it; the one that opens Arrow Draw does not place the pen).
    program.mouse.MouseForgetPresses();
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
