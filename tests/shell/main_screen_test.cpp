// The whole program on the headless backend: start-up's screen, page turning, the
// buttons, the dialogs, colouring and quitting.
#include <gtest/gtest.h>

#include "pictures/chooser_pages.h"
#include "program/text_grid.h"
#include "shell/chooser.h"
#include "tests/support/session.h"
#include "tools/swatches.h"

namespace chromalo {
namespace {

using layout::CrayonX;
using layout::CrayonY;

using testing::Session;
using testing::ShowsText;

// Pointer positions of the bottom bar, the canvas and the dialog.
constexpr int Middle(int low, int high) { return (low + high) / 2; }
constexpr int kBarChooserY = layout::kQuitPlace.chooser_hit.y1 + 3;  // reachable only in the chooser's band
constexpr int kBarY = layout::kQuitPlace.hit.y1 + 2;                 // in both bands
// Both rows are worked out from Quit's two bands, and this stops the build if a layout change
// breaks that. kBarY has to lie in both bands, and kBarChooserY above the colouring one, or
// QuitBandIsLowerWhileColouring would pass or fail for the wrong reason. Quit's bands alone are
// checked, though the tests use the same rows for Page, Clear and New Picture.
static_assert(kBarY <= layout::kQuitPlace.chooser_hit.y2 && kBarChooserY < layout::kQuitPlace.hit.y1);
constexpr int kQuitX = Middle(layout::kQuitPlace.hit.x1, layout::kQuitPlace.hit.x2);
constexpr int kClearX = Middle(layout::kClearPlace.hit.x1, layout::kClearPlace.hit.x2);
constexpr int kNewX = Middle(layout::kNewPicturePlace.hit.x1, layout::kNewPicturePlace.hit.x2);
constexpr int kPageX = Middle(layout::kPagePlace.hit.x1, layout::kPagePlace.hit.x2);
constexpr int kYesX = Middle(layout::kYes.x1, layout::kYes.x2), kNoX = Middle(layout::kNo.x1, layout::kNo.x2);
constexpr int kAnswerY = Middle(layout::kYes.y1, layout::kYes.y2);

// A canvas point of set 1 picture 4 in the big region above the road, and one in the sky.
constexpr int kFillX = 450, kFillY = 280;

TEST(MainScreen, StartUpScreen) {
  Session session;
  session.PassTitle().Snap("start");
  // Run gives true when the program has quit, as the quitting tests expect, so false here means it
  // was still going when the steps ran out. Snapshots are looked at after Run.
  EXPECT_FALSE(session.Run());
  const DrawSurface& s = session.snap("start");
  // Blue background around everything, black insides.
  for (auto [x, y] : {std::pair{1, 1}, {639, 349}, {3, 340}, {510, 30}, {630, 150}}) {
    EXPECT_EQ(s.GetPixel(x, y), 1) << x << "," << y;
  }
  EXPECT_EQ(s.GetPixel(20, 290), 0);   // canvas
  EXPECT_EQ(s.GetPixel(40, 325), 0);   // quit button face
  EXPECT_EQ(s.GetPixel(600, 316), 0);  // timer box
  EXPECT_EQ(s.GetPixel(5, 17), 0);     // saver box
  // The crayons: filled bodies, black foot bands, the first marked in white.
  const SwatchTable swatches = BuildSwatchTiles();
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 7; ++column) {
      const int x = CrayonX(column), y = CrayonY(row);
      // The fill is lined up with the screen and not with the crayon, so the pattern row comes
      // from the screen row: a pattern of 8 rows would show its row 2 at screen row 50 (50 % 8).
      // The column is handed over whole.
      EXPECT_EQ(s.GetPixel(x + 6, y + 10), Swatch(swatches, row, column).ColourAt((y + 10) % Swatch(swatches, row, column).rows(), x + 6))
          << row << "," << column;
      for (int fy = y + 25; fy <= y + 27; ++fy) EXPECT_EQ(s.GetPixel(x + 6, fy), 0);
      // The marker is the colour of the crayon's outline, read on its left edge beside the black
      // foot band: 15 on the chosen crayon, 7 on the others.
      EXPECT_EQ(s.GetPixel(x, y + 26), row == 1 && column == 1 ? 15 : 7);
    }
  }
  EXPECT_TRUE(ShowsText(s, 2, 43, " CHROMALO        ", 14));
  EXPECT_TRUE(ShowsText(s, 41, 57, "Page 1", 11));
  EXPECT_TRUE(ShowsText(s, 40, 70, " Timer ", 13));
  EXPECT_TRUE(ShowsText(s, 41, 4, "Quit", 12));
  // The white mark and the tile used for filling are separate state, so both have to start at
  // crayon (1,1).
  EXPECT_EQ(session.program().current_tile, Swatch(swatches, 1, 1));
}

TEST(MainScreen, PageButtonTurnsThePagesRoundAndHoldingTurnsOnePerPress) {
  Session session;
  session.PassTitle();
  // Round every page of the table and back to the first.
  const int pages = GivenPageCount();
  for (int turn = 1; turn <= pages; ++turn) {
    // Each snapshot is named after the page the turn leads to: with four pages, turns 1 to 4 give
    // page2, page3, page4 and page1. The wait of a second outlasts the button's press animation,
    // so one click is done with before the next begins.
    session.Click(kPageX, kBarChooserY).Wait(1).Snap("page" + std::to_string(turn % pages + 1));
  }
  EXPECT_FALSE(session.Run());
  EXPECT_TRUE(ShowsText(session.snap("page2"), 41, 57, "Page 2", 11));
  EXPECT_TRUE(ShowsText(session.snap("page3"), 41, 57, "Page 3", 11));
  EXPECT_TRUE(ShowsText(session.snap("page3"), 20, 18, "This screen will be for Arrow-Draw", 14));
  EXPECT_TRUE(ShowsText(session.snap("page3"), 22, 18, "   saved pictures - Coming Soon", 14));
  EXPECT_EQ(session.snap("page3").GetPixel(44, 52), 0);  // no grid on page 3
  EXPECT_TRUE(ShowsText(session.snap("page1"), 41, 57, "Page 1", 11));

  Session held;
  held.PassTitle().Mouse(kPageX, kBarChooserY, 1).Wait(1.3).Do([](Program& p, HeadlessPlatform&) {
    // Read while the button is still down: however many turns the hold has made, the index must
    // stay inside the page table.
    EXPECT_LT(p.shown_page, static_cast<int>(ChooserPages().size()));
  });
  held.Run();
  // Each press animation takes about half a second: 1.3 s of holding turns two or three pages.
  EXPECT_NE(held.program().shown_page, 0);
}

// The added fourth page shows its thumbnails and opens its pictures like the first
// two; with added pages off, the Page button goes from page 3 back to page 1.
TEST(MainScreen, TheAddedPageOpensItsPicturesAndCanBeLeftOut) {
  Session session;
  session.PassTitle();
  for (int turn = 1; turn <= 3; ++turn) session.Click(kPageX, kBarChooserY).Wait(1);
  session.Snap("page4").Click(80, 84).Wait(1).Snap("picture");
  EXPECT_FALSE(session.Run());
  const DrawSurface& page4 = session.snap("page4");
  EXPECT_TRUE(ShowsText(page4, 41, 57, "Page 4", 11));
  // The expected screens start as copies of the snapshot and have their canvas cleared and drawn
  // again by the same calls the program has for it. Page index 3 is page 4, since the table counts
  // from 0.
  DrawSurface thumbnails = page4;
  ClearCanvas(thumbnails);
  DrawChooserGrid(thumbnails);
  DrawThumbnails(thumbnails, ChooserPages()[3]);
  DrawSurface picture = page4;
  ClearCanvas(picture);
  DrawPicture(picture, "set3", 1);
  // Differences are counted and checked once at the end, because an expectation for each of the
  // 483 x 269 pixels could bury a failure in thousands of messages.
  int thumbnail_wrong = 0, picture_wrong = 0;
  for (int y = 29; y <= 297; ++y) {
    for (int x = 15; x <= 497; ++x) {
      thumbnail_wrong += page4.GetPixel(x, y) != thumbnails.GetPixel(x, y);
      picture_wrong += session.snap("picture").GetPixel(x, y) != picture.GetPixel(x, y);
    }
  }
  EXPECT_EQ(thumbnail_wrong, 0);
  EXPECT_EQ(picture_wrong, 0);

  Session classic;
  // The feature is switched off before the title is passed, so the chooser never runs with the
  // added page. Three turns then go 1, 2, 3 and back to 1.
  classic.Do([](Program& p, HeadlessPlatform&) { p.features.added_pages = false; }).PassTitle();
  for (int turn = 1; turn <= 3; ++turn) classic.Click(kPageX, kBarChooserY).Wait(1);
  classic.Snap("after page 3");
  EXPECT_FALSE(classic.Run());
  EXPECT_TRUE(ShowsText(classic.snap("after page 3"), 41, 57, "Page 1", 11));
}

TEST(MainScreen, QuitFromTheChooserAtOnce) {
  Session session;
  session.PassTitle().Click(kQuitX, kBarChooserY).Wait(1).Snap("closing");
  EXPECT_TRUE(session.Run());
  const DrawSurface& s = session.snap("closing");
  // An assertion that ends the test, because everything below indexes the cells of the text
  // screen.
  ASSERT_TRUE(s.text_mode());
  // Rows and columns count from 1 on a screen 80 cells wide, so row 4, column 31 is cell 3 * 80 +
  // 30 = 270.
  auto row_text = [&](int row, int column, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c) text += static_cast<char>(s.text_screen()[(row - 1) * 80 + c - 1].ch);
    return text;
  };
  EXPECT_EQ(row_text(4, 31, 19), "  CHROMALO         ");
  EXPECT_EQ(row_text(20, 28, 23), "  QUORVANE             ");
  EXPECT_EQ(row_text(23, 28, 21), "    (Chromalo)       ");
  for (int c = 31; c < 50; ++c) EXPECT_EQ(s.text_screen()[3 * 80 + c - 1].bg, 7);
  // Column 33, the C of CHROMALO: the text starts at column 31 with two blanks. In the same way
  // the next line reads the Q at column 30 of row 20.
  EXPECT_EQ(s.text_screen()[3 * 80 + 32].fg, 1);
  EXPECT_EQ(s.text_screen()[19 * 80 + 29].fg, 12);
  // Cells never written hold 0, while the blanks inside the three texts are written characters and
  // count. The sum of 63 therefore shows that nothing else stands on the closing screen.
  int written = 0;
  for (const TextCell& cell : s.text_screen()) written += cell.ch != 0;
  EXPECT_EQ(written, 19 + 23 + 21);
}

// Opens set 1 picture 4 by clicking its thumbnail.
Session& OpenPicture4(Session& session) { return session.PassTitle().Click(344, 85).Wait(0.5); }

// Builds on a copy of the given screen, so whole pages can be compared although only the canvas is
// drawn afresh. A difference in the crayons or the bottom bar can't show up this way, as both
// sides share them.
DrawSurface FreshPicture4(const DrawSurface& screen) {
  DrawSurface expected = screen;
  ClearCanvas(expected);
  DrawPicture(expected, "set1", 4);
  return expected;
}

TEST(MainScreen, ThePickClickDoesNotFillButALaterClickDoes) {
  Session session;
  // The press that picks the thumbnail is held on over the canvas.
  session.PassTitle().Mouse(344, 85, 1).Wait(0.5).Snap("held").Mouse(344, 85, 0).Wait(0.2).Snap("released");
  session.Click(kFillX, kFillY).Wait(0.2).Snap("filled");
  session.Run();
  EXPECT_EQ(session.snap("held").page(0), FreshPicture4(session.snap("held")).page(0));
  EXPECT_EQ(session.snap("released").page(0), session.snap("held").page(0));
  // No crayon was picked, so the fill is that of the start-up crayon (1,1), which gives colour 1
  // at this point.
  EXPECT_EQ(session.snap("filled").GetPixel(kFillX, kFillY), 1);
}

TEST(MainScreen, SwatchClickChoosesTheFillAndMovesTheMarker) {
  Session session;
  OpenPicture4(session).Click(CrayonX(3) + 6, CrayonY(2) + 10).Wait(0.2).Click(kFillX, kFillY).Wait(0.2).Snap("after");
  session.Run();
  const DrawSurface& s = session.snap("after");
  EXPECT_EQ(s.GetPixel(kFillX, kFillY), 5);  // swatch (2,3) is solid magenta
  EXPECT_EQ(s.GetPixel(CrayonX(1), CrayonY(1) + 26), 7);
  EXPECT_EQ(s.GetPixel(CrayonX(3), CrayonY(2) + 26), 15);
  // Between the click bands nothing is chosen.
  Session between;
  // The first click misses sideways, at the height of row 1, and the second misses up and down, in
  // the first column. The marker and the current tile must both stay at crayon (1,1).
  OpenPicture4(between).Click(529, CrayonY(1) + 10).Click(CrayonX(1) + 6, 92).Wait(0.2).Snap("after");
  between.Run();
  EXPECT_EQ(between.snap("after").GetPixel(CrayonX(1), CrayonY(1) + 26), 15);
  EXPECT_EQ(between.program().current_tile, Swatch(BuildSwatchTiles(), 1, 1));
}

// A press held on a crayon draws the panel once; what draws over the crayons while
// it is held is drawn over again, and the screen ends as one click leaves it.
TEST(MainScreen, AHeldCrayonPressDrawsThePanelOnceUnlessDrawnOver) {
  // The watched tile belongs to crayon (1,1) while the press is on crayon (2,3). It changes
  // because the panel is drawn as a whole, and its generation number tells whether it was drawn on
  // again.
  const int tile = DrawSurface::TileOf(CrayonX(1), CrayonY(1));
  std::uint64_t drawn = 0;
  Session held;
  OpenPicture4(held).Mouse(CrayonX(3) + 6, CrayonY(2) + 10, 1).Wait(0.3).Do([&](Program& p, HeadlessPlatform&) {
    drawn = p.surface.tile_generation(tile);
  });
  held.Wait(0.3).Do([&](Program& p, HeadlessPlatform&) {
    // Compare first, then draw: the pixel put on the next line is what should make the panel be
    // drawn again.
    EXPECT_EQ(p.surface.tile_generation(tile), drawn);
    p.surface.PutPixel(CrayonX(1), CrayonY(1), 0);  // a pixel of crayon (1,1)'s outline
  });
  held.Wait(0.3).Snap("redrawn").Release().Wait(0.2).Snap("after");
  held.Run();
  EXPECT_GT(held.snap("redrawn").tile_generation(tile), drawn);
  // The pixel set to 0 is back to the outline's 7, which shows that the crayon itself was
  // repainted and not merely drawn on.
  EXPECT_EQ(held.snap("redrawn").GetPixel(CrayonX(1), CrayonY(1)), 7);
  Session clicked;
  OpenPicture4(clicked).Click(CrayonX(3) + 6, CrayonY(2) + 10).Wait(0.4).Snap("after");
  clicked.Run();
  EXPECT_EQ(held.snap("after").page(0), clicked.snap("after").page(0));
  // The pen and the drawing colour don't show in the pixels, but later drawing may depend on them,
  // so the held press must leave them as a click does.
  EXPECT_EQ(held.snap("after").pen, clicked.snap("after").pen);
  EXPECT_EQ(held.snap("after").drawing_colour, clicked.snap("after").drawing_colour);
}

TEST(MainScreen, RightAndBothButtonsNeverAct) {
  Session session;
  OpenPicture4(session).Snap("before");
  // The values are button masks with the left button as 1, so 3 is left and right together: a
  // press that includes the left button must still do nothing. Canvas, New Picture and crayon are
  // each tried, and any of them acting would change the page.
  for (int buttons : {2, 3, 4}) {
    session.Click(kFillX, kFillY, buttons).Click(kNewX, kBarY, buttons).Click(CrayonX(2) + 6, CrayonY(1) + 10, buttons);
  }
  session.Wait(0.5).Snap("after");
  session.Run();
  EXPECT_EQ(session.snap("after").page(0), session.snap("before").page(0));
}

TEST(MainScreen, QuitBandIsLowerWhileColouring) {
  Session session;
  // The click is on the row that quits at once from the chooser. Here it must not even open the
  // dialog, hence the comparison of the whole page.
  OpenPicture4(session).Snap("before").Click(kQuitX, kBarChooserY).Wait(1).Snap("after");
  EXPECT_FALSE(session.Run());
  EXPECT_EQ(session.snap("after").page(0), session.snap("before").page(0));
}

// One button of the bottom bar with the dialog it opens. The titles are padded to 14 characters
// each, so one row and column serves to check all three.
struct DialogCase {
  const char* name;
  int button_x;
  const char* title;
  int colour;
};

class Dialogs : public ::testing::TestWithParam<DialogCase> {};

TEST_P(Dialogs, NoRestoresTheScreenExactlyAndParksThePointer) {
  const DialogCase& c = GetParam();
  Session session;
  // A region is filled first, so that No has to bring back the coloured picture; a dialog that
  // simply redrew the outline would fail.
  OpenPicture4(session).Click(kFillX, kFillY).Wait(0.2).Snap("before");
  session.Click(c.button_x, kBarY).Wait(0.5).Snap("dialog");
  session.Click(kNoX, kAnswerY).Wait(0.5).Snap("after");
  EXPECT_FALSE(session.Run());
  const DrawSurface& dialog = session.snap("dialog");
  EXPECT_TRUE(ShowsText(dialog, 22, 25, c.title, c.colour));
  EXPECT_TRUE(ShowsText(dialog, 25, 25, "YES", 10));
  EXPECT_TRUE(ShowsText(dialog, 25, 36, "NO", 12));
  EXPECT_EQ(dialog.GetPixel(160, 160), 7);
  EXPECT_EQ(dialog.GetPixel(182, 210), 10);
  EXPECT_EQ(dialog.GetPixel(268, 209), 12);
  EXPECT_EQ(session.snap("after").page(0), session.snap("before").page(0));
  // The pointer was last put on NO, so this position can only come from the program moving it when
  // the dialog closed.
  EXPECT_EQ(session.pointer("after").x, 380);
  EXPECT_EQ(session.pointer("after").y, 308);
}

// The last argument names each test after its case. GoogleTest allows no blanks in such names,
// which is why NewPicture is one word here.
INSTANTIATE_TEST_SUITE_P(Buttons, Dialogs,
                         ::testing::Values(DialogCase{"Clear", kClearX, "Clear  Picture", 11},
                                           DialogCase{"NewPicture", kNewX, " New  Picture ", 10},
                                           DialogCase{"Quit", kQuitX, " EXIT PROGRAM ", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainScreen, YesDoesTheAction) {
  Session clear;
  OpenPicture4(clear).Click(kFillX, kFillY).Wait(0.2).Click(kClearX, kBarY).Wait(0.5).Click(kYesX, kAnswerY).Wait(1).Snap("after");
  clear.Run();
  EXPECT_EQ(clear.snap("after").page(0), FreshPicture4(clear.snap("after")).page(0));

  Session chooser;
  OpenPicture4(chooser).Click(kNewX, kBarY).Wait(0.5).Click(kYesX, kAnswerY).Wait(1).Snap("after");
  chooser.Run();
  EXPECT_TRUE(ShowsText(chooser.snap("after"), 41, 57, "Page 1", 11));
  // The same pixel is 0 on page 3, which has no grid, so 4 tells the chooser's grid from an empty
  // canvas.
  EXPECT_EQ(chooser.snap("after").GetPixel(44, 52), 4);  // the grid is back

  Session quit;
  OpenPicture4(quit).Click(kQuitX, kBarY).Wait(0.5).Click(kYesX, kAnswerY).Wait(1);
  EXPECT_TRUE(quit.Run());
  EXPECT_TRUE(quit.program().surface.text_mode());
}

TEST(MainScreen, DialogIgnoresClicksOutsideItsAnswers) {
  Session session;
  OpenPicture4(session).Click(kNewX, kBarY).Wait(0.5).Snap("dialog");
  // A left click off both answers, a right click on YES and both buttons on NO. The unchanged page
  // shows that the dialog is still open after all three.
  session.Click(250, 200).Click(kYesX, kAnswerY, 2).Click(kNoX, kAnswerY, 3).Wait(0.5).Snap("after");
  session.Run();
  EXPECT_EQ(session.snap("after").page(0), session.snap("dialog").page(0));
}

}  // namespace
}  // namespace chromalo
