// Region tests run over all 29 pictures alike: every named element is a region of its
// own, a redraw gives the same pixels, and no region is too small or too narrow for a
// child to fill unless a given part of the picture forces it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/picture_sets.h"
#include "program/text_grid.h"
#include "surface/fill.h"
#include "tests/pictures/region_points.h"
#include "tests/support/pixels.h"
#include "tests/support/regions.h"

namespace chromalo {
namespace {

using testing::FirstDifference;
using testing::RegionFaults;

struct PictureId {
  int set, number;
};

std::span<const PictureOp> Operations(const PictureId& id) {
  return id.set == 1 ? Set1Picture(id.number) : Set2Picture(id.number);
}

void Draw(DrawSurface& s, const PictureId& id) {
  if (id.set == 1) {
    DrawSet1Picture(s, id.number);
  } else {
    DrawSet2Picture(s, id.number);
  }
}

std::vector<PictureId> AllPictures() {
  std::vector<PictureId> all;
  for (int n = 1; n <= 14; ++n) all.push_back({1, n});
  for (int n = 1; n <= 15; ++n) all.push_back({2, n});
  return all;
}

class PictureRegionsTest : public ::testing::TestWithParam<PictureId> {};

TEST_P(PictureRegionsTest, EveryElementIsItsOwnRegion) {
  const PictureId id = GetParam();
  const auto tables = id.set == 1 ? Set1RegionPoints() : Set2RegionPoints();
  ASSERT_EQ(tables[id.number - 1].number, id.number);
  EXPECT_EQ(RegionFaults(Operations(id), tables[id.number - 1].points), "");
}

// Clear draws the picture again into the cleared canvas: the second drawing starts
// from the pen, colours and coloured-in canvas another picture left behind, and must
// not depend on them.
TEST_P(PictureRegionsTest, RedrawAfterAnotherPictureGivesTheSamePixels) {
  const PictureId id = GetParam();
  DrawSurface first;
  ClearCanvas(first);
  const DrawSurface blank = first;
  Draw(first, id);
  EXPECT_NE(FirstDifference(blank.page(0), first.page(0)), "") << "draws nothing";

  DrawSurface again;
  ClearCanvas(again);
  Draw(again, {id.set, id.number % (id.set == 1 ? 14 : 15) + 1});
  FillRegion(again, PointArg::At(250, 160), 4, 7);
  ClearCanvas(again);
  Draw(again, id);
  EXPECT_EQ(FirstDifference(first.page(0), again.page(0)), "");
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureRegionsTest, ::testing::ValuesIn(AllPictures()),
                         [](const ::testing::TestParamInfo<PictureId>& info) {
                           return "Set" + std::to_string(info.param.set) + "Picture" +
                                  std::to_string(info.param.number);
                         });

}  // namespace
}  // namespace chromalo
