// Region tests run over all 44 pictures alike: every named element is a region of its
// own, a redraw gives the same pixels, and no region is too small or too narrow for a
// child to fill unless a given part of the picture forces it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/chooser_pages.h"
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
  return PictureOps("set" + std::to_string(id.set), id.number);
}

void Draw(DrawSurface& s, const PictureId& id) {
  DrawPicture(s, "set" + std::to_string(id.set), id.number);
}

std::vector<PictureId> AllPictures() {
  std::vector<PictureId> all;
  for (int n = 1; n <= 14; ++n) all.push_back({1, n});
  for (int n = 1; n <= 15; ++n) all.push_back({2, n});
  for (int n = 1; n <= 15; ++n) all.push_back({3, n});
  return all;
}

class PictureRegionsTest : public ::testing::TestWithParam<PictureId> {};

TEST_P(PictureRegionsTest, EveryElementIsItsOwnRegion) {
  const PictureId id = GetParam();
  const auto tables = id.set == 1 ? Set1RegionPoints() : id.set == 2 ? Set2RegionPoints() : Set3RegionPoints();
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
// forces it. A new pocket fails the test with its position, and so does an entry
// whose pocket has gone.
struct GivenPocket {
  int set, number, x, y;
  const char* cause;
};

// The given operations that force pockets.
constexpr const char* kSignText =
    "Text \"Pop. 10\", row 21, column 6: inside its letters";
constexpr const char* kBlossoms =
    "the blossom cluster group at (436,131), (468,148), (418,162), (445,182): where two overlap";
constexpr const char* kDriveBayKnob =
    "Circle (311,204), radius 2, inside drive bay Box (300,201)-(386,218)";
constexpr const char* kDriveSlot =
    "Box (308,208)-(378,211), the drive slot";
constexpr const char* kPageEdges =
    "the page-edge Arcs centred (25,250), (25,255), (25,260), (25,265), radius 200-230, "
    "aspect 0.2, and Draw \"c7bu30bl10r182e3u150\": where they converge";
constexpr const char* kPlanetRings =
    "Circle +(150,50), radius 5, and its ring Arcs +(0,0), radius 10, aspect 0.17142858: "
    "the rings cross the planet";
constexpr const char* kFishEye =
    "the fish group's eye, Circle +(-170,-15), radius 6, split by Circle +(0,0), radius 6, aspect 0.24";
constexpr const char* kMudguard =
    "a wheel's Circle, radius 30, and its mudguard Arc, radius 32, centred one pixel higher";
constexpr const char* kLogRows =
    "the cabin's log rows: Circle (x,y), radius 4, aspect 3 and its edges 4 above and below, "
    "rows 10 pixels apart; the four Points (440,195)...(410,225)";
constexpr const char* kDotEyes =
    "the eyes, Circles of radius 1 at (244,58) and (258,58)";
constexpr const char* kStarPoint =
    "the star's Lines (124,63)-(150,80)-(140,103): its acute point";
constexpr const char* kBalloonEnvelope =
    "the balloon envelope group entered at (137,115) and (366,204): where its Circle and Arcs meet";
constexpr const char* kPenguin =
    "the penguin group: Draw \"c7bu17bl17g3\" and the Arcs +(-18,4), +(-10,3); "
    "the Arcs +(-1,-6), +(-2,-6)";
constexpr const char* kRivets =
    "the rivets, seven Circles of radius 1 from (66,184) to (186,184)";

// clang-format off
constexpr GivenPocket kGivenPockets[] = {
    {1, 4, 43, 161, kSignText},  // 4 px, width 2
    {1, 4, 91, 161, kSignText},  // 10 px, width 1
    {1, 4, 50, 163, kSignText},  // 9 px, width 3
    {1, 4, 59, 163, kSignText},  // 4 px, width 2
    {1, 6, 15, 211, kPageEdges},  // 282 px, width 2
    {1, 6, 174, 225, kPageEdges},  // 10 px, width 1
    {1, 6, 183, 227, kPageEdges},  // 4 px, width 1
    {1, 6, 188, 228, kPageEdges},  // 3 px, width 1
    {1, 6, 183, 229, kPageEdges},  // 5 px, width 1
    {1, 6, 192, 229, kPageEdges},  // 2 px, width 1
    {1, 6, 188, 230, kPageEdges},  // 4 px, width 1
    {1, 6, 196, 230, kPageEdges},  // 1 px, width 1
    {1, 6, 192, 231, kPageEdges},  // 4 px, width 1
    {1, 6, 199, 231, kPageEdges},  // 4 px, width 1
    {1, 6, 192, 233, kPageEdges},  // 4 px, width 1
    {1, 6, 197, 234, kPageEdges},  // 1 px, width 1
    {1, 8, 241, 50, kPlanetRings},  // 4 px, width 1
    {1, 8, 256, 50, kPlanetRings},  // 4 px, width 1
    {1, 8, 248, 53, kPlanetRings},  // 5 px, width 1
    {1, 9, 223, 64, kFishEye},  // 16 px, width 2
    {1, 9, 221, 67, kFishEye},  // 11 px, width 1
    {1, 9, 222, 69, kFishEye},  // 16 px, width 2
    {1, 9, 383, 134, kFishEye},  // 16 px, width 2
    {1, 9, 381, 137, kFishEye},  // 11 px, width 1
    {1, 9, 382, 139, kFishEye},  // 16 px, width 2
    {1, 9, 133, 164, kFishEye},  // 16 px, width 2
    {1, 9, 131, 167, kFishEye},  // 11 px, width 1
    {1, 9, 132, 169, kFishEye},  // 16 px, width 2
    {1, 9, 273, 244, kFishEye},  // 16 px, width 2
    {1, 9, 271, 247, kFishEye},  // 11 px, width 1
    {1, 9, 272, 249, kFishEye},  // 16 px, width 2
    {1, 9, 15, 274, kFishEye},  // 11 px, width 2
    {1, 9, 15, 277, kFishEye},  // 7 px, width 1
    {1, 9, 15, 279, kFishEye},  // 11 px, width 2
    {1, 12, 101, 207, kMudguard},  // 43 px, width 2
    {1, 12, 93, 210, kMudguard},  // 31 px, width 2
    {1, 12, 125, 210, kMudguard},  // 31 px, width 2
    {1, 12, 318, 210, kMudguard},  // 31 px, width 2
    {1, 12, 415, 210, kMudguard},  // 31 px, width 2
    {1, 12, 80, 223, kMudguard},  // 3 px, width 1
    {1, 12, 140, 223, kMudguard},  // 3 px, width 1
    {1, 12, 305, 223, kMudguard},  // 3 px, width 1
    {1, 12, 430, 223, kMudguard},  // 3 px, width 1
    {2, 1, 440, 152, kBlossoms},  // 2 px, width 1
    {2, 1, 443, 153, kBlossoms},  // 1 px, width 1
    {2, 1, 434, 170, kBlossoms},  // 1 px, width 1
    {2, 1, 432, 171, kBlossoms},  // 1 px, width 1
    {2, 2, 310, 204, kDriveBayKnob},  // 3 px, width 1
    {2, 2, 309, 209, kDriveSlot},  // 138 px, width 2
    {2, 4, 440, 187, kLogRows},  // 7 px, width 1
    {2, 4, 441, 195, kLogRows},  // 57 px, width 1
    {2, 4, 430, 197, kLogRows},  // 7 px, width 1
    {2, 4, 431, 205, kLogRows},  // 67 px, width 1
    {2, 4, 420, 207, kLogRows},  // 7 px, width 1
    {2, 4, 421, 215, kLogRows},  // 77 px, width 1
    {2, 4, 410, 217, kLogRows},  // 7 px, width 1
    {2, 4, 411, 225, kLogRows},  // 87 px, width 1
    {2, 4, 400, 227, kLogRows},  // 7 px, width 1
    {2, 4, 398, 229, kLogRows},  // 107 px, width 2
    {2, 4, 398, 237, kLogRows},  // 7 px, width 1
    {2, 4, 398, 245, kLogRows},  // 100 px, width 1
    {2, 4, 398, 247, kLogRows},  // 7 px, width 1
    {2, 4, 398, 255, kLogRows},  // 32 px, width 1
    {2, 4, 461, 255, kLogRows},  // 38 px, width 1
    {2, 4, 398, 257, kLogRows},  // 7 px, width 1
    {2, 4, 462, 257, kLogRows},  // 7 px, width 1
    {2, 4, 461, 264, kLogRows},  // 39 px, width 1
    {2, 4, 398, 265, kLogRows},  // 32 px, width 1
    {2, 4, 398, 267, kLogRows},  // 7 px, width 1
    {2, 4, 462, 267, kLogRows},  // 7 px, width 1
    {2, 4, 461, 274, kLogRows},  // 38 px, width 1
    {2, 4, 398, 275, kLogRows},  // 32 px, width 1
    {2, 4, 398, 277, kLogRows},  // 7 px, width 1
    {2, 4, 398, 285, kLogRows},  // 74 px, width 1
    {2, 4, 398, 287, kLogRows},  // 7 px, width 1
    {2, 4, 473, 275, kLogRows},  // 17 px, width 1: the door's part of a slit
    {2, 4, 491, 275, kLogRows},  // 7 px, width 1
    {2, 4, 473, 285, kLogRows},  // 17 px, width 1
    {2, 4, 491, 285, kLogRows},  // 7 px, width 1
    {2, 6, 244, 58, kDotEyes},  // 1 px, width 1
    {2, 6, 258, 58, kDotEyes},  // 1 px, width 1
    {2, 9, 142, 101, kStarPoint},  // 1 px, width 1
    {2, 10, 100, 54, kBalloonEnvelope},  // 1 px, width 1
    {2, 10, 329, 143, kBalloonEnvelope},  // 1 px, width 1
    {2, 10, 166, 179, kBalloonEnvelope},  // 3 px, width 1
    {2, 10, 157, 180, kBalloonEnvelope},  // 1 px, width 1
    {2, 10, 164, 180, kBalloonEnvelope},  // 2 px, width 1
    {2, 10, 395, 268, kBalloonEnvelope},  // 3 px, width 1
    {2, 10, 386, 269, kBalloonEnvelope},  // 1 px, width 1
    {2, 10, 393, 269, kBalloonEnvelope},  // 2 px, width 1
    {2, 11, 96, 173, kPenguin},  // 1 px, width 1
    {2, 11, 196, 173, kPenguin},  // 1 px, width 1
    {2, 11, 296, 173, kPenguin},  // 1 px, width 1
    {2, 11, 396, 173, kPenguin},  // 1 px, width 1
    {2, 11, 69, 182, kPenguin},  // 1 px, width 1
    {2, 11, 169, 182, kPenguin},  // 1 px, width 1
    {2, 11, 269, 182, kPenguin},  // 1 px, width 1
    {2, 11, 369, 182, kPenguin},  // 1 px, width 1
    {2, 13, 66, 184, kRivets},  // 1 px, width 1
    {2, 13, 86, 184, kRivets},  // 1 px, width 1
    {2, 13, 106, 184, kRivets},  // 1 px, width 1
    {2, 13, 126, 184, kRivets},  // 1 px, width 1
    {2, 13, 146, 184, kRivets},  // 1 px, width 1
    {2, 13, 166, 184, kRivets},  // 1 px, width 1
    {2, 13, 186, 184, kRivets},  // 1 px, width 1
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
