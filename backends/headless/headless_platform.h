// The headless backend: no window and no audio device; a virtual clock that starts
// at a given time of day and advances only by the program's own activity (one
// quantum per poll point, and the length of every tone played).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/given_images.h"
#include "backends/key_buffer.h"
#include "surface/platform.h"
#include "backends/pointer_record.h"

namespace chromalo {

// An exact instant of the virtual clock: poll quanta and sound-clock ticks of tone
// output since the start. Kept in these units so that no rounding accumulates.
struct VirtualInstant {
  std::int64_t polls = 0;
  std::int64_t ticks = 0;
  bool operator==(const VirtualInstant&) const = default;
};

// Microseconds since the start at an instant, rounded down.
std::int64_t InstantMicros(const VirtualInstant& instant);

// One tone entry with the instant its first tick played.
struct PlayedTone {
  Tone tone;
  VirtualInstant start;
};

class HeadlessPlatform : public Platform {
 public:
  // Virtual time one poll point takes: short enough that the screen saver's paced
  // steps (a clock and a key reading each, a thousand a second) keep their rate.
  static constexpr std::int64_t kPollQuantumMicros = 250;

  struct Options {
    TimeOfDay start{10, 0, 0, 0};
    bool no_mouse = false;
    // Every tone is played as silence of the same length.
    bool no_sound = false;
    // Where printed pages go: the first print as this PDF file, the n-th beside it
    // with "-n" before the extension; nothing is printed without it.
    std::optional<std::string> print_file;
    // Where work is kept; nothing is kept without one, so that runs repeat.
    std::optional<std::string> work_folder;
  };

  HeadlessPlatform() : HeadlessPlatform(Options{}) {}
  explicit HeadlessPlatform(const Options& options);

  // Platform.
  void Attach(const DrawSurface& surface) override;
  MouseSample ReadMouse() override;
  std::string ReadKey() override;
  TimeOfDay ReadClock() override;
  void PlayTones(std::span<const Tone> tones) override;
  bool HasMouse() const override;
  bool ShiftHeld() const override { return shift_; }
  void FlushKeys() override;
  void SetKeysAside(bool aside) override { keys_.SetAside(aside); }
  void TakeCommandKeys(unsigned commands) override { keys_.TakeCommands(commands); }
  CommandKey ReadCommand() override { return keys_.PopCommand(); }
  void SetPointerWindow(int x1, int y1, int x2, int y2) override;
  void SetPointerPosition(int x, int y) override;
  void SetPointerShape(const PointerShape& shape) override;
  void SetPointerVisible(bool visible) override;
  void ForgetReleasedPresses() override;
  void ForgetPresses() override { pointer_.ForgetPresses(); }
  void SetClickKey(std::string key) override;
  void Finish() override;
  void Print(const PrintPicture& picture) override;
  WorkStore* Work() override { return work_.get(); }

  // Direct control, for the script runner and for tests.
  // The pointer stands at (x, y), kept inside the pointer window, with these buttons
  // held: buttons not held before are pressed, those held before and not now let go.
  void SetMouse(int x, int y, int buttons);
  // The pointer moves to (x, y) and these buttons are pressed and let go at once, the
  // quickest click a device can send.
  void Tap(int x, int y, int buttons);
  // A Shift key is held from now on, or let go.
  void SetShift(bool held) { shift_ = held; }
  // Queues a key text, typed with Shift held when `shift` (or while SetShift holds
  // it); false when the buffer is full.
  bool PushKey(std::string key, bool shift = false);
  // An image file given to the program (as if dropped onto a window).
  void GiveImage(GivenImage image) { given_.Give(std::move(image)); }
  std::optional<GivenImage> TakeGivenImage() override { return given_.Take(); }
  // A picture of one's own a parent asks to remove while the program runs.
  void AskRemoval(int number) { removals_.Give(number); }
  std::optional<int> TakeRemoval() override { return removals_.Take(); }
  // Said on standard error.
  void Tell(const std::string& message) override;
  // Called at every poll point, after the clock has advanced (also at the end of
  // PlayTones, which advances it by the tones alone); may throw ProgramExit.
  void SetPollHook(std::function<void()> hook);
  // Called by Finish().
  void SetFinishHook(std::function<void()> hook);

  // Pages printed, and those that could not be written (each said on standard error).
  int prints() const { return prints_; }
  int print_failures() const { return print_failures_; }

  // Virtual time since the start: poll quanta plus tone output, in whole
  // microseconds (rounded down once from the exact instant).
  std::int64_t elapsed_micros() const;
  VirtualInstant instant() const { return {polls_, tone_ticks_}; }
  // Every tone entry played, with its start.
  const std::vector<PlayedTone>& tone_log() const { return tone_log_; }
  TimeOfDay Now() const;
  const DrawSurface* surface() const;
  const std::vector<Tone>& tones_played() const;
  const PointerShape& pointer_shape() const;
  bool pointer_visible() const;
  // Where the pointer stands and which buttons are held, without a poll.
  MouseSample mouse() const { return {pointer_.x(), pointer_.y(), pointer_.held()}; }
  const PointerRecord& pointer() const { return pointer_; }
  std::int64_t poll_count() const;
  // Keys waiting in the key buffer, without a poll.
  std::size_t queued_keys() const { return keys_.size(); }

 private:
  void Poll();

  Options options_;
  const DrawSurface* surface_ = nullptr;
  std::int64_t start_micros_ = 0;  // time of day at the start
  std::int64_t polls_ = 0;         // poll quanta since the start
  std::int64_t tone_ticks_ = 0;    // sound-clock ticks of tone output since the start
  PointerRecord pointer_;
  bool shift_ = false;
  GivenImages given_;
  Removals removals_;
  int prints_ = 0;
  int print_failures_ = 0;
  KeyBuffer keys_;
  std::unique_ptr<WorkStore> work_;
  std::vector<Tone> tones_;
  std::vector<PlayedTone> tone_log_;
  std::function<void()> poll_hook_;
  std::function<void()> finish_hook_;
};

}  // namespace chromalo
