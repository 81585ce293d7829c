// Tells a window backend when the program is only waiting, so that it can block in
// the system's event wait instead of answering the same poll again and again.
//
// The program's loops poll as fast as they can, even where nothing is to be done
// but wait for input or a moment on the clock. Once kQuietPolls poll points in a row
// have given the program the answers it already had (the same mouse sample, no key,
// the same clock hundredth) while nothing changed on screen, the program is waiting:
// the backend may then block until input comes or the next moment an answer can
// differ (the clock's next hundredth, when the program has read the clock lately;
// the end of a minimum press; its own deadlines). What the program sees is what it
// would have seen polling on: only repeats of answers it already had are left out.
#pragma once

#include <cstdint>

#include "surface/clock.h"
#include "surface/platform.h"

namespace chromalo {

class QuietPolls {
 public:
  static constexpr int kQuietPolls = 4;
  // A clock reading within this many poll points counts as the program's reading
  // of the clock in its current loop.
  static constexpr int kClockReadWindow = 64;
  // A hint further ahead than a minute is taken for one that lies behind.
  static constexpr int kLongestHint = 60 * 100;

  // A poll point begins.
  void Polled() { ++polls_; }
  // Input came in or the screen changed.
  void Changed() { changed_ = true; }
  bool changed() const { return changed_; }

  // The answers given; `pending` is true while a change on screen waits to be shown.
  void Mouse(const MouseSample& s, bool pending) {
    Answered(s.x == last_sample_.x && s.y == last_sample_.y && s.buttons == last_sample_.buttons, pending);
    last_sample_ = s;
  }
  void Key(bool empty, bool pending) { Answered(empty, pending); }
  void Clock(const TimeOfDay& t, bool pending) {
    const int hundredths = DayHundredths(t);
    last_clock_read_ = polls_;
    Answered(hundredths == last_clock_, pending);
    last_clock_ = hundredths;
  }

  // The program's wait on the clock ends no sooner than this hundredth of the day
  // (Platform::ClockWaitUntil); forgotten when an answer or the screen changes. Of
  // several waits in one pass (a countdown and a pending save) the earliest counts.
  void ClockHint(int day_hundredths) {
    if (hint_ < 0 || Ahead(day_hundredths) < Ahead(hint_)) hint_ = day_hundredths;
  }

  // The program is only waiting.
  bool quiet() const { return quiet_ >= kQuietPolls; }
  // One more repeated answer makes it so: the backend checks the screen for changes
  // now (it need not at every poll point).
  bool nearly_quiet() const { return quiet_ >= kQuietPolls - 1; }
  // Its answers depend on the clock's hundredths.
  bool clock_matters() const { return last_clock_read_ != 0 && polls_ - last_clock_read_ < kClockReadWindow; }
  // How many hundredths after the one last read the clock's answers can next
  // matter: 1 without a hint (or with one that lies behind).
  int hundredths_to_wait() const { return hint_ < 0 ? 1 : Ahead(hint_); }
  // The backend has waited: the next polls are watched afresh.
  void Woke() { quiet_ = 0; }

 private:
  // Hundredths from the last reading to a hinted one; 1 for one that lies behind.
  int Ahead(int day_hundredths) const {
    if (last_clock_ < 0) return 1;
    const int ahead = HundredthsFrom(last_clock_, day_hundredths);
    return ahead < 1 || ahead > kLongestHint ? 1 : ahead;
  }

  void Answered(bool same, bool pending) {
    if (!same || changed_ || pending) {
      quiet_ = 0;
      changed_ = false;
      hint_ = -1;
      return;
    }
    ++quiet_;
  }

  int quiet_ = 0;
  std::uint64_t polls_ = 0;
  std::uint64_t last_clock_read_ = 0;  // polls_ at the last clock reading (0: none)
  MouseSample last_sample_{-1, -1, -1};
  int last_clock_ = -1;  // hundredths of the day last read
  bool changed_ = false;
  int hint_ = -1;  // hundredth of the day hinted (-1: none)
};

}  // namespace chromalo
