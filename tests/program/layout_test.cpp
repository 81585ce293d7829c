// The layout table against the numbers of the screen as they are given, written out
// here a second time on purpose: a wrong value in the table fails here, even though
// the drawing code and the hit tests read the same table.
#include "program/layout.h"

#include <gtest/gtest.h>

#include <tuple>

namespace chromalo {
namespace {

using Box = std::tuple<int, int, int, int>;  // x1, x2, y1, y2

// Both x bounds come before both y bounds, so {4, 20, 3, 20} reads as x 4 to 20 and y 3 to 20. The
// tuple lets one expectation compare all four numbers.
Box AsBox(const HitRegion& r) { return {r.x1, r.x2, r.y1, r.y2}; }

TEST(Layout, HitRegionsAreTheGivenBounds) {
  struct Case {
    const char* name;
    HitRegion region;
    Box want;
  };
  // Quit has a row for each of its two bands: y 309 to 320 on the chooser and 317 to 332
  // elsewhere.
  const Case cases[] = {
      {"saver box", layout::kSaverBox, {4, 20, 3, 20}},
      {"canvas", layout::kCanvas, {16, 499, 29, 300}},
      {"swatch panel", layout::kSwatchPanel, {509, 628, 29, 300}},
      {"quit on the chooser", layout::kQuitPlace.chooser_hit, {18, 62, 309, 320}},
      {"quit elsewhere", layout::kQuitPlace.hit, {18, 62, 317, 332}},
      {"clear", layout::kClearPlace.hit, {149, 194, 317, 332}},
      {"new picture", layout::kNewPicturePlace.hit, {228, 343, 317, 332}},
      {"page", layout::kPagePlace.chooser_hit, {437, 503, 309, 320}},
      {"timer box", layout::kTimerBox, {540, 620, 309, 320}},
      {"yes", layout::kYes, {172, 239, 188, 215}},
      {"no", layout::kNo, {260, 326, 188, 215}},
  };
  for (const Case& c : cases) EXPECT_EQ(AsBox(c.region), c.want) << c.name;
}

TEST(Layout, ThumbnailCellsAreTheGivenBands) {
  struct Case {
    int x, y, cell;
  };
  // Cells count from 1, left to right and then down: (469, 197) is column 5 of the second row,
  // hence 5 + 5 = 10. Both ends of a band belong to it, so x 116 is still cell 1, while 117 gives
  // 0, the answer for a gap or a point outside the grid.
  const Case cases[] = {
      {43, 53, 1},    {116, 117, 1},  {132, 53, 2},   {205, 53, 2},  {220, 53, 3},   {293, 53, 3},
      {308, 53, 4},   {381, 53, 4},   {396, 53, 5},   {469, 117, 5}, {43, 132, 6},   {469, 197, 10},
      {43, 212, 11},  {469, 276, 15}, {42, 53, 0},    {117, 53, 0},  {131, 60, 0},   {470, 60, 0},
      {60, 52, 0},    {60, 118, 0},   {60, 131, 0},   {60, 198, 0},  {60, 211, 0},   {60, 277, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(layout::CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(Layout, CrayonsAreTheGivenBands) {
  // The bands differ in width, 517 to 528 being 12 pixels and 531 to 543 being 13, so each is
  // written out. The loops run to kSwatchColumns and kSwatchRows, which must not exceed these
  // seven columns and six rows.
  const int columns[][2] = {{517, 528}, {531, 543}, {545, 558}, {561, 573}, {576, 588}, {591, 603}, {606, 618}};
  const int rows[][2] = {{55, 90}, {95, 131}, {135, 170}, {175, 211}, {215, 251}, {255, 290}};
  for (int i = 0; i < layout::kSwatchColumns; ++i) {
    EXPECT_EQ(layout::kCrayonColumns[i].low, columns[i][0]);
    EXPECT_EQ(layout::kCrayonColumns[i].high, columns[i][1]);
    // CrayonX counts from 1 but the band array from 0, so i = 2 checks CrayonX(3) = 516 + 30 =
    // 546.
    EXPECT_EQ(layout::CrayonX(i + 1), 516 + 15 * i);
  }
  for (int i = 0; i < layout::kSwatchRows; ++i) {
    EXPECT_EQ(layout::kCrayonRows[i].low, rows[i][0]);
    EXPECT_EQ(layout::kCrayonRows[i].high, rows[i][1]);
    EXPECT_EQ(layout::CrayonY(i + 1), 62 + 40 * i);
  }
}

TEST(Layout, PlacesOfTheMainScreen) {
  EXPECT_EQ(std::make_tuple(layout::kParkingPoint.x, layout::kParkingPoint.y), std::make_tuple(380, 308));
  EXPECT_EQ(std::make_tuple(layout::kTimerMinutes.row, layout::kTimerMinutes.column), std::make_tuple(40, 71));
  EXPECT_EQ(std::make_tuple(layout::kTimerLabel.row, layout::kTimerLabel.column), std::make_tuple(40, 70));
  EXPECT_EQ(std::make_tuple(layout::kCanvasFrame.top, layout::kCanvasFrame.bottom, layout::kCanvasFrame.left,
                            layout::kCanvasFrame.width),
            std::make_tuple(4, 38, 2, 60));
  // These limits differ from the canvas bounds: x starts 2 pixels left of 16 and ends 1 short of
  // 499, and y ends 2 short of 300.
  EXPECT_EQ(AsBox(layout::kArrowDrawPenLimits), Box(14, 498, 29, 298));
  const int anchors[][2] = {{16, 333}, {147, 333}, {236, 333}, {441, 333}};
  // Keep the order of anchors, since the loop pairs the two arrays by index.
  const layout::ButtonPlace* places[] = {&layout::kQuitPlace, &layout::kClearPlace, &layout::kNewPicturePlace,
                                         &layout::kPagePlace};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(places[i]->anchor.x, anchors[i][0]);
    EXPECT_EQ(places[i]->anchor.y, anchors[i][1]);
  }
}

}  // namespace
}  // namespace chromalo
