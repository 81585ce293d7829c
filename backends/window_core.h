// What the window backends (the desktop window and the browser page) do alike: the
// pacing of the program's busy polls, the quiet waits (quiet_polls.h), the pointer
// record and the key buffer fed from the system's events, the shown tiles and when
// they are presented, and the tones' wait. A backend derives from WindowCore and
// fills in what its system does differently: the clocks, taking its events, sleeping
// and waiting, presenting, and queueing tones.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "backends/key_buffer.h"
#include "backends/pointer_record.h"
#include "backends/presentation.h"
#include "backends/quiet_polls.h"
#include "surface/draw_surface.h"
#include "surface/platform.h"

namespace chromalo {

// How a backend spreads out the program's poll points: every `burst` polls make a
// step of `interval_ms`, slept for what is left of it; the rest of the step is the
// system's. While no input comes for `idle_after_ms`, the steps are
// `idle_interval_ms` long.
struct PollPacing {
  int burst = 1;
  double interval_ms = 1.0;
  double idle_interval_ms = 16.0;
  double idle_after_ms = 250.0;
  // A program that falls behind by more than this (long drawing) does not catch up.
  double max_lag_ms = 0.0;
  // The system gets the processor at least this often while the program polls.
  double max_run_ms = std::numeric_limits<double>::infinity();
  // Polls after a quiet wait that run at once, so that a wait costs one wake.
  int free_polls_after_wait = 0;
  // Longest sleep while tones play.
  double tone_slice_ms = 2.0;
  // A present counts as activity (keeps the short steps while the screen changes).
  bool present_is_activity = false;
  // Even with nothing to wait for, a quiet wait ends after this long.
  double longest_wait_ms = 1000.0;
};

class WindowCore : public Platform {
 public:
  WindowCore(const PollPacing& pacing, bool no_mouse) : pacing_(pacing), no_mouse_(no_mouse) {}

  void Attach(const DrawSurface& surface) final { surface_ = &surface; }
  MouseSample ReadMouse() final;
  std::string ReadKey() final;
  TimeOfDay ReadClock() final;
  void PlayTones(std::span<const Tone> tones) final;
  void ClockWaitUntil(int day_hundredths) final { quiet_.ClockHint(day_hundredths); }
  bool HasMouse() const final { return !no_mouse_; }
  void FlushKeys() final { keys_.Clear(); }
  void SetKeysAside(bool aside) final { keys_.SetAside(aside); }
  void TakeCommandKeys(unsigned commands) final { keys_.TakeCommands(commands); }
  CommandKey ReadCommand() final { return keys_.PopCommand(); }
  void SetPointerWindow(int x1, int y1, int x2, int y2) final { pointer_.SetWindow(x1, y1, x2, y2); }
  void SetPointerPosition(int x, int y) final;
  void SetPointerShape(const PointerShape& shape) final { pointer_.shape = shape; }
  void SetPointerVisible(bool visible) final { pointer_.visible = visible; }
  void ForgetReleasedPresses() final;
  void ForgetPresses() final;
  void SetClickKey(std::string key) final;

 protected:
  // ---- What a backend provides ----
  // A steady clock, in milliseconds.
  virtual double NowMs() const = 0;
  // The local time of day, and the milliseconds until its hundredths next change.
  virtual TimeOfDay LocalTime() const = 0;
  virtual double MsToNextHundredth() const = 0;
  // Handles the events that wait, without blocking (through the calls below).
  virtual void TakeEvents() = 0;
  // Hands the processor to the system for about `ms` milliseconds, less when input
  // comes (handled as TakeEvents does).
  virtual void Sleep(double ms) = 0;
  // The same for a quiet wait, which may be long.
  virtual void WaitForInput(double ms) { Sleep(ms); }
  // Sends what changed on screen to the system: shown() is up to date, and
  // shown().TakeChanged() gives the rectangles; `redraw` after RedrawAll (the
  // whole picture is among them).
  virtual void Present(bool redraw) = 0;
  // Starts playing the tones (the core waits for their length).
  virtual void QueueTones(std::span<const Tone> tones) = 0;
  // Stops what plays at once (the program ends in the middle of its tones).
  virtual void StopTones() {}
  // The program moved the pointer itself.
  virtual void PointerPlaced() {}
  // The program has read a key; `waiting` keys still wait.
  virtual void KeyRead(int waiting) { (void)waiting; }
  // The next moment (NowMs) at which the backend has something to do without any
  // event; a quiet wait ends by then.
  virtual std::optional<double> NextDeadlineMs() const { return std::nullopt; }

  // ---- What a backend calls from its events ----
  // Input came in or the system wants the picture again.
  void InputCame();
  // The pointer device: a point in an area of area_w x area_h whose largest 4:3 box
  // shows the picture, buttons pressed and let go. All ignored without a mouse;
  // PointerPressed returns false then.
  void PointerMoved(int area_w, int area_h, double area_x, double area_y);
  bool PointerPressed(int button_bits);
  void PointerReleased(int button_bits);
  // A key's text ("" gives nothing), typed with Shift held or not.
  void KeyTyped(std::string text, bool shift = false);
  // Whether the program's pointer is drawn over the picture at all (a touch screen's
  // finger needs none standing where it last was).
  void SetPointerDrawn(bool drawn) { pointer_drawn_ = drawn; }
  // The whole picture is to be shown again (the window was exposed or resized).
  void RedrawAll() { redraw_ = true; }
  bool redraw_wanted() const { return redraw_; }
  // The program is to end at the next poll point (the window closed, the page left).
  void EndRequested() { end_requested_ = true; }
  bool end_requested() const { return end_requested_; }

  // ---- What a backend uses ----
  const DrawSurface* surface() const { return surface_; }
  ShownTiles& shown() { return *shown_; }
  const PointerRecord& pointer() const { return pointer_; }
  // The pointer as it is drawn over the picture now.
  ShownPointer PointerShown() const;
  // The frame interval: presents come no closer together than this.
  void SetFrameInterval(double ms) { frame_interval_ms_ = ms; }
  // Takes in what changed on the surface; true when something waits to be shown.
  bool UpdateShown();
  // Presents when something waits to be shown and a frame is due.
  void MaybePresent();
  // The pacing starts afresh now: time the backend itself spent (printing, the
  // tones) is no time the program polled or waited for input.
  void RestartPacing();
  // Presents what changed now, and everything now.
  void PresentNow();
  void PresentAll();

 private:
  void Poll();
  // Spreads the poll points out; true when it slept.
  bool Pace();
  // Blocks until input comes or the next moment an answer can differ.
  void WaitQuietly();
  // Throws ProgramExit when the program is to end.
  void EndIfRequested() const;
  std::int64_t NowMicros() const { return static_cast<std::int64_t>(NowMs() * 1000.0); }

  PollPacing pacing_;
  bool no_mouse_;
  const DrawSurface* surface_ = nullptr;
  KeyBuffer keys_;
  PointerRecord pointer_;
  QuietPolls quiet_;
  std::unique_ptr<ShownTiles> shown_ = std::make_unique<ShownTiles>();
  bool redraw_ = true;
  bool end_requested_ = false;
  bool pointer_drawn_ = true;

  double frame_interval_ms_ = 1000.0 / 60.0;
  double next_poll_ = 0;  // when the next step is due
  bool paced_ = false;    // next_poll_ has been set
  int burst_polls_ = 0;
  int free_polls_ = 0;
  double last_yield_ = 0;
  double last_activity_ = 0;  // last input (or present, with present_is_activity)
  double last_present_ = -1e18;
};

}  // namespace chromalo
