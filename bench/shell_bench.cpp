// Start-up without the title show, and one pass of the chooser loop with its cursor
// rebuild, both run on the headless backend.
#include <benchmark/benchmark.h>

#include <string>

#include "input/cursors.h"
#include "program/text_grid.h"
#include "shell/main_loop.h"
#include "program/program.h"
#include "shell/startup.h"
#include "backends/headless/headless_platform.h"
#include "tools/swatches.h"
#include "tools/timer.h"

namespace chromalo {
namespace {

// Start-up with the title skipped: the graphics mode, the main screen and the first
// chooser pass with its cursor rebuild.
void BM_StartUpAfterTitle(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessPlatform platform;
    Program program(platform);
    program.surface.EnterGraphicsMode();
    program.surface.ClearScreen();
    BuildMainScreen(program);
    SelectCursor(program.mouse, program.cursor_kind);
    benchmark::DoNotOptimize(program.mouse.MouseStatus());
    TimerUpdate(program);
  }
}
BENCHMARK(BM_StartUpAfterTitle)->Unit(benchmark::kMicrosecond);

// The part of start-up before the title: the graphics mode and a cleared screen.
void BM_EnterGraphicsMode(benchmark::State& state) {
  DrawSurface s;
  for (auto _ : state) {
    s.EnterGraphicsMode();
    s.ClearScreen();
    benchmark::DoNotOptimize(s.page(0).data());
  }
}
BENCHMARK(BM_EnterGraphicsMode)->Unit(benchmark::kMicrosecond);

// A screenful of text rows, 41 rows of 80 full blocks: the size of the wipe that
// ends the title, which the start-up figure above includes.
void BM_WriteTextScreen(benchmark::State& state) {
  DrawSurface s;
  const std::string blocks(kTextColumns, static_cast<char>(219));
  for (auto _ : state) {
    for (int row = 1; row <= 41; ++row) WriteAt(s, row, 1, 0, blocks);
    benchmark::DoNotOptimize(s.page(0).data());
  }
}
BENCHMARK(BM_WriteTextScreen)->Unit(benchmark::kMicrosecond);

// The headless backend counting the mouse reads: one per chooser pass.
class CountingPlatform : public HeadlessPlatform {
 public:
  MouseSample ReadMouse() override {
    ++mouse_reads;
    return HeadlessPlatform::ReadMouse();
  }
  int mouse_reads = 0;
};

// Chooser passes in batches: each batch enters the loop and leaves it at the mouse
// read that would start the pass after the last. Argument 0: timer idle; 1: a
// countdown running, whose update also reads the clock and writes the count.
void BM_ChooserPass(benchmark::State& state) {
  constexpr int kPasses = 1000;
  const bool counting = state.range(0) == 1;
  CountingPlatform platform;
  Program program(platform);
  program.surface.EnterGraphicsMode();
  BuildMainScreen(program);
  platform.SetPollHook([&] {
    if (platform.mouse_reads > kPasses) throw ProgramExit{0};
  });
  for (auto _ : state) {
    platform.mouse_reads = 0;
    if (counting) {
      // A 45-minute countdown armed afresh, so that no alarm falls in the batch.
      program.timer.counting = true;
      program.timer.minutes = 45;
      ArmTimer(program);
    }
    try {
      ChooserLoop(program);
    } catch (const ProgramExit&) {
    }
  }
  state.counters["per_pass"] = benchmark::Counter(
      kPasses, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChooserPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The colouring loop's work on a pass while a press is held on a crayon: the
// selection and the timer's update. Argument 1 writes a pixel of the crayons' outlines
// before each selection, so that each one draws the panel again (what every pass
// did before a held press drew it once).
void BM_HeldCrayonPass(benchmark::State& state) {
  const bool drawn_over = state.range(0) == 1;
  HeadlessPlatform platform;
  Program program(platform);
  program.surface.EnterGraphicsMode();
  BuildMainScreen(program);
  platform.SetMouse(layout::kCrayonFillX[2], layout::kCrayonFillY[1], 1);
  for (auto _ : state) {
    if (drawn_over) program.surface.PutPixel(layout::CrayonX(1), layout::CrayonY(1), 7);
    SelectSwatch(program);
    TimerUpdate(program);
  }
}
BENCHMARK(BM_HeldCrayonPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The cursor rebuild alone, which every chooser pass does.
void BM_SelectCursor(benchmark::State& state) {
  HeadlessPlatform platform;
  Program program(platform);
  program.mouse.MouseReset();
  for (auto _ : state) SelectCursor(program.mouse, kHandCursor);
}
BENCHMARK(BM_SelectCursor)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace chromalo
