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
    // Without the swap, every fill after the first would meet pixels that already have its colour.
    // Neither 1 nor 2 equals the border colour 7, which would stop later fills.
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
  // There is no ClearCanvas here, so no canvas frame bounds the fill and it runs to the edges of
  // the screen.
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

// ---- Worst cases: the shipped fill beside the first-written one and a plain span fill ----
#include <vector>

#include "tests/surface/fill_oracle.h"
#include "tests/surface/fill_scenes.h"

namespace chromalo {
namespace {

// The border colour given to all three methods; the paints 1 and 2 must stay different from it.
constexpr int kOutline = 7;

using fill_scenes::MakeScene;
using fill_scenes::Scene;
using fill_scenes::Setup;

// Chooses the fill that BM_SolidFill and BM_PatternFill time, so that all three can be compared on
// the same scene.
enum class Method { kFirstWritten, kShipped, kPlainSpan };

// The floor: a plain four-connected span fill with a stack of seeds; a pixel is
// open while it is neither the border colour nor already the colour it is to take.
template <typename Colour>
void PlainSpanFill(DrawSurface& s, int sx, int sy, int border, Colour colour) {
  Page& page = s.mutable_page(0);
  // Painting a pixel closes it, which is what brings the fill to an end. `colour` must therefore
  // give the same answer each time it is asked about a pixel.
  const auto open = [&](int x, int y) {
    const std::uint8_t p = page[DrawSurface::Index(x, y)];
    return p != border && p != colour(x, y);
  };
  std::vector<std::pair<int, int>> stack{{sx, sy}};
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    stack.pop_back();
    // A seed can be painted over by another span while it waits on the stack, so it is tested
    // again when taken.
    if (!open(x, y)) continue;
    int l = x, r = x;
    while (l > 0 && open(l - 1, y)) --l;
    while (r < kScreenWidth - 1 && open(r + 1, y)) ++r;
    // The whole span is painted before the rows above and below are searched.
    for (int i = l; i <= r; ++i) page[DrawSurface::Index(i, y)] = colour(i, y);
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= kScreenHeight) continue;
      for (int i = l; i <= r; ++i) {
        // Pushes one seed for each open run, at its first pixel within l..r. With a span of 10..20
        // and a single closed pixel at 14 in the next row, the seeds are 10 and 15. A run that
        // begins left of `l` needs no special care, since its seed is widened both ways when
        // taken.
        if (open(i, ny) && (i == l || !open(i - 1, ny))) stack.push_back({i, ny});
      }
    }
  }
}

// The number of pixels a fill from the seed paints.
double RegionSize(const Setup& set) {
  // Fills a copy, so the scene to be timed stays untouched and can serve as the "before" picture.
  // Pixels are counted by their change, so one that already had colour 1 would not count.
  DrawSurface s = set.surface;
  FillRegion(s, PointArg::At(set.x, set.y), 1, kOutline);
  double n = 0;
  for (std::size_t i = 0; i < s.page(0).size(); ++i) n += s.page(0)[i] != set.surface.page(0)[i];
  return n;
}

// Each repetition fills the region with the other of two paints, so that every one
// repaints the whole region.
void BM_SolidFill(benchmark::State& state, Scene scene, Method method) {
  Setup set = MakeScene(scene);
  // Measured before the timed loop, so the extra fill and the copy do not enter the figures.
  state.counters["pixels"] = RegionSize(set);
  // Each repetition paints over the result of the one before; the scene is not rebuilt in between.
  DrawSurface& s = set.surface;
  int colour = 1;
  for (auto _ : state) {
    switch (method) {
      case Method::kFirstWritten:
        fill_oracle::OracleFillRegion(s, PointArg::At(set.x, set.y), colour, kOutline);
        break;
      case Method::kShipped:
        FillRegion(s, PointArg::At(set.x, set.y), colour, kOutline);
        break;
      case Method::kPlainSpan:
        PlainSpanFill(s, set.x, set.y, kOutline, [colour](int, int) { return colour; });
        break;
    }
    colour = colour == 1 ? 2 : 1;
  }
}

void BM_PatternFill(benchmark::State& state, Scene scene, Method method) {
  Setup set = MakeScene(scene);
  DrawSurface& s = set.surface;
  const TilePattern blue{0xFF, 0x00, 0x00, 0x00};
  bool checker = true;
  for (auto _ : state) {
    const TilePattern& tile = checker ? kChecker : blue;
    switch (method) {
      case Method::kFirstWritten:
        fill_oracle::OracleFillPattern(s, PointArg::At(set.x, set.y), tile, kOutline);
        break;
      case Method::kShipped:
        FillPattern(s, PointArg::At(set.x, set.y), tile, kOutline);
        break;
      case Method::kPlainSpan:
        // The tile repeats down the screen by the remainder of y: with two rows, y = 151 takes row
        // 1. `tile` is captured by reference, which is enough because the fill is over before the
        // repetition ends.
        PlainSpanFill(s, set.x, set.y, kOutline,
                      [&tile](int x, int y) { return tile.ColourAt(y % tile.rows(), x); });
        break;
    }
    checker = !checker;
  }
}

// Registers one scene three times, once per method, under names such as
// BM_SolidFill/bricks_shipped. The last line has no semicolon, so each use supplies it.
#define CHROMALO_FILL_CASES(Bench, name, scene)                                                \
  BENCHMARK_CAPTURE(Bench, name##_first_written, scene, Method::kFirstWritten)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(Bench, name##_shipped, scene, Method::kShipped)->Unit(benchmark::kMicrosecond);            \
  BENCHMARK_CAPTURE(Bench, name##_plain_span, scene, Method::kPlainSpan)->Unit(benchmark::kMicrosecond)

CHROMALO_FILL_CASES(BM_SolidFill, bricks, Scene::kBricks);
CHROMALO_FILL_CASES(BM_SolidFill, comb, Scene::kComb);
CHROMALO_FILL_CASES(BM_SolidFill, serpentine, Scene::kSerpentine);
CHROMALO_FILL_CASES(BM_SolidFill, spiral, Scene::kSpiral);
CHROMALO_FILL_CASES(BM_SolidFill, holes, Scene::kHoles);
CHROMALO_FILL_CASES(BM_SolidFill, screen, Scene::kScreen);
CHROMALO_FILL_CASES(BM_SolidFill, canvas, Scene::kCanvas);
CHROMALO_FILL_CASES(BM_SolidFill, picture, Scene::kPicture);
// The same scenes and names as in the solid group, so that solid and pattern figures pair up; a
// new scene needs a line in both.
CHROMALO_FILL_CASES(BM_PatternFill, bricks, Scene::kBricks);
CHROMALO_FILL_CASES(BM_PatternFill, comb, Scene::kComb);
CHROMALO_FILL_CASES(BM_PatternFill, serpentine, Scene::kSerpentine);
CHROMALO_FILL_CASES(BM_PatternFill, spiral, Scene::kSpiral);
CHROMALO_FILL_CASES(BM_PatternFill, holes, Scene::kHoles);
CHROMALO_FILL_CASES(BM_PatternFill, screen, Scene::kScreen);
CHROMALO_FILL_CASES(BM_PatternFill, canvas, Scene::kCanvas);
CHROMALO_FILL_CASES(BM_PatternFill, picture, Scene::kPicture);

}  // namespace
}  // namespace chromalo
