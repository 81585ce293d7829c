#include "shell/main_loop.h"

#include <optional>
#include <string_view>

#include "input/cursors.h"
#include "pictures/chooser.h"
#include "pictures/picture_sets.h"
#include "program/layout.h"
#include "program/program.h"
#include "program/text_grid.h"
#include "shell/buttons.h"
#include "shell/dialog.h"
#include "shell/help_screen.h"
#include "shell/kept_work.h"
#include "tools/arrow_draw.h"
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

void Ask(Program& program, std::string_view title, int colour) {
  program.dialog_title = title;
  program.dialog_title_colour = colour;
}

// Draws the page the chooser shows into a cleared canvas; page 3 shows the kept
// drawings when there are any.
void DrawPage(Program& program) {
  if (program.screen_mode == 3 && DrawKeptDrawingsPage(program)) return;
  if (program.screen_mode != 3) DrawChooserGrid(program.surface);
  DrawChooserPage(program);
}

void ShowChooser(Program& program) {
  ClearCanvas(program.surface);
  if (program.screen_mode == 3) return DrawPage(program);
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

// ---- Undo and redo.
// While the colouring or the Arrow Draw loop runs, it takes the undo keys from the
// platform; whatever leaves the loop's own work (a dialog, the saver, another state)
// hands them back first, so that everywhere else they are typed keys as always. One
// step is one press of the button on the canvas, however many regions it fills.

constexpr unsigned kUndoKeys = CommandBit(CommandKey::kUndo) | CommandBit(CommandKey::kRedo);
constexpr unsigned kHelpKey = CommandBit(CommandKey::kHelp);

// The history of the picture now shown: the one it was left with when the picture
// comes back exactly as it was left (from its kept file), else a fresh one.
void OpenHistory(Program& program, int key) {
  if (!program.features.undo) return;
  CanvasHistory& history = program.histories[key];
  if (history.left_digest != CanvasHistory::Digest(program.surface.page(0))) history = CanvasHistory{};
  program.canvas_history = &history;
}

// Leaving the picture after a dialog answered YES: the canvas as the child left it is
// in page 1 under the dialog; it is kept, and so is the history's digest of it.
void LeaveCanvas(Program& program) {
  LeaveKeptWork(program);
  if (program.canvas_history) {
    program.canvas_history->Commit(program.surface);
    program.canvas_history->left_digest = CanvasHistory::Digest(program.surface.page(program.canvas_page));
    program.canvas_history = nullptr;
  }
  program.canvas_page = 0;
}

// The command keys a loop takes: F1 when help is on, and in the colouring and Arrow
// Draw loops the undo keys when undo is on. None at all when both are off, so that
// every key then reaches the key buffer as it always did.
void TakeCommandKeys(Program& program, bool canvas) {
  const unsigned keys = (program.features.help ? kHelpKey : 0) | (canvas && program.canvas_history ? kUndoKeys : 0);
  if (keys) program.platform.TakeCommandKeys(keys);
}

// Ends the step in progress and hands the command keys back.
void LeaveCanvasWork(Program& program) {
  if (program.canvas_history) program.canvas_history->Commit(program.surface);
  if (program.canvas_history || program.features.help) program.platform.TakeCommandKeys(0);
}

void BeginStep(Program& program) {
  if (program.canvas_history) program.canvas_history->Begin(program.surface);
}

// Serves the command keys taken: the help screen, undo and redo.
void ServeCommandKeys(Program& program) {
  if (!program.features.help && !program.canvas_history) return;
  CanvasHistory* history = program.canvas_history;
  for (CommandKey key = program.platform.ReadCommand(); key != CommandKey::kNone;
       key = program.platform.ReadCommand()) {
    if (key == CommandKey::kHelp) {
      if (history) history->Commit(program.surface);
      ShowHelp(program);
      TakeCommandKeys(program, history != nullptr);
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
  TakeCommandKeys(program, true);
  if (m.buttons == 0 && program.canvas_history) program.canvas_history->Commit(program.surface);
  ServeCommandKeys(program);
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
bool Confirmed(Program& program, const CanvasLoop& loop, std::string_view title, int colour) {
  Ask(program, title, colour);
  if (loop.shows_hand) Select(program, kHandCursor);
  return ConfirmDialog(program) == Answer::kYes;
}

// Acts on a click in one of the shared regions; the next state when the loop ends or
// starts its pass again, nothing when it goes on to the timer update.
std::optional<State> CanvasLoopClick(Program& program, const CanvasLoop& loop, const MouseState& m,
                                     bool canvas_ready) {
  if (layout::kCanvas.Contains(m.x, m.y)) {
    if (canvas_ready) {
      BeginStep(program);
      CanvasFill(program.mouse, program.surface, program.current_tile, m.x, m.y);
      MarkChanged(program);
    }
    return std::nullopt;
  }
  if (layout::kSaverBox.Contains(m.x, m.y) || kQuitButton.place.hit.Contains(m.x, m.y) ||
      kNewPictureButton.place.hit.Contains(m.x, m.y)) {
    LeaveCanvasWork(program);
  }
  if (layout::kSaverBox.Contains(m.x, m.y)) {
    ScreenSaver(program);
  } else if (layout::kSwatchPanel.Contains(m.x, m.y)) {
    SelectSwatch(program);
  } else if (kQuitButton.place.hit.Contains(m.x, m.y)) {
    if (!Confirmed(program, loop, " EXIT PROGRAM ", 12)) return loop.self;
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
    program.arrow_draw_flag = 0;
    program.drawing_strokes = 0;
    return State::kChooser;
  }
  return std::nullopt;
}

// Opens kept drawing `index` (0 the newest) on the Arrow Draw canvas, with its
// single-lined frame as after drawing it, to colour it further.
State OpenDrawing(Program& program, int index) {
  program.mouse.MouseHide();
  BlankCells(program.surface, layout::kArrowDrawCells);
  TextFrame(program.surface, layout::kCanvasFrame, 7, kSingleLine);
  if (!OpenKeptDrawing(program, index)) {
    ShowChooser(program);
    program.mouse.MouseShow();
    return State::kChooser;
  }
  program.arrow_draw_flag = 1;
  OpenHistory(program, kFirstDrawingKey + DrawingNumber(program.work_name));
  Select(program, kPaintCanCursor);
  program.mouse.MouseShow();
  return State::kArrowDraw;
}

}  // namespace

State ChooserLoop(Program& program) {
  for (;;) {
    program.platform.SetActivity(Activity::kChooser);
    Select(program, kHandCursor);
    TakeCommandKeys(program, false);
    const MouseState m = program.mouse.MouseStatus();
    ServeCommandKeys(program);
    if (IsClick(m)) {
      LeaveCanvasWork(program);  // every action here reads keys as keys, or leaves
      if (layout::kCanvas.Contains(m.x, m.y)) {
        if (program.screen_mode != 3 || !KeptDrawings(program).empty()) return State::kThumbnailPick;
      } else if (kQuitButton.place.chooser_hit.Contains(m.x, m.y)) {
        PressButton(program, kQuitButton);
        return State::kClosing;
      } else if (kPageButton.place.chooser_hit.Contains(m.x, m.y)) {
        PressButton(program, kPageButton);
        program.screen_mode = program.screen_mode == 1 ? 2 : program.screen_mode == 2 ? 3 : 1;
        program.mouse.MouseHide();
        ClearCanvas(program.surface);
        DrawPage(program);
        program.mouse.MouseShow();
        continue;  // no timer update on this pass
      } else if (layout::kTimerBox.Contains(m.x, m.y)) {
        TimerSetup(program);
        program.mouse.MouseHide();
        program.surface.SetForegroundColour(13);
        program.surface.SetTextPosition(layout::kTimerMinutes.row, layout::kTimerMinutes.column);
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
    if (program.screen_mode == 3) {
      if (cell > static_cast<int>(KeptDrawings(program).size())) continue;
      program.await_release = true;
      return OpenDrawing(program, cell - 1);
    }
    program.await_release = true;
    if (program.screen_mode == 1 && cell == 15) {
      Select(program, kPaintCanCursor);
      return State::kArrowDrawEntry;
    }
    program.picture_number = cell;
    program.mouse.MouseHide();
    ClearCanvas(program.surface);
    DrawPicture(program);
    OpenKeptPicture(program, PictureWorkName(program.screen_mode, cell));
    OpenHistory(program, HistoryKey(program.screen_mode, cell));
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
    const bool canvas_ready = CanvasReady(program, m);
    if (IsClick(m)) {
      if (kClearButton.place.hit.Contains(m.x, m.y)) {
        // A clear answered YES is one step of its own, so it can be undone; the step
        // starts before the dialog covers the canvas, and NO leaves it empty.
        LeaveCanvasWork(program);
        BeginStep(program);
        const bool yes = Confirmed(program, kColouringLoop, "Clear  Picture", 11);
        if (!yes) {
          LeaveCanvasWork(program);
          return State::kColouring;
        }
        program.mouse.MouseHide();
        PressButton(program, kClearButton);
        ClearCanvas(program.surface);
        DrawPicture(program);
        program.canvas_page = 0;
        program.mouse.MouseShow();
        LeaveCanvasWork(program);
        MarkChanged(program);
      } else if (auto next = CanvasLoopClick(program, kColouringLoop, m, canvas_ready)) {
        return *next;
      }
    }
    TimerUpdate(program);
  }
}

State ArrowDrawEntry(Program& program) {
  program.mouse.MouseHide();
  BlankCells(program.surface, layout::kArrowDrawCells);
  program.arrow_draw_flag = 1;
  TextFrame(program.surface, layout::kCanvasFrame, 7, kSingleLine);
  program.drawing_strokes = 0;
  RunArrowDraw(program);
  KeepNewDrawing(program);
  // A kept drawing's history goes with its number; one not kept gets a number of its own.
  const int number = DrawingNumber(program.work_name);
  OpenHistory(program, kFirstDrawingKey + (number ? number : kUnkeptDrawings + program.drawings_started++));
  program.mouse.MouseShow();
  return State::kArrowDraw;
}

State ArrowDrawLoop(Program& program) {
  for (;;) {
    program.platform.SetActivity(Activity::kColouring);
    const MouseState m = program.mouse.MouseStatus();
    StartCanvasPass(program, m);
    if (IsClick(m)) {
      if (auto next = CanvasLoopClick(program, kArrowDrawLoop, m, CanvasReady(program, m))) return *next;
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
