// The pointer as every backend keeps it: where it stands (inside the pointer window),
// which buttons are down, and the image drawn for it. The window backends feed it
// from their mouse and touch events, the headless backend from its script; the
// program's reads of the mouse all go through Sample().
//
// A press is never too short to act on: a press made and let go between two samples
// is still seen by the next one, and once seen, a button counts as down for at least
// kMinimumPressMicros. A device's quickest clicks (a touchpad's tap, a touch screen's
// tap, press and release in one batch of events) have no length at all, while an
// action that starts on a click may read the mouse once more to see that the button
// is still down (the swatch panel does). 50 ms covers such a re-read with room to
// spare even on a loaded machine, yet is shorter than the shortest gap between two
// deliberate clicks (some 80 ms and more), so quick clicks stay apart; and a real
// click is held longer than that anyway, so it is unchanged.
//
// A press acts only where it was made. One let go before any sample saw it reaches
// only a sample that comes within kLatchedPressMicros of it. The loops that read the
// mouse read it far more often than that: their longest interval between two
// readings is some 6 ms on an idle core and 25 ms on two cores kept busy by four
// other processes (scripts/reading_intervals.sh), and a window backend adds at most
// a frame's sleep and presentation to it, so none of their clicks is lost; while a
// press made during a wait that reads no mouse (a button's press takes 0.53 s, keys
// are awaited for seconds) is gone by the time the mouse is read again. The
// program also forgets presses outright when such a wait ends (ForgetReleasedPresses)
// and when one state hands over to another (ForgetPresses, which also lets a button
// still held count as up until it is let go: it is no new press there).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "backends/key_buffer.h"
#include "surface/platform.h"

namespace chromalo {

inline constexpr std::int64_t kMinimumPressMicros = 50000;
inline constexpr std::int64_t kLatchedPressMicros = 250000;

class PointerRecord {
 public:
  PointerRecord();

  int x() const { return x_; }
  int y() const { return y_; }
  // The buttons the hand holds now (also those unseen until let go), without the
  // minimum span.
  int held() const { return held_ | swallowed_; }

  void SetWindow(int x1, int y1, int x2, int y2);
  // Moves the pointer, kept inside the pointer window (by the program or a device).
  void MoveTo(int x, int y);

  // Buttons go down at `now_micros` (the clock Sample() is given). While a click key
  // is set, a left press queues that key in `keys` instead and stays unseen by
  // Sample() until it is released.
  void Press(int button_bits, KeyBuffer& keys, std::int64_t now_micros);
  void Release(int button_bits);
  // What a left click stands for while the program waits for a key ("" for none).
  void SetClickKey(std::string key) { click_key_ = std::move(key); }

  // The position and the buttons as the program sees them at `now_micros`.
  MouseSample Sample(std::int64_t now_micros);
  // Forgets the presses of buttons already let go: those not yet sampled and the
  // minimum span of those that were. A button still held stays down.
  void ForgetReleasedPresses();
  // Forgets every press so far: those let go as above, and a button still held
  // counts as up until it is let go.
  void ForgetPresses();
  // When the buttons Sample() reports will change with no further event (the end of
  // a minimum span), or -1 when nothing is pending. A backend that sleeps while idle
  // wakes by then.
  std::int64_t NextChangeMicros() const;

  PointerShape shape;
  bool visible = false;

 private:
  static constexpr int kButtons = 8;

  int x_, y_;
  int x1_ = 0, y1_ = 0, x2_, y2_;
  int held_ = 0;
  int unseen_ = 0;     // pressed since the last sample
  // Held but unseen until let go: pressed while a click key was set, or held when
  // presses were forgotten.
  int swallowed_ = 0;
  // Per button: until when a sampled press counts as down (0 when it does not).
  std::array<std::int64_t, kButtons> hold_until_{};
  // Per button: when it was last pressed.
  std::array<std::int64_t, kButtons> pressed_at_{};
  std::string click_key_;
};

}  // namespace chromalo
