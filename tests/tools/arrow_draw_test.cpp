// Arrow Draw: the start click, one-pixel strokes, the colour switch, the limits, and
// colouring the drawing afterwards.
#include <gtest/gtest.h>

#include "backends/key_buffer.h"
#include "program/layout.h"
#include "tests/support/session.h"

namespace chromalo {
namespace {

using testing::Session;
using testing::ShowsText;

const std::string kUp = ExtendedKey(72), kDown = ExtendedKey(80), kLeft = ExtendedKey(75),
                  kRight = ExtendedKey(77), kPgDn = ExtendedKey(81);

// Opens Arrow Draw from page 1's cell 15.
Session& OpenArrowDraw(Session& session) { return session.PassTitle().Click(430, 240).Wait(0.3); }

Session& Keys(Session& session, const std::string& key, int times) {
  for (int i = 0; i < times; ++i) session.Key(key).Wait(0.01);
  return session;
}

TEST(ArrowDraw, PromptThenStrokesInTwoGreysUntilQ) {
  Session session;
  OpenArrowDraw(session).Snap("prompt").Click(100, 100).Wait(0.2);
  Keys(session, kRight, 10);
  session.Key(" ").Wait(0.01);
  Keys(session, kDown, 5);
  session.Key("q").Wait(0.05);  // lower case does not end the drawing
  Keys(session, kPgDn, 2);
  session.Snap("drawing").Key("Q").Wait(0.3).Snap("done");
  EXPECT_FALSE(session.Run());
  const DrawSurface& prompt = session.snap("prompt");
  EXPECT_TRUE(ShowsText(prompt, 2, 6, "       Select Starting Position      ", 15));
  EXPECT_TRUE(ShowsText(prompt, 2, 43, "     Arrow Draw  ", 14));
  EXPECT_TRUE(ShowsText(prompt, 4, 2, "\xDA", 7));  // single-lined canvas frame
  EXPECT_EQ(prompt.GetPixel(10, 10), 1);           // the saver box is hidden
  EXPECT_EQ(prompt.GetPixel(2, 2), 1);

  const DrawSurface& d = session.snap("drawing");
  for (int x = 100; x <= 109; ++x) EXPECT_EQ(d.GetPixel(x, 100), 7) << x;
  // Each stroke covers both its end pixels: the first dark one starts on the corner.
  for (int y = 100; y <= 105; ++y) EXPECT_EQ(d.GetPixel(110, y), 8) << y;
  EXPECT_EQ(d.GetPixel(111, 106), 8);
  EXPECT_EQ(d.GetPixel(112, 107), 8);
  EXPECT_TRUE(ShowsText(d, 2, 6, " Quorvane              ", 13));

  const DrawSurface& done = session.snap("done");
  EXPECT_EQ(done.GetPixel(2, 2), 7);  // the saver box is back
  EXPECT_TRUE(ShowsText(done, 2, 2, "S", 3));
  EXPECT_TRUE(ShowsText(done, 2, 43, " CHROMALO        ", 14));
  EXPECT_TRUE(session.program().in_arrow_draw);
}

TEST(ArrowDraw, LimitsKeepThePenInsideTheCanvas) {
  Session session;
  // A start click on the swatch panel: the first pass moves the pen to x 498.
  OpenArrowDraw(session).Click(560, 100).Wait(0.2).Snap("start");
  session.Key(kRight).Wait(0.05).Snap("right").Key("Q").Wait(0.3);
  session.Run();
  EXPECT_EQ(session.snap("start").GetPixel(498, 100), 6);
  EXPECT_EQ(session.snap("right").GetPixel(499, 100), 7);
  EXPECT_EQ(session.snap("right").GetPixel(498, 100), 6);

  Session left;
  OpenArrowDraw(left).Click(14, 200).Wait(0.2).Key(kLeft).Wait(0.05).Snap("left").Key("Q").Wait(0.3);
  left.Run();
  EXPECT_EQ(left.snap("left").GetPixel(13, 200), 7);
  EXPECT_EQ(left.snap("left").GetPixel(14, 200), 6);
}

// Held keys arrive as bursts of repeats, faster than the passes take them.
Session& Hold(Session& session, const std::string& key, int repeats) {
  for (int i = 0; i < repeats; i += 12) {
    for (int k = i; k < repeats && k < i + 12; ++k) session.Key(key);
    session.Wait(0.05);
  }
  return session;
}

TEST(ArrowDraw, StrokesAlongEveryEdgeNeverPaintTheFrame) {
  const std::string kHome = ExtendedKey(71), kPgUp = ExtendedKey(73), kEnd = ExtendedKey(79);
  for (const bool dark : {false, true}) {
    Session session;
    OpenArrowDraw(session).Snap("frame").Click(250, 150).Wait(0.2);
    if (dark) session.Key(" ").Wait(0.02);
    // Past each edge in turn, with a diagonal pushed into every corner.
    Hold(session, kRight, 270).Wait(0.05);
    Hold(session, kPgUp, 20);
    Hold(session, kDown, 170);
    Hold(session, kPgDn, 20);
    Hold(session, kLeft, 500);
    Hold(session, kEnd, 20);
    Hold(session, kUp, 290);
    Hold(session, kHome, 20);
    Hold(session, kRight, 30);
    session.Key("Q").Wait(0.3).Snap("drawn");
    session.Run();
    const DrawSurface& frame = session.snap("frame");
    const DrawSurface& drawn = session.snap("drawn");
    const HitRegion& inside = layout::kArrowDrawPenLimits;
    int frame_pixels = 0;
    for (int y = layout::kCanvasPixels.y1; y <= layout::kCanvasPixels.y2; ++y) {
      for (int x = layout::kCanvasPixels.x1; x <= layout::kCanvasPixels.x2; ++x) {
        if (inside.Contains(x, y) || frame.GetPixel(x, y) != 7) continue;
        ++frame_pixels;
        ASSERT_EQ(drawn.GetPixel(x, y), 7) << (dark ? "dark" : "light") << " stroke at " << x << "," << y;
      }
    }
    EXPECT_GT(frame_pixels, 2000);
    // The strokes did reach every edge.
    const int stroke = dark ? 8 : 7;
    EXPECT_EQ(drawn.GetPixel(498, 200), stroke);
    EXPECT_EQ(drawn.GetPixel(100, 298), stroke);
    EXPECT_EQ(drawn.GetPixel(14, 100), stroke);
    EXPECT_EQ(drawn.GetPixel(30, 29), stroke);
  }
}

TEST(ArrowDraw, KeysTypedBeforeTheStartClickAreDrawnAfterIt) {
  Session session;
  OpenArrowDraw(session).Key(kUp).Key(kUp).Key(kUp).Wait(0.3).Click(200, 200).Wait(0.3).Snap("after").Key("Q").Wait(0.3);
  session.Run();
  for (int y = 197; y <= 200; ++y) EXPECT_EQ(session.snap("after").GetPixel(200, y), 7) << y;
}

TEST(ArrowDraw, TheDrawingIsColouredAfterwardsAndClearDoesNothing) {
  Session session;
  OpenArrowDraw(session).Click(100, 100).Wait(0.2);
  // A closed 20 x 20 square in light grey.
  Keys(session, kRight, 20);
  Keys(session, kDown, 20);
  Keys(session, kLeft, 20);
  Keys(session, kUp, 20);
  session.Key("Q").Wait(0.3).Click(110, 110).Wait(0.2).Snap("filled");
  session.Click(170, 319).Wait(1).Snap("clear");
  session.Click(280, 319).Wait(0.5).Click(290, 200).Wait(0.5).Snap("no");
  EXPECT_FALSE(session.Run());
  const DrawSurface& filled = session.snap("filled");
  EXPECT_EQ(filled.GetPixel(110, 110), 1);
  EXPECT_EQ(filled.GetPixel(130, 130), 0);
  EXPECT_EQ(session.snap("clear").page(0), filled.page(0));
  EXPECT_EQ(session.snap("no").page(0), filled.page(0));
  EXPECT_TRUE(session.program().in_arrow_draw);
}

TEST(ArrowDraw, NewPictureGoesBackToTheChooser) {
  Session session;
  OpenArrowDraw(session).Click(100, 100).Wait(0.2).Key("Q").Wait(0.3);
  session.Click(280, 319).Wait(0.5).Click(200, 200).Wait(1).Snap("chooser");
  session.Run();
  EXPECT_FALSE(session.program().in_arrow_draw);
  EXPECT_TRUE(ShowsText(session.snap("chooser"), 4, 2, "\xC9", 7));
  EXPECT_TRUE(ShowsText(session.snap("chooser"), 41, 57, "Page 1", 11));
}

}  // namespace
}  // namespace chromalo

namespace chromalo {
namespace {

TEST(ArrowDraw, StrokesAtTheTopLimitNeverOpenTheFrame) {
  testing::Session session;
  // A start click above the canvas at y 28's row, then a dark Up stroke at the top limit.
  session.PassTitle().Click(430, 240).Wait(0.3).Click(5, 28).Wait(0.2);
  session.Key(" ").Key(ExtendedKey(72)).Key(ExtendedKey(77)).Key(ExtendedKey(72)).Wait(0.1);
  session.Key("Q").Wait(0.3).Snap("drawn").Click(200, 200).Wait(0.3).Snap("filled");
  session.Run();
  const DrawSurface& drawn = session.snap("drawn");
  for (int x = 11; x <= 500; ++x) EXPECT_EQ(drawn.GetPixel(x, 28), 7) << x;
  // The fill stays inside the single-lined frame (x 13..498, y 29..299).
  const DrawSurface& filled = session.snap("filled");
  EXPECT_EQ(filled.GetPixel(200, 200), 1);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (x >= 13 && x <= 498 && y >= 29 && y <= 299) continue;
      ASSERT_EQ(filled.GetPixel(x, y), drawn.GetPixel(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace chromalo
