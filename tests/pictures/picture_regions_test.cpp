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
using testing::MapRegions;
using testing::RegionFaults;
using testing::RegionMap;

// Regions smaller than this, or without a square of this side, are pockets.
constexpr int kSmallestRegion = 10;
constexpr int kNarrowestRegion = 3;

struct PictureId {
  int set, number;
};

std::string Name(const PictureId& id) {
  return "set " + std::to_string(id.set) + " picture " + std::to_string(id.number);
}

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

// Pockets the given operations force: a pixel inside each, and the operation that
// forces it.
struct GivenPocket {
  int set, number, x, y;
  const char* cause;
};

// clang-format off
constexpr GivenPocket kGivenPockets[] = {
    {1, 4, 43, 161, "Text \"Pop. 10\", row 21, column 6: inside its letters"},  // 4 px, width 2
    {1, 4, 91, 161, "Text \"Pop. 10\", row 21, column 6: inside its letters"},  // 10 px, width 1
    {1, 4, 50, 163, "Text \"Pop. 10\", row 21, column 6: inside its letters"},  // 9 px, width 3
    {1, 4, 59, 163, "Text \"Pop. 10\", row 21, column 6: inside its letters"},  // 4 px, width 2
    {2, 1, 440, 152, "the blossom cluster group at (436,131), (468,148), (418,162), (445,182): where two overlap"},  // 2 px, width 1
    {2, 1, 443, 153, "the blossom cluster group at (436,131), (468,148), (418,162), (445,182): where two overlap"},  // 1 px, width 1
    {2, 1, 434, 170, "the blossom cluster group at (436,131), (468,148), (418,162), (445,182): where two overlap"},  // 1 px, width 1
    {2, 1, 432, 171, "the blossom cluster group at (436,131), (468,148), (418,162), (445,182): where two overlap"},  // 1 px, width 1
    {2, 2, 310, 204, "Circle (311,204), radius 2, inside drive bay Box (300,201)-(386,218)"},  // 3 px, width 1
    {2, 2, 309, 209, "Box (308,208)-(378,211), the drive slot"},  // 138 px, width 2
};
// clang-format on

// Pockets between lines of our own drawing (or not yet traced to a given operation)
// that are still to be redrawn away. The list may only shrink: a new pocket fails
// the test with its position, and so does an entry whose pocket has gone.
struct PocketToRedraw {
  int set, number, x, y;
};

// clang-format off
constexpr PocketToRedraw kPocketsToRedraw[] = {
    {1, 6, 15, 211},  // 282 px, width 2
    {1, 6, 174, 225},  // 10 px, width 1
    {1, 6, 183, 227},  // 4 px, width 1
    {1, 6, 188, 228},  // 3 px, width 1
    {1, 6, 183, 229},  // 5 px, width 1
    {1, 6, 192, 229},  // 2 px, width 1
    {1, 6, 188, 230},  // 4 px, width 1
    {1, 6, 196, 230},  // 1 px, width 1
    {1, 6, 192, 231},  // 4 px, width 1
    {1, 6, 199, 231},  // 4 px, width 1
    {1, 6, 192, 233},  // 4 px, width 1
    {1, 6, 197, 234},  // 1 px, width 1
    {1, 7, 244, 56},  // 10 px, width 2
    {1, 7, 35, 141},  // 10 px, width 2
    {1, 7, 269, 191},  // 10 px, width 2
    {1, 8, 241, 50},  // 4 px, width 1
    {1, 8, 256, 50},  // 4 px, width 1
    {1, 8, 248, 53},  // 5 px, width 1
    {1, 9, 223, 64},  // 16 px, width 2
    {1, 9, 221, 67},  // 11 px, width 1
    {1, 9, 222, 69},  // 16 px, width 2
    {1, 9, 383, 134},  // 16 px, width 2
    {1, 9, 381, 137},  // 11 px, width 1
    {1, 9, 382, 139},  // 16 px, width 2
    {1, 9, 133, 164},  // 16 px, width 2
    {1, 9, 131, 167},  // 11 px, width 1
    {1, 9, 132, 169},  // 16 px, width 2
    {1, 9, 273, 244},  // 16 px, width 2
    {1, 9, 271, 247},  // 11 px, width 1
    {1, 9, 272, 249},  // 16 px, width 2
    {1, 9, 15, 274},  // 11 px, width 2
    {1, 9, 15, 277},  // 7 px, width 1
    {1, 9, 15, 279},  // 11 px, width 2
    {1, 12, 101, 207},  // 43 px, width 2
    {1, 12, 93, 210},  // 31 px, width 2
    {1, 12, 125, 210},  // 31 px, width 2
    {1, 12, 318, 210},  // 31 px, width 2
    {1, 12, 415, 210},  // 31 px, width 2
    {1, 12, 80, 223},  // 3 px, width 1
    {1, 12, 140, 223},  // 3 px, width 1
    {1, 12, 305, 223},  // 3 px, width 1
    {1, 12, 430, 223},  // 3 px, width 1
    {2, 3, 161, 68},  // 5 px, width 1
    {2, 3, 172, 99},  // 1 px, width 1
    {2, 3, 72, 103},  // 1 px, width 1
    {2, 3, 140, 122},  // 1 px, width 1
    {2, 3, 410, 123},  // 7 px, width 1
    {2, 3, 369, 124},  // 1 px, width 1
    {2, 3, 98, 159},  // 1 px, width 1
    {2, 3, 149, 172},  // 1 px, width 1
    {2, 3, 256, 180},  // 1 px, width 1
    {2, 3, 355, 216},  // 1 px, width 1
    {2, 4, 449, 162},  // 1 px, width 1
    {2, 4, 448, 163},  // 1 px, width 1
    {2, 4, 447, 164},  // 1 px, width 1
    {2, 4, 440, 187},  // 7 px, width 1
    {2, 4, 441, 195},  // 57 px, width 1
    {2, 4, 430, 197},  // 7 px, width 1
    {2, 4, 431, 205},  // 67 px, width 1
    {2, 4, 420, 207},  // 7 px, width 1
    {2, 4, 421, 215},  // 77 px, width 1
    {2, 4, 410, 217},  // 7 px, width 1
    {2, 4, 411, 225},  // 87 px, width 1
    {2, 4, 400, 227},  // 7 px, width 1
    {2, 4, 398, 229},  // 107 px, width 2
    {2, 4, 398, 237},  // 7 px, width 1
    {2, 4, 398, 245},  // 100 px, width 1
    {2, 4, 398, 247},  // 7 px, width 1
    {2, 4, 398, 255},  // 32 px, width 1
    {2, 4, 461, 255},  // 38 px, width 1
    {2, 4, 267, 257},  // 22 px, width 2
    {2, 4, 283, 257},  // 22 px, width 2
    {2, 4, 299, 257},  // 22 px, width 2
    {2, 4, 315, 257},  // 22 px, width 2
    {2, 4, 398, 257},  // 7 px, width 1
    {2, 4, 462, 257},  // 7 px, width 1
    {2, 4, 461, 264},  // 39 px, width 1
    {2, 4, 398, 265},  // 32 px, width 1
    {2, 4, 398, 267},  // 7 px, width 1
    {2, 4, 462, 267},  // 7 px, width 1
    {2, 4, 461, 274},  // 38 px, width 1
    {2, 4, 398, 275},  // 32 px, width 1
    {2, 4, 398, 277},  // 7 px, width 1
    {2, 4, 398, 285},  // 100 px, width 1
    {2, 4, 398, 287},  // 7 px, width 1
    {2, 6, 244, 58},  // 1 px, width 1
    {2, 6, 258, 58},  // 1 px, width 1
    {2, 9, 142, 101},  // 1 px, width 1
    {2, 10, 100, 54},  // 1 px, width 1
    {2, 10, 329, 143},  // 1 px, width 1
    {2, 10, 166, 179},  // 3 px, width 1
    {2, 10, 157, 180},  // 1 px, width 1
    {2, 10, 164, 180},  // 2 px, width 1
    {2, 10, 395, 268},  // 3 px, width 1
    {2, 10, 386, 269},  // 1 px, width 1
    {2, 10, 393, 269},  // 2 px, width 1
    {2, 11, 96, 173},  // 1 px, width 1
    {2, 11, 196, 173},  // 1 px, width 1
    {2, 11, 296, 173},  // 1 px, width 1
    {2, 11, 396, 173},  // 1 px, width 1
    {2, 11, 69, 182},  // 1 px, width 1
    {2, 11, 169, 182},  // 1 px, width 1
    {2, 11, 269, 182},  // 1 px, width 1
    {2, 11, 369, 182},  // 1 px, width 1
    {2, 13, 66, 184},  // 1 px, width 1
    {2, 13, 86, 184},  // 1 px, width 1
    {2, 13, 106, 184},  // 1 px, width 1
    {2, 13, 126, 184},  // 1 px, width 1
    {2, 13, 146, 184},  // 1 px, width 1
    {2, 13, 166, 184},  // 1 px, width 1
    {2, 13, 186, 184},  // 1 px, width 1
};
// clang-format on

std::string Where(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// Every region under kSmallestRegion pixels or narrower than kNarrowestRegion must be
// listed above, by a pixel inside it; every listed pixel must lie in such a region.
TEST_P(PictureRegionsTest, NoPocketsBeyondTheListedOnes) {
  const PictureId id = GetParam();
  const RegionMap map = MapRegions(testing::DrawnPicture(Operations(id)));
  std::vector<bool> listed(map.regions.size(), false);
  std::string faults;
  auto list = [&](int set, int number, int x, int y) {
    if (set != id.set || number != id.number) return;
    const int r = map.At(x, y);
    if (r < 0 || (map.regions[r].pixels >= kSmallestRegion && map.regions[r].width >= kNarrowestRegion)) {
      faults += "listed pocket " + Where(x, y) + " is no pocket now\n";
    } else {
      listed[r] = true;
    }
  };
  for (const GivenPocket& p : kGivenPockets) list(p.set, p.number, p.x, p.y);
  for (const PocketToRedraw& p : kPocketsToRedraw) list(p.set, p.number, p.x, p.y);
  for (std::size_t i = 0; i < map.regions.size(); ++i) {
    const testing::Region& r = map.regions[i];
    if (listed[i] || (r.pixels >= kSmallestRegion && r.width >= kNarrowestRegion)) continue;
    faults += "pocket at " + Where(r.x, r.y) + ": " + std::to_string(r.pixels) + " px, width " +
              std::to_string(r.width) + "\n";
  }
  EXPECT_EQ(faults, "") << Name(id);
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureRegionsTest, ::testing::ValuesIn(AllPictures()),
                         [](const ::testing::TestParamInfo<PictureId>& info) {
                           return "Set" + std::to_string(info.param.set) + "Picture" +
                                  std::to_string(info.param.number);
                         });

}  // namespace
}  // namespace chromalo
