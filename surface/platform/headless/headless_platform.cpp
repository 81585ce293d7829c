// The headless backend: a virtual clock advanced by poll quanta and tone output,
// a scripted pointer and key buffer, and a record of every tone played.
#include "surface/platform/headless/headless_platform.h"

#include <algorithm>
#include <utility>

#include "surface/clock.h"
#include "surface/platform/work_folder.h"

namespace chromalo {

namespace {

// The sound clock: 1193180 / 2048 ticks a second, so one tick is
// 2048000000 / 1193180 = 102400000 / 59659 microseconds.
constexpr std::int64_t kTickMicrosNumerator = 102400000;
constexpr std::int64_t kTickMicrosDenominator = 59659;
// Stops the build when the rate in platform.h is changed without the fraction above.
static_assert(1193180.0 / 2048.0 == kSoundTicksPerSecond);

constexpr std::int64_t kMicrosPerHundredth = 10000;
constexpr std::int64_t kMicrosPerDay = kHundredthsPerDay * kMicrosPerHundredth;

}  // namespace

// Converts the total number of ticks in one division, so the rounding does not add up: 1000 ticks
// give 1716421 microseconds, where 1000 ticks rounded one by one would give 1716000.
std::int64_t InstantMicros(const VirtualInstant& instant) {
  return instant.polls * HeadlessPlatform::kPollQuantumMicros +
         instant.ticks * kTickMicrosNumerator / kTickMicrosDenominator;
}

HeadlessPlatform::HeadlessPlatform(const Options& options) : options_(options) {
  if (options.work_folder) work_ = std::make_unique<WorkFolder>(*options.work_folder);
  const TimeOfDay& t = options.start;
  // The second remainder brings a negative start into the day as well, so Now can divide without
  // meeting negative values.
  start_micros_ = (DayHundredths(t) * kMicrosPerHundredth % kMicrosPerDay + kMicrosPerDay) % kMicrosPerDay;
  // The middle of the pointer window, rounded up: limits 0 and 319 give 160.
  mouse_.x = (window_x1_ + window_x2_ + 1) / 2;
  mouse_.y = (window_y1_ + window_y2_ + 1) / 2;
}

void HeadlessPlatform::Attach(const DrawSurface& surface) { surface_ = &surface; }

// The poll is counted before the hook runs, so the hook sees the time already moved on. The hook
// may throw ProgramExit, and then the read that polled does not return.
void HeadlessPlatform::Poll() {
  ++polls_;
  if (poll_hook_) poll_hook_();
}

MouseSample HeadlessPlatform::ReadMouse() {
  // Polling comes first so that a pointer change or key the hook makes at this instant is seen by
  // this very read.
  Poll();
  return options_.no_mouse ? MouseSample{} : mouse_;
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
  for (const Tone& tone : tones) {
    tones_.push_back(tone);
    // Logged before its ticks are added, so the instant is the tone's start.
    tone_log_.push_back(PlayedTone{tone, instant()});
    // A negative length counts as none, which keeps the clock from running backwards.
    tone_ticks_ += std::max(tone.ticks, 0);
  }
  // The hook is called directly, not through Poll, so playing tones adds no poll quantum.
  if (poll_hook_) poll_hook_();
}

bool HeadlessPlatform::HasMouse() const { return !options_.no_mouse; }

void HeadlessPlatform::FlushKeys() { keys_.Clear(); }

void HeadlessPlatform::SetPointerWindow(int x1, int y1, int x2, int y2) {
  // The corners may come in either order; ClampMouse needs the lower limit first, as std::clamp is
  // undefined otherwise.
  window_x1_ = std::min(x1, x2);
  window_x2_ = std::max(x1, x2);
  window_y1_ = std::min(y1, y2);
  window_y2_ = std::max(y1, y2);
  ClampMouse();
}

void HeadlessPlatform::SetPointerPosition(int x, int y) {
  mouse_.x = x;
  mouse_.y = y;
  ClampMouse();
}

void HeadlessPlatform::SetPointerShape(const PointerShape& shape) { shape_ = shape; }

void HeadlessPlatform::SetPointerVisible(bool visible) { visible_ = visible; }

void HeadlessPlatform::Finish() {
  if (finish_hook_) finish_hook_();
}

// Scripted positions are held inside the pointer window just like the program's own.
void HeadlessPlatform::SetMouse(int x, int y, int buttons) {
  mouse_.x = x;
  mouse_.y = y;
  mouse_.buttons = buttons;
  ClampMouse();
}

bool HeadlessPlatform::PushKey(std::string key) { return keys_.Push(std::move(key)); }

void HeadlessPlatform::SetPollHook(std::function<void()> hook) { poll_hook_ = std::move(hook); }

void HeadlessPlatform::SetFinishHook(std::function<void()> hook) {
  finish_hook_ = std::move(hook);
}

std::int64_t HeadlessPlatform::elapsed_micros() const { return InstantMicros(instant()); }

TimeOfDay HeadlessPlatform::Now() const {
  // Wraps at midnight: two seconds after a start at 23:59:59 the clock reads 00:00:01.
  const std::int64_t t = (start_micros_ + elapsed_micros()) % kMicrosPerDay;
  const std::int64_t seconds = t / 1000000;
  return TimeOfDay{static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                   static_cast<int>(seconds % 60), static_cast<int>(t % 1000000 / 10000)};
}

const DrawSurface* HeadlessPlatform::surface() const { return surface_; }

const std::vector<Tone>& HeadlessPlatform::tones_played() const { return tones_; }

const PointerShape& HeadlessPlatform::pointer_shape() const { return shape_; }

bool HeadlessPlatform::pointer_visible() const { return visible_; }

std::int64_t HeadlessPlatform::poll_count() const { return polls_; }

void HeadlessPlatform::ClampMouse() {
  mouse_.x = std::clamp(mouse_.x, window_x1_, window_x2_);
  mouse_.y = std::clamp(mouse_.y, window_y1_, window_y2_);
}

}  // namespace chromalo
