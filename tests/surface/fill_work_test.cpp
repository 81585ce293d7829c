// The fill's work stays in proportion to the pixels it fills, on the outlines that
// made the first-written procedure queue a request per span for every span to its
// right (about 160 per span on the brick maze) and on open regions.
#include <gtest/gtest.h>

#include <string>

#include "surface/fill.h"
#include "tests/surface/fill_scenes.h"

namespace chromalo {
namespace {

using fill_scenes::Scene;

TEST(FillWork, StaysInProportionToThePixelsFilled) {
  const TilePattern checker{0x55, 0xAA, 0xFF, 0xFF, 0xAA, 0x55, 0xFF, 0xFF};
  const TilePattern striped{0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00};  // a blank row
  const char* names[] = {"bricks", "comb", "serpentine", "spiral", "holes", "screen", "canvas", "picture"};
  for (int scene = 0; scene < 8; ++scene) {
    for (int paint = 0; paint < 3; ++paint) {
      fill_scenes::Setup set = fill_scenes::MakeScene(static_cast<Scene>(scene));
      FillWork work;
      const PointArg seed = PointArg::At(set.x, set.y);
      if (paint == 0) FillRegion(set.surface, seed, 4, 7, work);
      if (paint == 1) FillPattern(set.surface, seed, checker, 7, work);
      if (paint == 2) FillPattern(set.surface, seed, striped, 7, work);
      // The region: every pixel the solid fill of the same seed paints.
      fill_scenes::Setup solid = fill_scenes::MakeScene(static_cast<Scene>(scene));
      const Page before = solid.surface.page(0);
      FillRegion(solid.surface, seed, 4, 7);
      std::int64_t region = 0;
      for (std::size_t i = 0; i < before.size(); ++i) region += before[i] != solid.surface.page(0)[i];
      ASSERT_GT(region, 10000) << names[scene];
      const std::string what = std::string(names[scene]) + " paint " + std::to_string(paint);
      // Requests: one per changed span in its own direction and one for its left
      // part, and at most one overhang request (two on a blank row) per pixel and
      // direction; in practice about one per pixel at most.
      EXPECT_LE(work.requests, 2 * region) << what;
      EXPECT_LE(work.pixels, 32 * region) << what;
      EXPECT_LE(work.map_searches, 16 * region) << what;
    }
  }
}

}  // namespace
}  // namespace chromalo
