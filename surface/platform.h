// The one interface through which the program touches the machine: the shown
// surface, the mouse and its pointer image, the key buffer, tone output and the time
// of day. Three backends implement it (in backends/): the desktop window (sdl/),
// the browser page (web/) and the scripted headless mode on a virtual clock
// (headless/). Nothing else calls the window system, reads the real clock or sleeps.
//
// Every call that reads the mouse, the keyboard or the clock is a poll point: the
// backend handles its events there, presents the surface when it has changed, and
// yields the processor when the program polls faster than it needs to (the headless
// backend advances its virtual clock by one quantum instead). The window backends
// also notice when the polls keep giving the program the answers it already had and
// nothing changes on screen, and then block until input comes or an answer can
// differ (backends/quiet_polls.h); the program sees no difference but fewer repeats.
// A wait on the clock may tell the platform when its readings can next end it
// (ClockWaitUntil); the backends need no other hint.
//
// A new window backend derives from WindowCore (backends/window_core.h), which does
// the poll points, their pacing and quiet waits, the pointer record, the key buffer,
// the shown tiles and the tones' wait, and provides only:
//   - NowMs: a steady clock; LocalTime and MsToNextHundredth: the time of day;
//   - TakeEvents: the system's waiting events, without blocking, turned into
//     PointerMoved / PointerPressed / PointerReleased (in the area whose 4:3 box
//     shows the picture), KeyTyped (key texts), InputCame, RedrawAll, EndRequested;
//   - Sleep(ms) and, if it differs, WaitForInput(ms): hand the processor to the
//     system, ending early when input comes;
//   - Present: show shown().TakeChanged() (the letterbox is Letterbox(), presentation.h);
//   - QueueTones: start the tones (StopTones, PointerPlaced, NextDeadlineMs as needed);
//   - Finish, and Work when it keeps the child's work.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "surface/rgba_image.h"
#include "surface/zlib_codec.h"

namespace chromalo {

class DrawSurface;

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

struct MouseSample {
  int x = 0;
  int y = 0;
  int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
};

// The sound clock ticks 1193180 / 2048 times a second.
inline constexpr double kSoundTicksPerSecond = 1193180.0 / 2048.0;

// One entry of tone output: a square wave of the frequency (0 for silence) held for
// the number of sound-clock ticks.
struct Tone {
  int frequency_hz = 0;
  int ticks = 0;
  bool operator==(const Tone&) const = default;
};

// The 16 x 16 pointer image: each pixel under it is ANDed with the screen mask bit
// and then XORed with the cursor mask bit on all four colour bits; bit 15 of a row
// is its leftmost pixel. The hot spot is the image pixel that lies on the position.
struct PointerShape {
  std::array<std::uint16_t, 16> screen_mask{};
  std::array<std::uint16_t, 16> cursor_mask{};
  int hot_x = 0;
  int hot_y = 0;
};

// Keys that some of the program's loops take as commands rather than as typed keys:
// Backspace or Ctrl+Z undoes, Ctrl+Y redoes, F1 asks for help, Ctrl+P prints the
// picture and Ctrl+Shift+P its empty outline.
enum class CommandKey { kNone, kUndo, kRedo, kHelp, kPrint, kPrintOutline };
// What the program is doing now, for a backend that arranges its own controls around
// the screen (the browser page on a touch screen): a screen shown whole without
// controls of its own (title, help, saver), the chooser, the confirmation dialog,
// colouring with the crayons (also a finished drawing), typing the timer's minutes,
// waiting for Arrow Draw's start point, or drawing with the direction keys.
enum class Activity { kWholeScreen, kChooser, kDialog, kColouring, kTimerEntry, kPenStart, kArrowKeys };

// A set of command keys, one bit each.
constexpr unsigned CommandBit(CommandKey key) { return 1u << static_cast<unsigned>(key); }

// Thrown from a poll point when the program must end at once: the window was closed,
// Ctrl+C was pressed, or the headless script has ended.
struct ProgramExit {
  int status = 0;
};

// A picture to print, as it should look on paper: rows of 0xRRGGBB pixels, each
// pixel shown `pixel_aspect` times as tall as it is wide.
struct PrintPicture {
  int width = 0;
  int height = 0;
  double pixel_aspect = 1;
  std::vector<std::uint32_t> pixels;
  bool outline_only = false;  // the empty outline rather than the coloured picture
};

// Where the child's work is kept from one run to the next: named files of bytes
// (each a picture's canvas). The store reports its own failures, each kind once, in
// the program's words; the program plays on whatever fails.
// An image file given to the program while it runs.
struct GivenImage {
  std::string name;     // the file's name, as the user knows it
  RgbaImage image;
  std::string error;    // why it cannot be taken; empty when it is decoded
  int detail = 0;       // the outline's detail asked for with it (1..5); 0: the program's own
};

class WorkStore {
 public:
  virtual ~WorkStore() = default;
  // The bytes kept under the name; nothing when none are kept, and nothing (with the
  // kept file renamed aside) when they cannot be read.
  virtual std::optional<std::vector<std::uint8_t>> Load(const std::string& name) = 0;
  // Keeps the bytes under the name; what was kept before stays until the new bytes
  // are whole. False when they could not be kept.
  virtual bool Save(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
  // Renames what is kept under the name aside (NAME.bad-N), saying why, so that
  // starting afresh never destroys it.
  virtual void SetAside(const std::string& name, const std::string& why) = 0;
  // Keeps the bytes under the name only when nothing is kept under it yet, at once
  // against other programs (or pages) keeping under the same name at the same moment.
  enum class New { kKept, kTaken, kFailed };
  virtual New SaveNew(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
  // The names kept that start with the prefix, in no particular order.
  virtual std::vector<std::string> Names(const std::string& prefix) = 0;
  // Tells the parent that work cannot be kept: the message once for its kind, and
  // the short notice the window shows until keeping works again.
  virtual void Report(const std::string& kind, const std::string& message) = 0;
  // True (once) when a change waiting to be kept should be kept at once, the store
  // being about to go out of reach (a browser page hidden, which may be discarded).
  virtual bool KeepNowWanted() { return false; }
  // Removes what is kept under the names (a parent's choice, never the program's):
  // all of them at once where the store can, else one after another, in order, up to
  // the first that fails. Names with nothing kept are passed by. Why it failed, or
  // empty.
  virtual std::string Remove(std::span<const std::string> names) = 0;
  // What compresses the pictures kept here.
  virtual ZlibCodec& Codec() = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The surface to show; set once, before the first poll point.
  virtual void Attach(const DrawSurface& surface) = 0;

  // Poll points.
  // Pointer position in surface pixels, kept inside the pointer window, and the
  // button bits as they are at this moment (sampled, not queued).
  virtual MouseSample ReadMouse() = 0;
  // The next key of the buffer as a key text ("" when none waits): one character,
  // or code 0 followed by the scan code of an extended key.
  virtual std::string ReadKey() = 0;
  virtual TimeOfDay ReadClock() = 0;
  // Plays the entries one after another and returns when the last tick has played.
  virtual void PlayTones(std::span<const Tone> tones) = 0;

  // Not poll points.
  // Said by a wait on the clock before each reading: no reading of the clock before
  // the time of day `day_hundredths` (hundredths since midnight) ends the wait. A
  // window backend that sees the program only waiting sleeps until then or until
  // input comes, rather than wake at every hundredth; the hint lasts until an answer
  // or the screen changes. The headless backend ignores it: its virtual clock moves
  // on at every poll point as always.
  virtual void ClockWaitUntil(int day_hundredths) { (void)day_hundredths; }
  virtual bool HasMouse() const = 0;
  // Whether a Shift key is held at this moment, as the last poll point saw it.
  virtual bool ShiftHeld() const { return false; }
  virtual void FlushKeys() = 0;
  // True: the keys waiting are set aside, and ReadKey sees only keys that come from
  // now on. False: those are dropped and the keys set aside wait again, as they were.
  virtual void SetKeysAside(bool aside) = 0;
  // While the set is not empty, a key of the set arriving goes past the key buffer
  // and waits for ReadCommand; every other key is queued as always. Keys already
  // queued stay where they are.
  virtual void TakeCommandKeys(unsigned commands) = 0;
  // The oldest command key taken, or kNone.
  virtual CommandKey ReadCommand() = 0;
  // Limits of the pointer in surface pixels, edges included.
  virtual void SetPointerWindow(int x1, int y1, int x2, int y2) = 0;
  // Moves the pointer (kept inside the pointer window).
  virtual void SetPointerPosition(int x, int y) = 0;
  virtual void SetPointerShape(const PointerShape& shape) = 0;
  // The pointer image is composed onto the shown picture, never into page 0, and
  // only while visible.
  virtual void SetPointerVisible(bool visible) = 0;
  // Forgets the presses of buttons already let go, whether or not ReadMouse has seen
  // them (a press is otherwise reported by the next read and held down for a
  // minimum span; see pointer_record.h). Buttons still held stay down.
  virtual void ForgetReleasedPresses() = 0;
  // Forgets every press so far, as one state hands over to another: those let go as
  // above, and a button still held is reported as up until it is let go. A press
  // let go before any read saw it is reported only by a read that comes soon after
  // (see pointer_record.h).
  virtual void ForgetPresses() = 0;
  // Set by a state that waits for a key and does not read the mouse: while `key` is
  // not empty, a left click or tap queues it as a typed key, and that press is never
  // reported by ReadMouse, even after the wait, until it is let go. "" ends it.
  virtual void SetClickKey(std::string key) = 0;

  // Prints the picture on a page of its own, saying itself how it went (the window
  // in its title and on standard error); never touches the shown surface. Nothing
  // where the platform cannot print.
  virtual void Print(const PrintPicture& picture) { (void)picture; }

  // Said when the program's activity changes (and may be said again unchanged).
  virtual void SetActivity(Activity activity) { (void)activity; }

  // Called once the program has shown its closing screen: the desktop window keeps
  // it standing for a moment; the headless mode runs what is left of its script.
  virtual void Finish() = 0;

  // An image file the user gave the program while it runs (dropped onto the window),
  // decoded, with the file's name, or why it could not be taken; nothing when none
  // waits.
  virtual std::optional<GivenImage> TakeGivenImage() { return std::nullopt; }
  // The number of a picture of one's own that a parent asked to remove while the
  // program runs (the page's help panel); nothing when none waits.
  virtual std::optional<int> TakeRemoval() { return std::nullopt; }
  // Tells the user in one short line how something they asked for went.
  virtual void Tell(const std::string& message) { (void)message; }

  // The store of kept work, or null when nothing is kept (the headless mode without a
  // data folder, or keeping switched off).
  virtual WorkStore* Work() { return nullptr; }
};

}  // namespace chromalo
