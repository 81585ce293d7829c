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

// ---- Worst cases: the shipped fill beside the first-written one, a plain span fill
// and the image library's flood fill ----
#include <cstring>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "tests/surface/fill_oracle.h"
#include "tests/surface/fill_scenes.h"

namespace chromalo {
namespace {

// The border colour given to all three methods; the paints 1 and 2 must stay different from it.
constexpr int kOutline = 7;

using fill_scenes::MakeScene;
using fill_scenes::Scene;
using fill_scenes::Setup;

enum class Method { kFirstWritten, kShipped, kPlainSpan, kLibrary };

// The colours of every column of a screen line, per pattern row.
std::vector<std::uint8_t> ExpandRows(const TilePattern& tile) {
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(tile.rows()) * kScreenWidth);
  for (int row = 0; row < tile.rows(); ++row)
    for (int x = 0; x < kScreenWidth; ++x) rows[static_cast<std::size_t>(row) * kScreenWidth + x] = tile.ColourAt(row, x);
  return rows;
}

// The floor: a plain four-connected span fill as it is usually written, with a
// stack of segments (a row's range already painted and the direction of the row to
// search next), which searches the row it came from again only where a new span
// reaches past the segment. A pixel is open while it is neither the border colour
// nor already the colour it is to take; `colours` holds those colours for each
// column, one screen line of them per pattern row. Pixel by pixel, no word tricks.
void PlainSpanFill(DrawSurface& s, int sx, int sy, std::uint8_t border, const std::vector<std::uint8_t>& colours) {
  struct Segment {
    int y, x1, x2, dir;
  };
  static std::vector<Segment> stack;  // kept between fills, as a caller's buffer would be
  std::uint8_t* page = s.mutable_page(0).data();
  const int rows = static_cast<int>(colours.size()) / kScreenWidth;
  const auto push = [](int y, int x1, int x2, int dir) {
    if (y + dir >= 0 && y + dir < kScreenHeight) stack.push_back({y, x1, x2, dir});
  };
  stack.clear();
  push(sy, sx, sx, +1);
  push(sy + 1, sx, sx, -1);  // the seed's own row, searched first
  while (!stack.empty()) {
    const Segment seg = stack.back();
    stack.pop_back();
    const int y = seg.y + seg.dir;
    std::uint8_t* line = page + y * kScreenWidth;
    const std::uint8_t* c = colours.data() + (y % rows) * kScreenWidth;
    const auto open = [line, c, border](int x) { return line[x] != border && line[x] != c[x]; };
    int x = seg.x1;
    for (; x >= 0 && open(x); --x) line[x] = c[x];
    int l = x + 1;
    if (l <= seg.x1) {  // the span under the segment's left end reaches past it
      if (l < seg.x1) push(y, l, seg.x1 - 1, -seg.dir);
      x = seg.x1 + 1;
    } else {
      for (x = seg.x1 + 1; x <= seg.x2 && !open(x); ++x) {}
      l = x;
    }
    while (l <= seg.x2) {
      for (; x < kScreenWidth && open(x); ++x) line[x] = c[x];
      push(y, l, x - 1, seg.dir);
      if (x > seg.x2 + 1) push(y, seg.x2 + 1, x - 1, -seg.dir);
      for (++x; x <= seg.x2 && !open(x); ++x) {}
      l = x;
    }
  }
}

// The image library's four-connected flood fill of the pixels equal to the seed's.
void LibraryFill(DrawSurface& s, int x, int y, int colour) {
  cv::Mat image(kScreenHeight, kScreenWidth, CV_8UC1, s.mutable_page(0).data());
  cv::floodFill(image, cv::Point(x, y), cv::Scalar(colour), nullptr, cv::Scalar(), cv::Scalar(), 4);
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

// One fill of the scene's region by the method: solid with colour 1 or 2, or with
// the checker (first) or plain blue pattern. The library has no pattern fill.
struct Paints {
  const TilePattern blue{0xFF, 0x00, 0x00, 0x00};
  const std::vector<std::uint8_t> one = std::vector<std::uint8_t>(kScreenWidth, 1);
  const std::vector<std::uint8_t> two = std::vector<std::uint8_t>(kScreenWidth, 2);
  const std::vector<std::uint8_t> checker_rows = ExpandRows(kChecker);
  const std::vector<std::uint8_t> blue_rows = ExpandRows(blue);
};

void FillOnce(DrawSurface& s, const Setup& set, Method method, bool pattern, bool first, const Paints& p) {
  const PointArg seed = PointArg::At(set.x, set.y);
  const int colour = first ? 1 : 2;
  const TilePattern& tile = first ? kChecker : p.blue;
  switch (method) {
    case Method::kFirstWritten:
      if (pattern) fill_oracle::OracleFillPattern(s, seed, tile, kOutline);
      else fill_oracle::OracleFillRegion(s, seed, colour, kOutline);
      break;
    case Method::kShipped:
      if (pattern) FillPattern(s, seed, tile, kOutline);
      else FillRegion(s, seed, colour, kOutline);
      break;
    case Method::kPlainSpan:
      PlainSpanFill(s, set.x, set.y, kOutline,
                    pattern ? (first ? p.checker_rows : p.blue_rows) : (first ? p.one : p.two));
      break;
    case Method::kLibrary:
      LibraryFill(s, set.x, set.y, colour);
      break;
  }
}

// Each repetition fills the region with the other of two paints, so that every one
// repaints the whole region. Before timing, the method's first fill is checked
// against the shipped fill's pixels.
void RunFills(benchmark::State& state, Scene scene, Method method, bool pattern) {
  const Paints paints;
  Setup set = MakeScene(scene);
  if (!pattern) state.counters["pixels"] = RegionSize(set);
  DrawSurface expected = set.surface;
  FillOnce(expected, set, Method::kShipped, pattern, true, paints);
  DrawSurface& s = set.surface;
  FillOnce(s, set, method, pattern, true, paints);
  if (s.page(0) != expected.page(0)) {
    state.SkipWithError("paints other pixels than the shipped fill");
    return;
  }
  bool first = false;
  for (auto _ : state) {
    FillOnce(s, set, method, pattern, first, paints);
    first = !first;
  }
}

void BM_SolidFill(benchmark::State& state, Scene scene, Method method) { RunFills(state, scene, method, false); }

// The library has no pattern fill: pattern fills are set beside its solid fill of
// the same outline.
void BM_PatternFill(benchmark::State& state, Scene scene, Method method) { RunFills(state, scene, method, true); }

#define CHROMALO_FILL_CASES(Bench, name, scene)                                                \
  BENCHMARK_CAPTURE(Bench, name##_first_written, scene, Method::kFirstWritten)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(Bench, name##_shipped, scene, Method::kShipped)->Unit(benchmark::kMicrosecond);            \
  BENCHMARK_CAPTURE(Bench, name##_plain_span, scene, Method::kPlainSpan)->Unit(benchmark::kMicrosecond)
#define CHROMALO_LIBRARY_CASE(name, scene) \
  BENCHMARK_CAPTURE(BM_SolidFill, name##_library, scene, Method::kLibrary)->Unit(benchmark::kMicrosecond)

CHROMALO_FILL_CASES(BM_SolidFill, bricks, Scene::kBricks);
CHROMALO_FILL_CASES(BM_SolidFill, comb, Scene::kComb);
CHROMALO_FILL_CASES(BM_SolidFill, serpentine, Scene::kSerpentine);
CHROMALO_FILL_CASES(BM_SolidFill, spiral, Scene::kSpiral);
CHROMALO_FILL_CASES(BM_SolidFill, holes, Scene::kHoles);
CHROMALO_FILL_CASES(BM_SolidFill, screen, Scene::kScreen);
CHROMALO_FILL_CASES(BM_SolidFill, canvas, Scene::kCanvas);
CHROMALO_FILL_CASES(BM_SolidFill, picture, Scene::kPicture);
CHROMALO_LIBRARY_CASE(bricks, Scene::kBricks);
CHROMALO_LIBRARY_CASE(comb, Scene::kComb);
CHROMALO_LIBRARY_CASE(serpentine, Scene::kSerpentine);
CHROMALO_LIBRARY_CASE(spiral, Scene::kSpiral);
CHROMALO_LIBRARY_CASE(holes, Scene::kHoles);
CHROMALO_LIBRARY_CASE(screen, Scene::kScreen);
CHROMALO_LIBRARY_CASE(canvas, Scene::kCanvas);
CHROMALO_LIBRARY_CASE(picture, Scene::kPicture);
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
