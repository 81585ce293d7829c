#include "backends/window_core.h"

#include <algorithm>
#include <utility>

#include "backends/tone_synth.h"

namespace chromalo {

// ---- Poll points ----

void WindowCore::Poll() {
  if (quiet_.quiet()) WaitQuietly();
  quiet_.Polled();
  TakeEvents();
  EndIfRequested();
  // What changed on screen is taken in when a frame is due or before the program is
  // taken for waiting, not at every poll point.
  if (surface_ && (quiet_.nearly_quiet() || redraw_ || NowMs() - last_present_ >= frame_interval_ms_) &&
      UpdateShown()) {
    quiet_.Changed();
  }
  MaybePresent();
  if (Pace()) {
    TakeEvents();  // what came in meanwhile
    EndIfRequested();
  }
}

bool WindowCore::Pace() {
  const double now = NowMs();
  if (!paced_) {
    paced_ = true;
    next_poll_ = last_yield_ = last_activity_ = now;
  }
  if (free_polls_ > 0) {
    // Just back from a wait: the polls that tell whether the program still only waits
    // run at once.
    --free_polls_;
    next_poll_ = now;
    return false;
  }
  if (++burst_polls_ < pacing_.burst) return false;
  burst_polls_ = 0;
  next_poll_ += now - last_activity_ > pacing_.idle_after_ms ? pacing_.idle_interval_ms : pacing_.interval_ms;
  if (next_poll_ < now - pacing_.max_lag_ms) next_poll_ = now;
  if (next_poll_ > now) {
    Sleep(next_poll_ - now);
  } else if (now - last_yield_ >= pacing_.max_run_ms) {
    Sleep(0);
  } else {
    return false;
  }
  last_yield_ = NowMs();
  return true;
}

void WindowCore::WaitQuietly() {
  quiet_.Woke();
  if (surface_ && UpdateShown()) {
    quiet_.Changed();  // drawn since the last poll point: shown before any wait
    return;
  }
  const double now = NowMs();
  double wait = pacing_.longest_wait_ms;
  if (quiet_.clock_matters()) {
    wait = std::min(wait, MsToNextHundredth() + 10.0 * (quiet_.hundredths_to_wait() - 1));
  }
  if (const std::int64_t press_end = pointer_.NextChangeMicros(); press_end >= 0) {
    wait = std::min(wait, std::max(0.0, press_end / 1000.0 - now));
  }
  if (const std::optional<double> deadline = NextDeadlineMs()) wait = std::min(wait, *deadline - now);
  if (wait <= 0) return;
  WaitForInput(wait);
  next_poll_ = last_yield_ = NowMs();
  burst_polls_ = 0;
  free_polls_ = pacing_.free_polls_after_wait;
  EndIfRequested();
}

void WindowCore::EndIfRequested() const {
  if (end_requested_) throw ProgramExit{0};
}

MouseSample WindowCore::ReadMouse() {
  Poll();
  const MouseSample sample = no_mouse_ ? MouseSample{} : pointer_.Sample(NowMicros());
  quiet_.Mouse(sample, shown_->pending());
  return sample;
}

std::string WindowCore::ReadKey() {
  Poll();
  std::string key = keys_.Pop();
  if (!key.empty()) KeyRead(static_cast<int>(keys_.size()));
  quiet_.Key(key.empty(), shown_->pending());
  return key;
}

TimeOfDay WindowCore::ReadClock() {
  Poll();
  const TimeOfDay clock = LocalTime();
  quiet_.Clock(clock, shown_->pending());
  return clock;
}

void WindowCore::PlayTones(std::span<const Tone> tones) {
  Poll();
  const double seconds = TonesSeconds(tones);
  if (seconds <= 0) return;
  QueueTones(tones);
  // The tones take their time whether or not they can be heard; the window stays
  // responsive meanwhile.
  const double end = NowMs() + seconds * 1000.0;
  for (double now = NowMs(); now < end; now = NowMs()) {
    TakeEvents();
    if (end_requested_) {
      StopTones();
      throw ProgramExit{0};
    }
    MaybePresent();
    Sleep(std::min(end - now, pacing_.tone_slice_ms));
  }
  RestartPacing();
}

void WindowCore::RestartPacing() {
  next_poll_ = last_yield_ = last_activity_ = NowMs();
  burst_polls_ = 0;
}

// ---- Pointer and keys ----

void WindowCore::SetPointerPosition(int x, int y) {
  // Motion that happened before this call must not move the pointer away again.
  TakeEvents();
  pointer_.MoveTo(x, y);
  PointerPlaced();
}

void WindowCore::ForgetReleasedPresses() {
  TakeEvents();
  pointer_.ForgetReleasedPresses();
}

void WindowCore::ForgetPresses() {
  TakeEvents();
  pointer_.ForgetPresses();
}

void WindowCore::SetClickKey(std::string key) {
  TakeEvents();
  // Without a mouse no click stands for a key either.
  if (!no_mouse_) pointer_.SetClickKey(std::move(key));
}

void WindowCore::InputCame() {
  last_activity_ = NowMs();
  quiet_.Changed();
}

void WindowCore::PointerMoved(int area_w, int area_h, double area_x, double area_y) {
  if (!no_mouse_) MovePointerInArea(pointer_, area_w, area_h, area_x, area_y);
}

bool WindowCore::PointerPressed(int button_bits) {
  if (no_mouse_) return false;
  pointer_.Press(button_bits, keys_, NowMicros());
  return true;
}

void WindowCore::PointerReleased(int button_bits) {
  if (!no_mouse_) pointer_.Release(button_bits);
}

void WindowCore::KeyTyped(std::string text, bool shift) {
  if (!text.empty()) keys_.Push(std::move(text), shift);
}

// ---- Presenting ----

ShownPointer WindowCore::PointerShown() const {
  return pointer_drawn_ ? DrawnPointer(pointer_, *surface_) : ShownPointer{};
}

bool WindowCore::UpdateShown() { return shown_->Update(*surface_, PointerShown()); }

void WindowCore::MaybePresent() {
  if (!surface_) return;
  if (redraw_) shown_->Invalidate();
  if (!shown_->pending() || NowMs() - last_present_ < frame_interval_ms_) return;
  PresentNow();
}

void WindowCore::PresentAll() {
  if (!surface_) return;
  shown_->Invalidate();
  PresentNow();
}

void WindowCore::PresentNow() {
  last_present_ = NowMs();
  if (pacing_.present_is_activity) last_activity_ = last_present_;
  const bool redraw = redraw_;
  redraw_ = false;
  if (redraw) shown_->Invalidate();
  UpdateShown();
  Present(redraw);
}

}  // namespace chromalo
