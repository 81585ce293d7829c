// Drawing each picture of both sets into a cleared canvas, as a pick does, and the
// canvas clear alone so that the picture's own share can be told apart.
#include <benchmark/benchmark.h>

#include <cstring>

#include "pictures/chooser_pages.h"
#include "program/layout.h"
#include "surface/font.h"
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

// Beside it, the canvas clear as first written, an empty glyph drawn pixel by
// pixel into each cell and then the frame, and the floor: writing the bytes of
// the cells it blanks.
void BM_ClearCanvasBy(benchmark::State& state, bool cell_by_cell) {
  DrawSurface s;
  const layout::CellBlock& b = layout::kCanvasCells;
  const int x = (b.left - 1) * 8, width = (b.right - b.left + 1) * 8;
  for (auto _ : state) {
    Page& page = s.mutable_page(0);
    for (int y = (b.top - 1) * 8; y < b.bottom * 8; ++y) {
      std::uint8_t* line = &page[DrawSurface::Index(x, y)];
      if (!cell_by_cell) {
        std::memset(line, 0, static_cast<std::size_t>(width));
        continue;
      }
      // The glyph's row, cell after cell, as each write drew it (without the cost of
      // the text writing around it).
      const std::uint8_t bits = kFont[0][y % 8];
      for (int cell = 0; cell < width; cell += 8) {
        for (int gx = 0; gx < 8; ++gx) line[cell + gx] = (bits & (0x80 >> gx)) ? s.foreground_colour : 0;
      }
    }
    if (cell_by_cell) TextFrame(s, layout::kCanvasFrame, 7, kDoubleLine);
    benchmark::DoNotOptimize(s.page(0).data());
  }
}
BENCHMARK_CAPTURE(BM_ClearCanvasBy, cell_by_cell, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ClearCanvasBy, bytes, false)->Unit(benchmark::kMicrosecond);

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
