// Drawing each picture of both sets into a cleared canvas, as a pick does, and the
// canvas clear alone so that the picture's own share can be told apart.
#include <benchmark/benchmark.h>

#include "pictures/chooser_pages.h"
#include "program/text_grid.h"

namespace chromalo {
namespace {

void BM_ClearCanvas(benchmark::State& state) {
  DrawSurface s;
  for (auto _ : state) {
    ClearCanvas(s);
    benchmark::DoNotOptimize(s.page(0).data());
  }
}
BENCHMARK(BM_ClearCanvas)->Unit(benchmark::kMicrosecond);

void BM_Set1Picture(benchmark::State& state) {
  DrawSurface s;
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ClearCanvas(s);
    DrawPicture(s, "set1", n);
    benchmark::DoNotOptimize(s.page(0).data());
  }
}
BENCHMARK(BM_Set1Picture)->DenseRange(1, 14)->Unit(benchmark::kMicrosecond);

void BM_Set2Picture(benchmark::State& state) {
  DrawSurface s;
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ClearCanvas(s);
    DrawPicture(s, "set2", n);
    benchmark::DoNotOptimize(s.page(0).data());
  }
}
BENCHMARK(BM_Set2Picture)->DenseRange(1, 15)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace chromalo
