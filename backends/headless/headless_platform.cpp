// The headless backend: a virtual clock advanced by poll quanta and tone output,
// a scripted pointer and key buffer, and a record of every tone played.
#include "backends/headless/headless_platform.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <utility>

#include "surface/clock.h"
#include "surface/short_text.h"
#include "backends/print_page.h"
#include "backends/work_folder.h"

namespace chromalo {

namespace {

// The sound clock: 1193180 / 2048 ticks a second, so one tick is
// 2048000000 / 1193180 = 102400000 / 59659 microseconds.
constexpr std::int64_t kTickMicrosNumerator = 102400000;
// The fraction is the one above with both sides divided by 20, about 1716.42 microseconds a tick.
constexpr std::int64_t kTickMicrosDenominator = 59659;
// Stops the build if the shared tick rate changes, since the fraction above is written out by
// hand.
static_assert(1193180.0 / 2048.0 == kSoundTicksPerSecond);

constexpr std::int64_t kMicrosPerHundredth = 10000;
constexpr std::int64_t kMicrosPerDay = kHundredthsPerDay * kMicrosPerHundredth;

}  // namespace

// Converts the total number of ticks in one division, so rounding does not add up: 3 ticks give
// 5149 microseconds, where three rounded ticks of 1716 would give 5148.
std::int64_t InstantMicros(const VirtualInstant& instant) {
  return instant.polls * HeadlessPlatform::kPollQuantumMicros +
         instant.ticks * kTickMicrosNumerator / kTickMicrosDenominator;
}

HeadlessPlatform::HeadlessPlatform(const Options& options) : options_(options) {
  if (options.work_folder) work_ = std::make_unique<WorkFolder>(*options.work_folder);
  const TimeOfDay& t = options.start;
  // Brings the start into 0 up to one day, even from a negative value: the first remainder may be
  // negative, adding a day makes it positive, and the second remainder removes a surplus day.
  start_micros_ = (DayHundredths(t) * kMicrosPerHundredth % kMicrosPerDay + kMicrosPerDay) % kMicrosPerDay;
}

// Keeps only the address, so the surface must outlive its use here.
void HeadlessPlatform::Attach(const DrawSurface& surface) { surface_ = &surface; }

void HeadlessPlatform::Poll() {
  ++polls_;
  // Runs before the read that called Poll takes its sample, so input the hook feeds in is there
  // for that same read.
  if (poll_hook_) poll_hook_();
}

MouseSample HeadlessPlatform::ReadMouse() {
  Poll();
  // The poll is counted even without a mouse.
  return options_.no_mouse ? MouseSample{} : pointer_.Sample(elapsed_micros());
}

std::string HeadlessPlatform::ReadKey() {
  Poll();
  return keys_.Pop();
}

TimeOfDay HeadlessPlatform::ReadClock() {
  Poll();
  return Now();
}

// Tone output takes exactly its length of virtual time; the hook then sees the
// clock at the end of the last entry.
void HeadlessPlatform::PlayTones(std::span<const Tone> tones) {
  for (Tone tone : tones) {
    // Without sound the tones take their time in silence.
    if (options_.no_sound) tone.frequency_hz = 0;
    tones_.push_back(tone);
    // Logged before the ticks are added, so the entry holds the instant at which the tone starts.
    tone_log_.push_back(PlayedTone{tone, instant()});
    // A negative length counts as zero, so the clock cannot run backwards.
    tone_ticks_ += std::max(tone.ticks, 0);
  }
  if (poll_hook_) poll_hook_();
}

bool HeadlessPlatform::HasMouse() const { return !options_.no_mouse; }

void HeadlessPlatform::FlushKeys() { keys_.Clear(); }

void HeadlessPlatform::SetPointerWindow(int x1, int y1, int x2, int y2) {
  pointer_.SetWindow(x1, y1, x2, y2);
}

void HeadlessPlatform::SetPointerPosition(int x, int y) { pointer_.MoveTo(x, y); }

void HeadlessPlatform::SetPointerShape(const PointerShape& shape) { pointer_.shape = shape; }

void HeadlessPlatform::SetPointerVisible(bool visible) { pointer_.visible = visible; }

void HeadlessPlatform::ForgetReleasedPresses() { pointer_.ForgetReleasedPresses(); }

void HeadlessPlatform::SetClickKey(std::string key) {
  if (!options_.no_mouse) pointer_.SetClickKey(std::move(key));
}

void HeadlessPlatform::Finish() {
  if (finish_hook_) finish_hook_();
}

void HeadlessPlatform::SetMouse(int x, int y, int buttons) {
  pointer_.MoveTo(x, y);
  const int held = pointer_.held();
  // Only changed buttons act: going from mask 3 to mask 1 releases 2 and presses nothing. The
  // pointer has moved already, so presses happen at the new place.
  pointer_.Release(held & ~buttons);
  pointer_.Press(buttons & ~held, keys_, elapsed_micros());
}

// Presses and releases with no poll between, so the click takes no virtual time.
void HeadlessPlatform::Tap(int x, int y, int buttons) {
  pointer_.MoveTo(x, y);
  pointer_.Press(buttons, keys_, elapsed_micros());
  pointer_.Release(buttons);
}

void HeadlessPlatform::Print(const PrintPicture& picture) {
  if (!options_.print_file) return;
  std::string path = *options_.print_file;
  // Later prints get a number: "out.pdf", then "out-2.pdf". A failed print uses up its number too.
  if (++prints_ > 1) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // A dot counts as the start of an extension only after the last slash: "/a.b/out" becomes
    // "/a.b/out-2".
    const auto at = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? dot : path.size();
    path.insert(at, "-" + std::to_string(prints_));
  }
  std::string written;
  if (const std::string error = WritePrintPdf(picture, DefaultPaperSize(), path, false, written); !error.empty()) {
    std::cerr << "chromalo: cannot write " << QuotedPath(path) << ": " << error << "\n";
    // The run goes on; main reads this count at the end to choose the exit status.
    ++print_failures_;
  }
}

bool HeadlessPlatform::PushKey(std::string key, bool shift) { return keys_.Push(std::move(key), shift || shift_); }

void HeadlessPlatform::SetPollHook(std::function<void()> hook) { poll_hook_ = std::move(hook); }

void HeadlessPlatform::SetFinishHook(std::function<void()> hook) {
  finish_hook_ = std::move(hook);
}

std::int64_t HeadlessPlatform::elapsed_micros() const { return InstantMicros(instant()); }

TimeOfDay HeadlessPlatform::Now() const {
  // Wraps at midnight: a start of 23:59:59.99 plus 20000 microseconds reads 00:00:00.01.
  const std::int64_t t = (start_micros_ + elapsed_micros()) % kMicrosPerDay;
  const std::int64_t seconds = t / 1000000;
  return TimeOfDay{static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                   static_cast<int>(seconds % 60), static_cast<int>(t % 1000000 / 10000)};
}

const DrawSurface* HeadlessPlatform::surface() const { return surface_; }

const std::vector<Tone>& HeadlessPlatform::tones_played() const { return tones_; }

const PointerShape& HeadlessPlatform::pointer_shape() const { return pointer_.shape; }

bool HeadlessPlatform::pointer_visible() const { return pointer_.visible; }

std::int64_t HeadlessPlatform::poll_count() const { return polls_; }


void HeadlessPlatform::Tell(const std::string& message) { std::fprintf(stderr, "chromalo: %s\n", message.c_str()); }

}  // namespace chromalo
