// Presenting the whole picture in the window: the screen saver's palette phase
// changes every tile's colours up to a frame rate's times a second, so a full
// scale from 640 x 350 to the window, with colours other than last time's, is its
// cost per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "surface/draw_surface.h"
#include "backends/presentation.h"

namespace chromalo {
namespace {

// A picture of colour numbers that changes from pixel to pixel, and a scaler into the
// window size of the benchmark's first two arguments.
struct Scaling {
  explicit Scaling(const benchmark::State& state) : src(static_cast<std::size_t>(kScreenWidth) * kScreenHeight) {
    for (std::size_t i = 0; i < src.size(); ++i) src[i] = static_cast<std::uint8_t>((i * 37 + i / 7) % 13);
    scaler.Configure(kScreenWidth, kScreenHeight, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  }
  std::vector<std::uint8_t> src;
  SharpScaler scaler;
  std::vector<std::uint32_t> out;
};

void BM_ScaleWholePicture(benchmark::State& state) {
  Scaling s(state);
  ColourTable colours{};
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int c = 0; c < 16; ++c) colours[c] = Rgb{static_cast<std::uint8_t>(frame * 7 + c * 40), static_cast<std::uint8_t>(c * 16), 85};
    s.scaler.Scale(s.src.data(), colours, Rect{0, 0, kScreenWidth, kScreenHeight}, s.out);
    benchmark::DoNotOptimize(s.out.data());
  }
}
BENCHMARK(BM_ScaleWholePicture)->Args({1280, 960})->Args({1440, 1080})->Args({1920, 1440})->Args({1000, 750})
    ->Args({1024, 768})->Args({1600, 1200});

// A small change: a run of tiles (as many across as the third argument) at places that
// cross mixed columns and rows, such as the tiles under a moving pointer.
void BM_ScaleTiles(benchmark::State& state) {
  Scaling s(state);
  ColourTable colours{};
  s.scaler.Scale(s.src.data(), colours, Rect{0, 0, kScreenWidth, kScreenHeight}, s.out);
  constexpr int t = DrawSurface::kTileSize;
  const int across = static_cast<int>(state.range(2));
  int step = 0;
  for (auto _ : state) {
    const int x = (step * 3 % (kScreenWidth / t - across)) * t, y = (step * 5 % (kScreenHeight / t - 1)) * t;
    ++step;
    s.scaler.Scale(s.src.data(), colours, Rect{x, y, across * t, t}, s.out);
    benchmark::DoNotOptimize(s.out.data());
  }
}
BENCHMARK(BM_ScaleTiles)
    ->Args({1280, 960, 1})->Args({1440, 1080, 1})->Args({1000, 750, 1})
    ->Args({1440, 1080, 3})->Args({1440, 1080, 4})->Args({1440, 1080, 8})->Args({1000, 750, 8});

// The floor under any scaling: writing every output word once.
void BM_WriteWholeWindow(benchmark::State& state) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(state.range(0)) * state.range(1));
  int value = 0;
  for (auto _ : state) {
    std::memset(out.data(), ++value & 255, out.size() * sizeof(out[0]));
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_WriteWholeWindow)->Args({1280, 960})->Args({1440, 1080});

}  // namespace
}  // namespace chromalo
