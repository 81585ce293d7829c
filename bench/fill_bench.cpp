// What a child feels: a fill of the whole canvas interior and of the whole screen,
// solid and with a two-row pattern.
#include <benchmark/benchmark.h>

#include "program/text_grid.h"
#include "surface/fill.h"

namespace chromalo {
namespace {

const TilePattern kChecker{0x55, 0xAA, 0xFF, 0xFF, 0xAA, 0x55, 0xFF, 0xFF};

// The canvas interior inside the frame's inner lines: x 15..497, y 29..297.
void BM_SolidFillCanvas(benchmark::State& state) {
  DrawSurface s;
  ClearCanvas(s);
  int colour = 1;
  for (auto _ : state) {
    FillRegion(s, PointArg::At(200, 150), colour, 7);
    colour = colour == 1 ? 2 : 1;
  }
}
BENCHMARK(BM_SolidFillCanvas)->Unit(benchmark::kMicrosecond);

void BM_PatternFillCanvas(benchmark::State& state) {
  DrawSurface s;
  ClearCanvas(s);
  const TilePattern blue{0xFF, 0x00, 0x00, 0x00};
  bool checker = true;
  for (auto _ : state) {
    FillPattern(s, PointArg::At(200, 150), checker ? kChecker : blue, 7);
    checker = !checker;
  }
}
BENCHMARK(BM_PatternFillCanvas)->Unit(benchmark::kMicrosecond);

void BM_SolidFillScreen(benchmark::State& state) {
  DrawSurface s;
  int colour = 1;
  for (auto _ : state) {
    FillRegion(s, PointArg::At(320, 175), colour, 7);
    colour = colour == 1 ? 2 : 1;
  }
}
BENCHMARK(BM_SolidFillScreen)->Unit(benchmark::kMicrosecond);

void BM_PatternFillScreen(benchmark::State& state) {
  DrawSurface s;
  const TilePattern blue{0xFF, 0x00, 0x00, 0x00};
  bool checker = true;
  for (auto _ : state) {
    FillPattern(s, PointArg::At(320, 175), checker ? kChecker : blue, 7);
    checker = !checker;
  }
}
BENCHMARK(BM_PatternFillScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace chromalo
