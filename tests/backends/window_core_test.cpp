// The window core on a backend of its own with a virtual clock: a program that only
// waits is shown once and then waits without drawing again; a change or a redraw
// request is shown once; without a mouse, presses are not seen and no click stands
// for a key.
#include "backends/window_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace chromalo {
namespace {

class FakeWindow final : public WindowCore {
 public:
  explicit FakeWindow(bool no_mouse = false, const PollPacing& pacing = {}) : WindowCore(pacing, no_mouse) {}

  void Finish() override {}

  // Events, taken at the next poll point.
  void Later(std::function<void()> event) { events_.push_back(std::move(event)); }
  void Press(int buttons) {
    Later([this, buttons] {
      PointerMoved(640, 480, 100, 100);
      PointerPressed(buttons);
      InputCame();
    });
  }
  void Release(int buttons) {
    Later([this, buttons] {
      PointerReleased(buttons);
      InputCame();
    });
  }
  void Redraw() {
    Later([this] {
      RedrawAll();
      InputCame();
    });
  }

  int presents = 0;
  double waited_ms = 0;  // in quiet waits
  double longest_wait_ms = 0;

 private:
  double NowMs() const override { return now_; }
  TimeOfDay LocalTime() const override { return {10, 0, 0, static_cast<int>(now_ / 10) % 100}; }
  double MsToNextHundredth() const override { return 10.0; }
  void TakeEvents() override {
    std::vector<std::function<void()>> events;
    events.swap(events_);
    for (const auto& event : events) event();
  }
  void Sleep(double ms) override { now_ += std::max(ms, 0.01); }
  void WaitForInput(double ms) override {
    waited_ms += ms;
    longest_wait_ms = std::max(longest_wait_ms, ms);
    now_ += ms;
  }
  void Present(bool) override {
    ++presents;
    shown().TakeChanged(*surface());
  }
  void QueueTones(std::span<const Tone>) override {}

  double now_ = 0;
  std::vector<std::function<void()>> events_;
};

TEST(WindowCore, AWaitingProgramIsShownOnceAndThenOnlyWaits) {
  DrawSurface surface;
  FakeWindow window;
  window.Attach(surface);
  for (int i = 0; i < 500; ++i) window.ReadKey();
  EXPECT_EQ(window.presents, 1);
  EXPECT_GT(window.waited_ms, 1000.0);
  // A change on screen, and a request to draw everything again, are each shown once.
  surface.PutPixel(10, 10, 4);
  for (int i = 0; i < 500; ++i) window.ReadKey();
  EXPECT_EQ(window.presents, 2);
  window.Redraw();
  for (int i = 0; i < 500; ++i) window.ReadKey();
  EXPECT_EQ(window.presents, 3);
}

// A program waiting on the clock for a moment it names (a countdown's next change)
// sleeps until then in one wait, or as long as the backend allows.
TEST(WindowCore, AWaitForANamedMomentLastsUpToTheLongestWait) {
  for (const auto& [longest, expected] : {std::pair{1000.0, 1000.0}, std::pair{10000.0, 5000.0}}) {
    DrawSurface surface;
    FakeWindow window(false, PollPacing{.longest_wait_ms = longest});
    window.Attach(surface);
    const int start = DayHundredths(window.ReadClock());
    for (int i = 0; i < 20 && window.longest_wait_ms == 0; ++i) {
      window.ClockWaitUntil(start + 500);
      window.ReadClock();
    }
    EXPECT_NEAR(window.longest_wait_ms, expected, 10.0) << "longest wait " << longest;
  }
}

TEST(WindowCore, WithoutAMouseNoPressIsSeenAndNoClickStandsForAKey) {
  for (const bool no_mouse : {false, true}) {
    DrawSurface surface;
    FakeWindow window(no_mouse);
    window.Attach(surface);
    EXPECT_EQ(window.HasMouse(), !no_mouse);
    window.Press(1);
    EXPECT_EQ(window.ReadMouse().buttons, no_mouse ? 0 : 1) << "no_mouse " << no_mouse;
    window.Release(1);
    window.ReadKey();
    window.SetClickKey("\r");
    window.Press(1);
    EXPECT_EQ(window.ReadKey(), no_mouse ? "" : "\r") << "no_mouse " << no_mouse;
  }
}

}  // namespace
}  // namespace chromalo
