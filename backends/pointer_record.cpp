/*
 * Turns timed button events into the button states the program samples. Presses set bits in two
 * masks, held and unseen; a release clears only the held bit, so the unseen one carries a quick
 * click to the next sample. Sampling consumes the unseen bits and turns them into minimum spans,
 * so each sample affects what later ones report.
 */
#include "backends/pointer_record.h"

#include <algorithm>

#include "surface/draw_surface.h"

namespace chromalo {

PointerRecord::PointerRecord()
    : x_(kScreenWidth / 2), y_(kScreenHeight / 2), x2_(kScreenWidth - 1), y2_(kScreenHeight - 1) {}

void PointerRecord::SetWindow(int x1, int y1, int x2, int y2) {
  // Corners may come in either order; sorting them keeps low <= high, which std::clamp in MoveTo()
  // requires.
  x1_ = std::clamp(std::min(x1, x2), 0, kScreenWidth - 1);
  x2_ = std::clamp(std::max(x1, x2), 0, kScreenWidth - 1);
  y1_ = std::clamp(std::min(y1, y2), 0, kScreenHeight - 1);
  y2_ = std::clamp(std::max(y1, y2), 0, kScreenHeight - 1);
  MoveTo(x_, y_);
}

void PointerRecord::MoveTo(int x, int y) {
  x_ = std::clamp(x, x1_, x2_);
  y_ = std::clamp(y, y1_, y2_);
}

void PointerRecord::Press(int button_bits, KeyBuffer& keys, std::int64_t now_micros) {
  button_bits &= ~held_ & ~swallowed_;  // buttons already down do not press again
  if ((button_bits & 1) && !click_key_.empty()) {
    keys.Push(click_key_);
    // Until Release() clears this bit, further left presses are ignored and queue no second key.
    swallowed_ |= 1;
    button_bits &= ~1;
  }
  held_ |= button_bits;
  unseen_ |= button_bits;
  for (int b = 0; b < kButtons; ++b) {
    if (!(button_bits & (1 << b))) continue;
    hold_until_[b] = 0;  // its span starts when it is seen
    pressed_at_[b] = now_micros;
  }
}

void PointerRecord::Release(int button_bits) {
  held_ &= ~button_bits;
  swallowed_ &= ~button_bits;
}

MouseSample PointerRecord::Sample(std::int64_t now_micros) {
  for (int b = 0; b < kButtons; ++b) {
    const int bit = 1 << b;
    if ((unseen_ & ~held_ & bit) && now_micros - pressed_at_[b] > kLatchedPressMicros) unseen_ &= ~bit;
  }
  int buttons = held_ | unseen_;
  for (int b = 0; b < kButtons; ++b) {
    const int bit = 1 << b;
    // Only a newly seen press starts a span: sampled at 1,000,000, it counts as down until just
    // before 1,050,000, even if already released.
    if (unseen_ & bit) hold_until_[b] = now_micros + kMinimumPressMicros;
    if (hold_until_[b] > now_micros) {
      buttons |= bit;
    } else {
      hold_until_[b] = 0;
    }
  }
  unseen_ = 0;
  return MouseSample{x_, y_, buttons};
}

void PointerRecord::ForgetReleasedPresses() {
  unseen_ &= held_;
  for (int b = 0; b < kButtons; ++b) {
    if (!(held_ & (1 << b))) hold_until_[b] = 0;
  }
}

void PointerRecord::ForgetPresses() {
  swallowed_ |= held_;
  held_ = 0;
  unseen_ = 0;
  hold_until_.fill(0);
}

std::int64_t PointerRecord::NextChangeMicros() const {
  std::int64_t next = -1;
  for (int b = 0; b < kButtons; ++b) {
    // While a button is held, its span's end changes nothing Sample() reports.
    if (hold_until_[b] > 0 && !(held_ & (1 << b)) && (next < 0 || hold_until_[b] < next)) {
      next = hold_until_[b];
    }
  }
  return next;
}

}  // namespace chromalo
