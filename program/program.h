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

// The key of a picture's undo history and kept work: its chooser page and cell.
constexpr int HistoryKey(int page, int picture) { return page * 100 + picture; }
// Arrow Draw drawings are numbered from here: kept ones by their number, the others
// from kUnkeptDrawings on.
inline constexpr int kFirstDrawingKey = 1000;
inline constexpr int kUnkeptDrawings = 1000000;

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
  int screen_mode = 1;       // chooser page 1, 2 or 3
  int picture_number = 0;    // picture in the canvas, 1..15
  int arrow_draw_flag = 0;   // 1 while the canvas holds an Arrow Draw drawing
  int cursor_kind = 2;       // 1 paint can, 2 hand
  SwatchTable swatches;      // the 42 fill swatches, built at start-up
  TilePattern current_tile;  // fill applied by a canvas click
  // Set when a thumbnail is picked: the canvas waits until the button is released,
  // so that the press that picked the picture does not also fill it.
  bool await_release = false;
  std::string key_string;    // last key read by the title sequence

  // Timer.
  std::string timer_flag = "Timer";  // "Timer" while idle, empty while counting
  int timer_minutes = 0;
  int timer_target = 0;
  int timer_last_minute = 0;
  // The clock's minute of the day at the last reading, and the minutes of the days
  // passed since start-up, so that minute counts keep growing across midnight.
  int timer_day_minute = 0;
  int timer_day_base = 0;

  // What the program adds to the colouring book as it was first made; each can be
  // switched off, and with all off it behaves exactly as it did.
  struct Features {
    bool undo = true;  // Backspace or Ctrl+Z undoes and Ctrl+Y redoes while colouring
    bool help = true;  // F1 shows the help screen on the chooser, a picture or a drawing
    // Quit ends the program only while Shift is held (a parent's hand, not a child's
    // click); the exit question says so.
    bool quit_lock = false;
    // Ctrl+P while colouring or in a drawing prints the picture, Ctrl+Shift+P its
    // empty outline; on where the platform has somewhere to print to.
    bool print = false;
  } features;
  // Undo histories, kept while the program runs: one per picture (see HistoryKey)
  // and one per Arrow Draw drawing. `canvas_history` is the shown canvas's own while
  // the colouring or the Arrow Draw loop has it, else null.
  std::map<int, CanvasHistory> histories;
  CanvasHistory* canvas_history = nullptr;
  int drawings_started = 0;

  // Kept work (when the platform has a store): the name the shown canvas is kept
  // under ("" when it is not kept), its pixels as last kept, and whether and since
  // when it has changed. While a dialog or the screen saver covers the screen, the
  // canvas as the child left it is in page 1 (`canvas_page`).
  std::string work_name;
  std::vector<std::uint8_t> work_kept;
  bool work_changed = false;
  float work_changed_at = 0;
  int canvas_page = 0;
  int drawing_strokes = 0;  // strokes of the Arrow Draw drawing being made

  // Confirmation dialog inputs.
  std::string dialog_title;
  int dialog_title_colour = 15;
  bool dialog_yes_needs_shift = false;  // YES counts only while Shift is held
};

}  // namespace chromalo
