// Region tests of picture set 3, drawn for children of four to eight: the named
// elements of each picture (checked, with the other pictures, in
// picture_regions_test.cpp), and for every picture a region count a child can
// finish, with every region big and wide enough to hit and fill.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "pictures/chooser_pages.h"
#include "program/text_grid.h"
#include "tests/pictures/region_points.h"
#include "tests/support/regions.h"

namespace chromalo {
namespace {

using testing::ElementPoint;

// Each row gives a name and the x, y of one pixel meant to lie inside that element, off its
// outlines. Points follow the drawing, so moving a shape means moving its point too. Here the
// cat's head is laid out evenly about x 200: the eyes are probed at 181 and 219, the ears at 165
// and 235.
constexpr ElementPoint kPicture01[] = {
    {"wall", 60, 60},
    {"floor", 60, 280},
    {"body", 200, 180},
    {"left front leg", 193, 240},
    {"right front leg", 207, 240},
    {"head", 200, 80},
    {"left ear", 165, 60},
    {"right ear", 235, 60},
    {"left eye", 181, 96},
    {"right eye", 219, 96},
    {"nose", 200, 111},
    {"tail", 305, 215},
    {"ball of wool", 390, 262},
    {"window pane top left", 370, 80},
    {"window pane top right", 440, 80},
    {"window pane bottom left", 370, 140},
    {"window pane bottom right", 440, 140},
};
constexpr ElementPoint kPicture02[] = {
    {"sky", 250, 60},
    {"grass", 250, 280},
    {"kennel wall", 55, 200},
    {"kennel roof", 90, 140},
    {"kennel door", 90, 235},
    {"dog's body", 300, 195},
    {"first leg", 239, 245},
    {"head", 410, 150},
    {"ear", 386, 135},
    {"eye", 406, 130},
    {"snout", 435, 145},
    {"nose", 446, 138},
    {"tail", 228, 150},
    {"bowl", 200, 248},
    {"sun", 450, 62},
};
constexpr ElementPoint kPicture03[] = {
    {"sky", 250, 40},
    {"grass", 60, 280},
    {"head", 250, 100},
    {"left ear", 185, 80},
    {"right ear", 315, 80},
    {"left eye", 215, 118},
    {"snout", 250, 150},
    {"left nostril", 239, 162},
    {"right nostril", 261, 162},
    {"body", 250, 250},
    {"fence post", 38, 210},
    {"puddle", 420, 272},
    {"sun", 430, 70},
};
constexpr ElementPoint kPicture04[] = {
    {"sky", 250, 40},
    {"bird", 270, 200},
    {"beak", 365, 99},
    {"eye", 330, 86},
    {"wing", 255, 170},
    {"branch", 200, 248},
    {"leaf under the bird", 250, 274},
    {"between the legs", 276, 230},
    {"sun", 75, 70},
    {"cloud", 420, 62},
};
constexpr ElementPoint kPicture05[] = {
    {"sky", 100, 60},
    {"ground", 250, 280},
    {"dinosaur", 330, 200},
    {"first plate", 218, 154},
    {"eye", 391, 67},
    {"big spot", 255, 195},
    {"volcano", 460, 220},
    {"smoke", 460, 135},
    {"sun", 250, 70},
};
// The four kite points straddle the lines that quarter it: 392 and 408 lie either side of one, 65
// and 90 either side of the other. A shift of the kite by 8 pixels sideways is enough to put a
// point on the wrong side.
constexpr ElementPoint kPicture06[] = {
    {"sky", 250, 60},
    {"grass", 250, 280},
    {"girl's head", 170, 120},
    {"bow", 162, 84},
    {"dress", 170, 180},
    {"girl's left leg", 156, 230},
    {"boy's head", 280, 120},
    {"shirt", 280, 160},
    {"trousers", 270, 230},
    {"kite top left", 392, 65},
    {"kite top right", 408, 65},
    {"kite bottom left", 392, 90},
    {"kite bottom right", 408, 90},
    {"ball", 380, 226},
    {"ball's middle", 380, 236},
    {"sun", 70, 62},
};
constexpr ElementPoint kPicture07[] = {
    {"wall", 60, 200},
    {"table", 250, 280},
    {"stand", 250, 244},
    {"lower tier", 160, 225},
    {"lower icing", 250, 176},
    {"upper tier", 250, 150},
    {"upper icing", 250, 114},
    {"cherry", 175, 215},
    {"first candle", 200, 96},
    {"first flame", 200, 69},
    {"balloon", 65, 90},
    {"present top left", 420, 214},
    {"present bottom right", 460, 245},
    {"bow", 428, 191},
};
constexpr ElementPoint kPicture08[] = {
    {"sky", 300, 40},
    {"snow", 100, 270},
    {"tree", 80, 180},
    {"trunk", 80, 225},
    {"body", 240, 230},
    {"head", 240, 155},
    {"brim", 240, 97},
    {"hat", 240, 70},
    {"band", 240, 89},
    {"left eye", 224, 124},
    {"nose", 252, 140},
    {"button", 240, 222},
    {"snowflake", 140, 60},
};
constexpr ElementPoint kPicture09[] = {
    {"sky", 60, 60},
    {"ground", 250, 280},
    {"crown", 250, 190},
    {"leaf in the crown", 154, 100},
    {"trunk", 250, 250},
    {"hole", 250, 232},
    {"falling leaf", 64, 150},
    {"leaf pile", 400, 255},
    {"pumpkin", 160, 243},
    {"pumpkin's middle", 175, 243},
    {"cloud", 430, 60},
};
// The rainbow is probed down one column, x 385: the outer band at 176, the inner band at 190 and
// the space beneath at 230. The bands are only 14 pixels apart here, so their order depends on y
// alone.
constexpr ElementPoint kPicture10[] = {
    {"sky", 100, 40},
    {"grass", 60, 280},
    {"first tulip", 60, 120},
    {"first stem", 60, 200},
    {"first leaf", 45, 205},
    {"outer band", 385, 176},
    {"inner band", 385, 190},
    {"under the rainbow", 385, 230},
    {"sun", 270, 60},
    {"egg top", 300, 258},
    {"egg middle", 300, 269},
    {"egg bottom", 300, 284},
};
constexpr ElementPoint kPicture11[] = {
    {"sea", 100, 200},
    {"sand", 60, 280},
    {"first fish head", 130, 110},
    {"first fish tail end", 180, 110},
    {"first tail", 215, 110},
    {"eye", 127, 105},
    {"bubble", 80, 52},
    {"weed", 245, 170},
    {"starfish", 120, 274},
    {"chest lid", 355, 268},
    {"chest", 330, 284},
    {"lock", 355, 283},
};
constexpr ElementPoint kPicture12[] = {
    {"sky", 200, 60},
    {"ground", 250, 280},
    {"dragon", 250, 210},
    {"spike", 207, 175},
    {"wing", 260, 140},
    {"eye", 372, 106},
    {"fire", 450, 112},
    {"tower", 440, 230},
    {"window", 455, 196},
    {"door", 455, 250},
    {"sun", 70, 62},
};
// The spot lies within the left wing case, 3 pixels right of and 8 above that case's own point, so
// the two must stay on opposite sides of the spot's outline.
constexpr ElementPoint kPicture13[] = {
    {"sky", 250, 40},
    {"grass", 250, 280},
    {"first flower's middle", 90, 110},
    {"first flower's petals", 90, 95},
    {"first stem", 90, 200},
    {"left wing case", 315, 215},
    {"right wing case", 345, 215},
    {"spot", 318, 207},
    {"ladybird's head", 292, 215},
    {"bee's head", 277, 120},
    {"bee's stripe", 290, 120},
    {"bee's wing", 281, 96},
    {"butterfly's body", 400, 92},
    {"upper left wing", 365, 90},
    {"lower left wing", 375, 112},
    {"sun", 460, 200},
};
constexpr ElementPoint kPicture14[] = {
    {"sky", 60, 60},
    {"field", 180, 280},
    {"roof", 185, 80},
    {"cab", 140, 130},
    {"window", 185, 125},
    {"engine", 320, 160},
    {"grille strip", 403, 160},
    {"exhaust", 306, 110},
    {"back wheel", 140, 220},
    {"back hub", 180, 220},
    {"front wheel", 358, 237},
    {"hay bale", 35, 235},
    {"sun", 455, 58},
};
constexpr ElementPoint kPicture15[] = {
    {"sky", 250, 40},
    {"ground", 250, 280},
    {"moon", 100, 70},
    {"crater", 66, 70},
    {"big star", 200, 60},
    {"cloud", 280, 120},
    {"house wall", 335, 250},
    {"roof", 360, 190},
    {"window", 342, 230},
    {"door", 375, 245},
    {"tree", 180, 200},
    {"owl", 215, 215},
    {"owl's left eye", 208, 190},
};

// Pairs each picture's number with its table of points. The numbers run from 1 to 15, the same
// range the parameterised tests below use, so a further picture needs a row here and a higher end
// there.
constexpr PictureRegions kSet3Regions[] = {
    {1, kPicture01},  {2, kPicture02},  {3, kPicture03},  {4, kPicture04},  {5, kPicture05},
    {6, kPicture06},  {7, kPicture07},  {8, kPicture08},  {9, kPicture09},  {10, kPicture10},
    {11, kPicture11}, {12, kPicture12}, {13, kPicture13}, {14, kPicture14}, {15, kPicture15},
};

}  // namespace

// Stands between the two unnamed namespaces so that it has external linkage and other test files
// can call it. The span points at an array of static storage, so callers may keep it.
std::span<const PictureRegions> Set3RegionPoints() { return kSet3Regions; }

namespace {

// A child can finish a picture of 12 to 60 regions; a region under 60 pixels or
// without a 5 x 5 square is too small to hit.
constexpr int kFewestRegions = 12, kMostRegions = 60;
// Neither limit implies the other: a 5 x 5 square has only 25 pixels, while a strip 4 wide and 40
// long has 160 but is too narrow.
constexpr int kSmallestRegion = 60, kNarrowestRegion = 5;

// The parameter is the picture's number within "set3", counted from 1.
class Set3PictureTest : public ::testing::TestWithParam<int> {};

TEST_P(Set3PictureTest, RegionsAreFewAndBigEnoughForAChild) {
  const testing::RegionMap map = testing::MapRegions(testing::DrawnPicture(PictureOps("set3", GetParam())));
  // Cast to int so that the comparisons with the int limits don't mix signed and unsigned.
  const int count = static_cast<int>(map.regions.size());
  EXPECT_GE(count, kFewestRegions);
  EXPECT_LE(count, kMostRegions);
  // Gathers all the failing regions in one string, so that a single run lists them together
  // instead of stopping at the first.
  std::string small;
  for (const testing::Region& r : map.regions) {
    // Both limits are inclusive: 60 pixels at width 5 passes, 59 at width 5 or 200 at width 4 is
    // listed.
    if (r.pixels >= kSmallestRegion && r.width >= kNarrowestRegion) continue;
    small += "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "): " + std::to_string(r.pixels) +
             " px, width " + std::to_string(r.width) + "\n";
  }
  EXPECT_EQ(small, "") << count << " regions";
}

// Outlines only, in the outline colour, inside the canvas: nothing outside x 14..499,
// y 28..300 changes, and every pixel drawn is colour 7.
TEST_P(Set3PictureTest, DrawsOnlyOutlinesInsideTheCanvas) {
  DrawSurface blank;
  ClearCanvas(blank);
  // Copied after clearing, so both surfaces start out the same and any later difference comes from
  // DrawPicture. This relies on the copy having pixels of its own.
  DrawSurface drawn = blank;
  DrawPicture(drawn, "set3", GetParam());
  std::string faults;
  // Scans 640 by 350 pixels rather than just the canvas, since a stray line beyond the canvas is
  // one of the things looked for.
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int before = blank.GetPixel(x, y), after = drawn.GetPixel(x, y);
      // A pixel drawn in the colour it already had can't be told from an untouched one and is
      // passed over.
      if (before == after) continue;
      const bool inside = x >= 14 && x <= 499 && y >= 28 && y <= 300;
      // One entry covers either failing: (10,50) turned to 7 is outside, (100,100) turned to 3 has
      // the wrong colour. The length is tested before adding, so the text stops growing once it
      // reaches 200 characters, though the last entry may run past that; a badly wrong picture
      // then doesn't flood the log.
      if ((!inside || after != 7) && faults.size() < 200) {
        faults += "(" + std::to_string(x) + "," + std::to_string(y) + ") " + std::to_string(after) + "\n";
      }
    }
  }
  EXPECT_EQ(faults, "");
}

// Range leaves out its end, so this runs pictures 1 to 15.
INSTANTIATE_TEST_SUITE_P(Set3, Set3PictureTest, ::testing::Range(1, 16),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Without this the suffix would be the index from 0, and picture 1
                           // would be reported as 0. Names must be unique and made of letters and
                           // digits, which "Picture1" to "Picture15" are.
                           return "Picture" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace chromalo
