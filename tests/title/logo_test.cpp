// The logo figure's steps against the pen positions they are written for, its
// bounds and monogram, and the emblem block's bounds and colours.
#include "title/logo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace chromalo {
namespace {

TEST(LogoFigure, StepsLeaveThePenWhereTheFigureExpectsIt) {
  const std::map<std::string_view, Pen> expected = {
      {"L1", {300, 200}}, {"L2", {210, 195}},  {"L4", {219, 200}},  {"L6", {0, 0}},
      {"L7", {225, 206}}, {"L9", {213, 205}},  {"L11", {270, 198}}, {"L13", {293, 197}},
      {"L15", {275, 194}}, {"L17", {280, 194}}, {"L18", {248, 194}}, {"L20", {224, 183}},
      {"L21", {185, 192}},
  };
  DrawSurface s;
  int checked = 0;
  for (const LogoStep& step : LogoFigureSteps()) {
    // Steps without an expected entry still run, since the pen and pixels they leave on the shared
    // surface carry over to the next step.
    RunLogoStep(s, step);
    if (const auto it = expected.find(step.label); it != expected.end()) {
      EXPECT_EQ(s.pen, it->second) << step.label << " pen " << s.pen.x << "," << s.pen.y;
      ++checked;
    }
  }
  // An expected label that no step carries would otherwise be passed over in silence; all 13
  // entries must be met.
  EXPECT_EQ(checked, static_cast<int>(expected.size()));
}

TEST(LogoFigure, LiesInsideTheLogoBlockWithTheMonogramInItsCells) {
  DrawSurface s;
  DrawLogoFigure(s);
  int lit = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (s.GetPixel(x, y) == 0) continue;
      ++lit;
      EXPECT_TRUE(x >= kLogoLeft && x <= kLogoRight && y >= kLogoTop && y <= kLogoBottom)
          << x << "," << y;
    }
  }
  // The bounds check holds for a blank screen too, so a minimum of lit pixels proves that
  // something was drawn.
  EXPECT_GT(lit, 2000);

  // White strokes around the monogram fill exactly Q's and V's 5 x 7 cells.
  std::set<int> columns;
  // Both start values lie outside the rows searched, so finding no white pixel fails the checks
  // below.
  int top = 999, bottom = -1;
  // The window reaches 3 pixels past the cells on each side, which lets a stray white stroke show
  // up. Column 190 is the gap between the cells 185..189 and 191..195.
  for (int y = 183; y <= 195; ++y) {
    for (int x = 182; x <= 198; ++x) {
      if (s.GetPixel(x, y) != 15) continue;
      columns.insert(x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(columns, (std::set<int>{185, 186, 187, 188, 189, 191, 192, 193, 194, 195}));
  EXPECT_EQ(top, 186);
  EXPECT_EQ(bottom, 192);
}

TEST(EmblemBlock, LettersAndLineWorkStayInTheirAreas) {
  DrawSurface s;
  DrawEmblemBlock(s);
  std::set<int> letter_colours;
  int line_pixels = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int c = s.GetPixel(x, y);
      if (c == 0) continue;
      const bool in_letters = x >= 56 && x <= 183 && y >= 288 && y <= 327;  // rows 37..41, cols 8..23
      const bool in_lines = x <= 176 && y >= 290 && y <= 323;
      if (in_letters) letter_colours.insert(c);
      // The two areas overlap at x 56..176, where grey counts as a letter colour. Only line pixels
      // left of x 56 are counted here.
      if (!in_letters && in_lines && c == 7) ++line_pixels;
      EXPECT_TRUE(in_letters || (in_lines && c == 7)) << x << "," << y << " colour " << c;
    }
  }
  EXPECT_EQ(letter_colours, (std::set<int>{7, 14, 15}));
  EXPECT_GT(line_pixels, 100);
}

}  // namespace
}  // namespace chromalo
