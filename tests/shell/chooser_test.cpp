// What the cells of a chooser page open, for pages of the kinds the table can hold,
// whatever the table holds now.
#include <gtest/gtest.h>

#include <optional>

#include "backends/headless/headless_platform.h"
#include "program/program.h"
#include "shell/chooser.h"

namespace chromalo {
namespace {

using What = CellOpens::What;

struct Case {
  ChooserPage page;
  int cell;
  std::optional<What> what;  // nothing: the cell opens nothing
  int number;
};

TEST(Chooser, CellsOpenThePagesPicturesTheArrowDrawEntryOrNothing) {
  constexpr ChooserPage kTwoPictures = PicturesPage("Page 9", "set2", 2);
  constexpr ChooserPage kWithArrowDraw = PicturesPage("Page 1", "set1", 14, kArrowDrawAfter);
  constexpr ChooserPage kFull = PicturesPage("Page 2", "set2", 15);
  const Case cases[] = {
      {kTwoPictures, 1, What::kPicture, 1},
      {kTwoPictures, 2, What::kPicture, 2},
      {kTwoPictures, 3, std::nullopt, 0},  // a page of fewer pictures leaves the rest empty
      {kTwoPictures, 15, std::nullopt, 0},
      {kWithArrowDraw, 14, What::kPicture, 14},
      {kWithArrowDraw, 15, What::kArrowDraw, 0},
      {kFull, 15, What::kPicture, 15},
      {kFull, 0, std::nullopt, 0},
  };
  HeadlessPlatform platform;
  Program program(platform);
  for (const Case& c : cases) {
    const std::optional<CellOpens> opens = WhatCellOpens(program, c.page, c.cell);
    ASSERT_EQ(opens.has_value(), c.what.has_value()) << c.page.label << " cell " << c.cell;
    if (!opens) continue;
    EXPECT_EQ(opens->what, *c.what) << c.page.label << " cell " << c.cell;
    EXPECT_EQ(opens->number, c.number) << c.page.label << " cell " << c.cell;
  }
  EXPECT_EQ(OpenableCells(program, kTwoPictures), 2);
  EXPECT_EQ(OpenableCells(program, kWithArrowDraw), 15);
}

TEST(Chooser, APageOfDrawingsWithNoneKeptOpensNothing) {
  HeadlessPlatform platform;  // no store: nothing is kept
  Program program(platform);
  constexpr ChooserPage kDrawings = KeptDrawingsPage("Page 3");
  EXPECT_EQ(OpenableCells(program, kDrawings), 0);
  EXPECT_FALSE(WhatCellOpens(program, kDrawings, 1).has_value());
}

}  // namespace
}  // namespace chromalo
