#include "tools/screen_saver.h"

#include <string>

#include "input/keyboard.h"
#include "program/program.h"
#include "surface/clock.h"
#include "surface/shapes.h"

namespace chromalo {

namespace {

// Both phases step at this rate on any machine, so that the sparkles pile up over
// six turns instead of filling the screen in the first instant.
constexpr int kSaverStepsPerSecond = 1000;
constexpr int kStepsPerHundredth = kSaverStepsPerSecond / 100;

constexpr int kPhaseSeconds = 7;
constexpr int kLatestPhaseEnd = 50;  // the clock goes from 59 to 0, so no phase waits past it
constexpr int kTurnsBeforeWipe = 6;
constexpr int kScaleX = 638, kScaleY = 459, kScaleColour = 13;

// The nine pixels of a sparkle, in the order they are plotted.
constexpr int kSparkle[9][2] = {{0, 0}, {1, 0}, {0, 2}, {2, 0}, {-2, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, -2}};

int PhaseEnd(Program& program) {
  const int end = ClockSecond(program.platform) + kPhaseSeconds;
  return end > kLatestPhaseEnd ? kLatestPhaseEnd : end;
}

bool SpaceTyped(Program& program) { return ReadKey(program.platform) == " "; }

// Holds the steps to their rate with the clock's hundredths: a hundredth that has
// had its steps is waited out.
class StepPacer {
 public:
  explicit StepPacer(Platform& platform) : platform_(platform) {}
  void Step() {
    int now = Hundredth();
    if (now == hundredth_ && steps_ >= kStepsPerHundredth) {
      while (now == hundredth_) now = Hundredth();
    }
    if (now != hundredth_) {
      hundredth_ = now;
      steps_ = 0;
    }
    ++steps_;
  }

 private:
  int Hundredth() { return DayHundredths(platform_.ReadClock()); }
  Platform& platform_;
  int hundredth_ = -1;
  int steps_ = 0;
};

}  // namespace

void ScreenSaver(Program& program) {
  DrawSurface& s = program.surface;
  RandomGenerator& rnd = program.random;
  program.mouse.MouseHide();
  s.CopyPage(0, 1);
  program.canvas_page = 1;
  s.ClearScreen();
  int turn = 0;
  StepPacer pacer(program.platform);
  KeyboardFlush(program.platform);
  // The display reads no mouse: a click or tap on it stands for the space bar.
  program.platform.SetActivity(Activity::kWholeScreen);
  program.platform.SetClickKey(" ");
  for (bool done = false; !done;) {
    ++turn;
    s.ResetPalette();
    bool wipe = false;
    // Sparkle phase.
    for (int lim = PhaseEnd(program), sec = 0; lim > sec;) {
      pacer.Step();
      const int x = rnd.NextInt(kScaleX);
      const int y = rnd.NextInt(kScaleY);
      const int c = rnd.NextInt(kScaleColour);
      for (const auto& d : kSparkle) {
        if (DrawSurface::OnScreen(x + d[0], y + d[1])) SetPoint(s, PointArg::At(x + d[0], y + d[1]), c);
      }
      sec = ClockSecond(program.platform);
      if (SpaceTyped(program)) {
        done = true;
        break;
      }
      if (turn > kTurnsBeforeWipe) {
        wipe = true;
        break;
      }
    }
    if (done) break;
    if (wipe) {
      const std::string blank_row(80, '\0');
      for (int row = 0; row < 43; ++row) s.WriteText(blank_row, true);
      s.ClearScreen();
      turn = 0;
      continue;
    }
    // Palette phase.
    for (int lim = PhaseEnd(program), sec = 0; lim > sec;) {
      pacer.Step();
      const int a = rnd.NextInt(kScaleColour);
      const int v = rnd.NextInt(kScaleColour);
      sec = ClockSecond(program.platform);
      s.SetPaletteEntry(a, v);
      if (SpaceTyped(program)) {
        done = true;
        break;
      }
    }
  }
  program.platform.SetClickKey("");
  s.ResetPalette();
  s.CopyPage(1, 0);
  program.canvas_page = 0;
  program.mouse.MouseSetPosition(layout::kParkingPoint.x, layout::kParkingPoint.y);
  program.mouse.MouseShow();
  ForgetUnheardInput(program);
}

}  // namespace chromalo
