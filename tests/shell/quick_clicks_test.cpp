// Quick clicks and taps, as touchpads and touch screens send them (press and release
// between two reads of the mouse): the pointer record that every backend samples, and
// the whole program driven by taps on the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "program/layout.h"
#include "backends/pointer_record.h"
#include "tests/support/session.h"
#include "tools/swatches.h"

namespace chromalo {
namespace {

using layout::CrayonX;
using layout::CrayonY;
using testing::Session;
using testing::ShowsText;

constexpr std::int64_t kSpan = kMinimumPressMicros;

TEST(PointerRecord, PressesAreSeenOnceHeldForTheMinimumSpanAndLatchedOnlyBriefly) {
  KeyBuffer keys;
  constexpr std::int64_t kLatch = kLatchedPressMicros;
  struct Case {
    const char* what;
    std::int64_t release_at;  // after the press; -1: let go before the first sample
    std::int64_t first;       // the first sample this long after the press
    std::int64_t later;       // a second sample this long after the first
    int want_first, want_later;
  };
  const Case cases[] = {
      {"tap, sampled within the span", -1, 0, kSpan - 1, 1, 1},
      {"tap, sampled after the span", -1, 0, kSpan, 1, 0},
      {"press let go within the span", 10, 0, kSpan - 1, 1, 1},
      {"long press let go after the span", kSpan + 10, 0, kSpan + 20, 1, 0},
      {"tap, first sampled at the latch bound", -1, kLatch, kSpan - 1, 1, 1},
      {"tap, first sampled after the latch bound", -1, kLatch + 1, 1, 0, 0},
      {"press held past the latch bound", 2 * kLatch, kLatch + 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    PointerRecord pointer;
    const std::int64_t t0 = 1000000;
    pointer.Press(1, keys, t0);
    if (c.release_at < 0) pointer.Release(1);
    EXPECT_EQ(pointer.Sample(t0 + c.first).buttons, c.want_first) << c.what;
    if (c.release_at >= 0 && c.release_at <= c.first + c.later) pointer.Release(1);
    EXPECT_EQ(pointer.Sample(t0 + c.first + c.later).buttons, c.want_later) << c.what;
  }
  EXPECT_EQ(keys.size(), 0u);
}

TEST(PointerRecord, ForgettingDropsOnlyReleasedPresses) {
  KeyBuffer keys;
  PointerRecord pointer;
  pointer.Press(1, keys, 0);
  pointer.Release(1);  // not yet seen
  pointer.Press(2, keys, 0);
  EXPECT_EQ(pointer.NextChangeMicros(), -1);
  pointer.ForgetReleasedPresses();
  EXPECT_EQ(pointer.Sample(0).buttons, 2);  // the right button is still held
  pointer.Release(2);
  EXPECT_EQ(pointer.NextChangeMicros(), kSpan);  // the end of its span
  EXPECT_EQ(pointer.Sample(1).buttons, 2);
  pointer.ForgetReleasedPresses();
  EXPECT_EQ(pointer.Sample(2).buttons, 0);
  EXPECT_EQ(pointer.NextChangeMicros(), -1);
}

TEST(PointerRecord, ForgettingEveryPressLetsAHeldButtonCountAsUpUntilLetGo) {
  KeyBuffer keys;
  PointerRecord pointer;
  pointer.Press(1, keys, 0);
  EXPECT_EQ(pointer.Sample(1).buttons, 1);
  pointer.Press(2, keys, 2);
  pointer.Release(2);  // a right tap not yet seen
  pointer.ForgetPresses();
  EXPECT_EQ(pointer.held(), 1);
  EXPECT_EQ(pointer.Sample(3).buttons, 0);  // within the left press's span, still held
  pointer.Press(1, keys, 4);                // no new press while it is held
  EXPECT_EQ(pointer.Sample(kSpan + 5).buttons, 0);
  pointer.Release(1);
  pointer.Press(1, keys, kSpan + 6);  // the next press is one
  EXPECT_EQ(pointer.Sample(kSpan + 7).buttons, 1);
}

TEST(PointerRecord, AClickKeyTakesTheLeftPressUntilItIsLetGo) {
  KeyBuffer keys;
  PointerRecord pointer;
  pointer.SetClickKey(" ");
  pointer.Press(1, keys, 0);
  pointer.SetClickKey("");
  EXPECT_EQ(keys.Pop(), " ");
  EXPECT_EQ(pointer.held(), 1);
  EXPECT_EQ(pointer.Sample(0).buttons, 0);  // never seen, even after the wait
  pointer.Press(2, keys, 0);                   // other buttons are buttons
  EXPECT_EQ(pointer.Sample(1).buttons, 2);
  pointer.Release(3);
  pointer.Press(1, keys, 0);  // a new press after the release is a click again
  EXPECT_EQ(pointer.Sample(kSpan + 2).buttons, 1);
  EXPECT_EQ(keys.size(), 0u);
}

// The title's prompt and the pointer's reset position (320,175), which is chooser cell 9.
constexpr int kCentreX = 320, kCentreY = 175;

TEST(QuickClicks, AClickOnTheTitleNeverOpensAPicture) {
  Session reference;
  reference.PassTitle().Snap("screen");
  reference.Run();
  struct Case {
    const char* what;
    std::function<void(Session&)> steps;
  };
  const Case cases[] = {
      {"tap during the show, then a key",
       [](Session& s) { s.Wait(3).Tap(kCentreX, kCentreY).Wait(12).Key(" ").Wait(2); }},
      {"tap at the prompt", [](Session& s) { s.Wait(15).Tap(kCentreX, kCentreY).Wait(2); }},
      {"click held across the reset",
       [](Session& s) { s.Wait(15).Mouse(kCentreX, kCentreY, 1).Wait(0.5).Release().Wait(1.5); }},
  };
  for (const Case& c : cases) {
    Session session;
    c.steps(session);
    session.Snap("screen");
    EXPECT_FALSE(session.Run());
    EXPECT_TRUE(session.snap("screen").page(0) == reference.snap("screen").page(0)) << c.what;
    EXPECT_EQ(session.program().picture_number, 0) << c.what;
  }
}

// The separate regions of the canvas (4-connected pixels other than colour 7), largest
// first, each as its pixels.
std::vector<std::vector<std::pair<int, int>>> CanvasRegions(const DrawSurface& s) {
  constexpr int x1 = layout::kCanvas.x1, x2 = layout::kCanvas.x2, y1 = layout::kCanvas.y1, y2 = layout::kCanvas.y2;
  std::vector<int> seen(kScreenWidth * kScreenHeight, 0);
  std::vector<std::vector<std::pair<int, int>>> regions;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (seen[y * kScreenWidth + x] || s.GetPixel(x, y) == 7) continue;
      std::vector<std::pair<int, int>> region{{x, y}};
      seen[y * kScreenWidth + x] = 1;
      for (std::size_t i = 0; i < region.size(); ++i) {
        const auto [px, py] = region[i];
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = px + dx, ny = py + dy;
          if (nx < x1 || nx > x2 || ny < y1 || ny > y2 || seen[ny * kScreenWidth + nx] ||
              s.GetPixel(nx, ny) == 7) {
            continue;
          }
          seen[ny * kScreenWidth + nx] = 1;
          region.emplace_back(nx, ny);
        }
      }
      regions.push_back(std::move(region));
    }
  }
  std::sort(regions.begin(), regions.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return regions;
}

TEST(QuickClicks, TappedCrayonsFillTheNextTappedRegions) {
  // Picture 4 of page 1, opened by a tap; its regions come from the picture itself.
  Session session;
  session.PassTitle().Tap(344, 85).Wait(0.5).Snap("picture");
  session.Run();
  const auto regions = CanvasRegions(session.snap("picture"));
  ASSERT_GE(regions.size(), 12u);

  // Ten crayons other than the first (which is current at start-up), each tapped, then
  // a tap in its own region; then a held press dragged across two more regions.
  struct Crayon {
    int row, column;
  };
  const Crayon crayons[] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 1}, {2, 2}, {2, 3}, {3, 4}};
  Session taps;
  taps.PassTitle().Tap(344, 85).Wait(0.5);
  for (std::size_t i = 0; i < std::size(crayons); ++i) {
    const auto [x, y] = regions[i].front();
    taps.Tap(CrayonX(crayons[i].column) + 6, CrayonY(crayons[i].row) + 10).Wait(0.2).Tap(x, y).Wait(0.2);
  }
  const auto [ax, ay] = regions[10].front();
  const auto [bx, by] = regions[11].front();
  taps.Mouse(ax, ay, 1).Wait(0.2).Mouse(bx, by, 1).Wait(0.2).Release().Wait(0.2).Snap("after");
  taps.Run();

  const DrawSurface& after = taps.snap("after");
  const SwatchTable swatches = BuildSwatchTiles();
  auto filled_with = [&](const std::vector<std::pair<int, int>>& region, const TilePattern& tile) {
    return std::all_of(region.begin(), region.end(), [&](auto p) {
      return after.GetPixel(p.first, p.second) == tile.ColourAt(p.second % tile.rows(), p.first);
    });
  };
  for (std::size_t i = 0; i < std::size(crayons); ++i) {
    EXPECT_TRUE(filled_with(regions[i], Swatch(swatches, crayons[i].row, crayons[i].column)))
        << "region " << i << ", crayon " << crayons[i].row << "," << crayons[i].column;
  }
  const TilePattern& last = Swatch(swatches, 3, 4);
  EXPECT_TRUE(filled_with(regions[10], last)) << "drag start";
  EXPECT_TRUE(filled_with(regions[11], last)) << "drag end";
}

TEST(QuickClicks, ATapEndsTheScreenSaverAndGoesNoFurther) {
  constexpr int kX = 450, kY = 280;  // picture 4's big region above the road
  Session session;
  session.PassTitle().Click(344, 85).Wait(0.5).Snap("before");
  session.Tap(10, 10).Wait(2).Tap(kX, kY).Wait(0.5).Snap("after");
  EXPECT_FALSE(session.Run());
  const DrawSurface& after = session.snap("after");
  EXPECT_TRUE(after.page(0) == session.snap("before").page(0));  // and the region unfilled
  EXPECT_EQ(session.pointer("after").x, layout::kParkingPoint.x);
  EXPECT_EQ(session.pointer("after").y, layout::kParkingPoint.y);
}

TEST(QuickClicks, TheDialogIgnoresTheTapThatOpenedItButTakesAHeldPress) {
  constexpr int kClearX = 170, kBarY = 319, kYesX = 200, kAnswerY = 200;
  // A tap on Clear, then the pointer on YES without a button, within the tap's span;
  // a YES would be over (the button pressed, the picture redrawn) after 1.5 s.
  Session tapped;
  tapped.PassTitle().Click(344, 85).Wait(0.5).Tap(kClearX, kBarY).Wait(0.001).Mouse(kYesX, kAnswerY).Wait(1.5);
  tapped.Snap("dialog");
  tapped.Run();
  EXPECT_TRUE(ShowsText(tapped.snap("dialog"), 22, 25, "Clear  Picture", 11));

  // A press on Clear held and dragged onto YES answers it.
  Session held;
  held.PassTitle().Click(344, 85).Wait(0.5).Mouse(kClearX, kBarY, 1).Wait(0.5).Mouse(kYesX, kAnswerY, 1);
  held.Wait(0.01).Release().Wait(1).Snap("after");
  held.Run();
  EXPECT_FALSE(ShowsText(held.snap("after"), 22, 25, "Clear  Picture", 11));
}

TEST(QuickClicks, ThePressThatPicksArrowDrawIsNotItsStartClick) {
  constexpr int kCell15X = 432, kCell15Y = 244;
  for (const bool tap : {true, false}) {
    Session session;
    session.PassTitle();
    if (tap) {
      session.Tap(kCell15X, kCell15Y);
    } else {
      session.Click(kCell15X, kCell15Y);
    }
    session.Wait(0.5).Snap("waiting").Tap(200, 150).Wait(0.2).Snap("started");
    session.Run();
    EXPECT_TRUE(ShowsText(session.snap("waiting"), 2, 6, "       Select Starting Position      ", 15)) << tap;
    EXPECT_TRUE(ShowsText(session.snap("started"), 2, 6, " Quorvane              ", 13)) << tap;
  }
}

}  // namespace
}  // namespace chromalo
