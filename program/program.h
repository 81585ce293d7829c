// All state of one run of the program: the machine services and the program-wide
// values that start-up sets. A test makes a fresh Program without a new process.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "input/mouse.h"
#include "program/canvas_history.h"
#include "program/layout.h"
#include "surface/draw_surface.h"
#include "surface/fill.h"
#include "surface/platform.h"
#include "surface/random.h"
#include "surface/sound.h"

namespace chromalo {

// The key of a picture's undo history: its chooser page (an index into the table of
// pages) and cell.
constexpr int HistoryKey(int page, int picture) { return (page + 1) * 100 + picture; }
// Arrow Draw drawings are numbered from here: kept ones by their number, the others
// from kUnkeptDrawings on.
inline constexpr int kFirstDrawingKey = 1000;
inline constexpr int kUnkeptDrawings = 1000000;
// Pictures of one's own: from kFirstOwnPictureKey on, by their number.
inline constexpr int kFirstOwnPictureKey = 500000;

// The 42 fill swatches in row order.
using SwatchTable = std::array<TilePattern, layout::kSwatchRows * layout::kSwatchColumns>;

struct Program {
  explicit Program(Platform& p) : platform(p), mouse(p) { platform.Attach(surface); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform;
  DrawSurface surface;
  MouseDriver mouse;
  SoundPlayer sound;
  RandomGenerator random;

  // Program-wide state.
  // The chooser page shown, or the one the picture in the canvas came from: an index
  // into the table of pages (pictures/chooser_pages.h).
  int shown_page = 0;
  int own_page = 0;  // on a page of one's own pictures: which of them (0 the first)
  int own_picture = 0;  // the own picture in the canvas (its number), 0 for none
  int own_picture_detail = 3;  // detail of the outlines of images given while running
  int picture_number = 0;      // picture in the canvas, 1..15
  bool in_arrow_draw = false;  // the canvas holds an Arrow Draw drawing
  int cursor_kind = 2;         // 1 paint can, 2 hand
  SwatchTable swatches;        // the 42 fill swatches, built at start-up
  TilePattern current_tile;    // fill applied by a canvas click
  // What the last swatch selection left: the crayon it marked (row 0: none yet), the
  // surface's generation just after, and the drawing state it left. While nothing
  // has drawn over the crayons since and that state stands, drawing the panel again
  // for the same crayon would change nothing, so a held press draws it once.
  struct SwatchPanelDrawn {
    int row = 0, column = 0;
    std::uint64_t generation = 0;
    Pen pen;
    int drawing_colour = 0;
    CommandState commands;
    Viewport viewport;
  } swatch_panel_drawn;
  std::string title_key;  // last key read by the title sequence

  // The countdown timer (tools/timer.h).
  struct Countdown {
    bool counting = false;  // a countdown runs; else the timer box shows " Timer "
    int minutes = 0;        // the minutes typed for it
    int target = 0;         // the minute count at which it reaches 0
    int last_minute = 0;    // the minute count at the last update
    // The clock's minute of the day at the last reading, and the minutes of the days
    // passed since start-up, so that minute counts keep growing across midnight.
    int day_minute = 0;
    int day_base = 0;
  } timer;

  // What the program adds to the colouring book as it was first made; each can be
  // switched off, and with all off it behaves exactly as it did.
  struct Features {
    bool undo = true;  // Backspace or Ctrl+Z undoes and Ctrl+Y redoes while colouring
    bool help = true;  // F1 shows the help screen on the chooser, a picture or a drawing
    bool added_pages = true;  // the Page button also turns to the pages added after page 3
    // Quit ends the program only while Shift is held (a parent's hand, not a child's
    // click); the exit question says so.
    bool quit_lock = false;
    // Ctrl+P while colouring or in a drawing prints the picture, Ctrl+Shift+P its
    // empty outline; on where the platform has somewhere to print to.
    bool print = false;
  } features;
  // Undo histories, kept while the program runs and all together within
  // kHistoriesBudget: one per picture (see HistoryKey) and one per Arrow Draw drawing.
  // `canvas_history` is the shown canvas's own while the colouring or the Arrow Draw
  // loop has it, else null.
  std::map<int, CanvasHistory> histories;
  CanvasHistory* canvas_history = nullptr;
  std::uint64_t histories_shown = 0;  // histories opened so far (CanvasHistory::last_shown)
  int unkept_drawings = 0;  // drawings not kept that have had a history of their own

  // Kept work (when the platform has a store): the name the shown canvas is kept
  // under ("" when it is not kept), its pixels as last kept, and whether and since
  // when it has changed.
  struct KeptWork {
    std::string name;
    std::vector<std::uint8_t> pixels;
    bool changed = false;
    float changed_at = 0;
  } kept;
  // The surface page that holds the canvas as the child left it: 0, or 1 while a
  // dialog or the screen saver covers the screen.
  int canvas_page = 0;
  int drawing_strokes = 0;  // strokes of the Arrow Draw drawing being made
};

// Ends a wait that heard neither the mouse nor the command keys (a button's press,
// keys awaited, an alarm, a question, the saver): presses let go meanwhile and
// command keys typed meanwhile are dropped, so that none of them acts later,
// somewhere else. A button still held stays down.
inline void ForgetUnheardInput(Program& program) {
  program.mouse.MouseForgetReleased();
  while (program.platform.ReadCommand() != CommandKey::kNone) {
  }
}

}  // namespace chromalo
