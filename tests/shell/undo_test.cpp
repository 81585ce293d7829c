// Undo and redo while colouring: one press of the button is one step, a Clear
// answered YES is one step, and the keys are taken only while the loops run.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "program/layout.h"
#include "tests/support/pixels.h"
#include "tests/support/session.h"

namespace chromalo {
namespace {

using testing::CanvasDifference;
using testing::Session;

// A control key sends its letter's place in the alphabet: Z is 26, hence 0x1a, and Y is 25, hence
// 0x19.
constexpr const char* kCtrlZ = "\x1a";
constexpr const char* kCtrlY = "\x19";

// As a macro it reports a failure at the line of the test that used it.
#define EXPECT_SAME_CANVAS(a, b) EXPECT_EQ(CanvasDifference(a, b), "")

// Two regions of set 1 picture 4, and a crayon of solid magenta.
constexpr int kAx = 450, kAy = 280;
constexpr int kBx = 100, kBy = 60;
// The offsets lead from the point where the crayon's outline starts to a spot inside it.
constexpr int kMagentaX = layout::CrayonX(3) + 6, kMagentaY = layout::CrayonY(2) + 10;

Session& OpenPicture4(Session& session) { return session.PassTitle().Click(344, 85).Wait(0.5); }

// The canvas goes fresh, a, ab, then back through a to fresh, and forward again to ab. Two undos
// are enough for three clicks because choosing the crayon is not a step.
TEST(Undo, TakesBackOnePressAtATimeAndRedoBringsItBack) {
  Session session;
  OpenPicture4(session).Snap("fresh");
  session.Click(kAx, kAy).Wait(0.2).Snap("a");
  session.Click(kMagentaX, kMagentaY).Wait(0.2).Click(kBx, kBy).Wait(0.2).Snap("ab");
  // Backspace undoes just as Ctrl+Z does.
  session.Key(kCtrlZ).Wait(0.2).Snap("undo1").Key("\b").Wait(0.2).Snap("undo2");
  // The redos that follow also show that an undo too many loses none of the steps waiting to be
  // redone.
  session.Key(kCtrlZ).Wait(0.2).Snap("undo3");  // nothing left: no change
  session.Key(kCtrlY).Wait(0.2).Snap("redo1").Key(kCtrlY).Wait(0.2).Snap("redo2");
  session.Run();
  // Without these two checks, fills that did nothing would let every comparison below pass.
  ASSERT_NE(CanvasDifference(session.snap("a"), session.snap("fresh")), "");
  ASSERT_NE(CanvasDifference(session.snap("ab"), session.snap("a")), "");
  EXPECT_EQ(session.snap("ab").GetPixel(kBx, kBy), 5);
  EXPECT_SAME_CANVAS(session.snap("undo1"), session.snap("a"));
  EXPECT_SAME_CANVAS(session.snap("undo2"), session.snap("fresh"));
  EXPECT_SAME_CANVAS(session.snap("undo3"), session.snap("fresh"));
  EXPECT_SAME_CANVAS(session.snap("redo1"), session.snap("a"));
  EXPECT_SAME_CANVAS(session.snap("redo2"), session.snap("ab"));
}

TEST(Undo, ADragOverSeveralRegionsIsOneStep) {
  Session session;
  OpenPicture4(session).Snap("fresh");
  // The button stays down between the two points, so both fills belong to one press and a single
  // Ctrl+Z must remove both.
  session.Mouse(kAx, kAy, 1).Wait(0.1).Mouse(kBx, kBy, 1).Wait(0.1).Release().Wait(0.1).Snap("dragged");
  session.Key(kCtrlZ).Wait(0.2).Snap("undone");
  session.Run();
  EXPECT_EQ(session.snap("dragged").GetPixel(kAx, kAy), 1);
  EXPECT_EQ(session.snap("dragged").GetPixel(kBx, kBy), 1);
  EXPECT_SAME_CANVAS(session.snap("undone"), session.snap("fresh"));
}

TEST(Undo, AClearAnsweredYesCanBeUndone) {
  Session session;
  OpenPicture4(session).Click(kAx, kAy).Wait(0.2).Snap("coloured");
  const int clear_x = (layout::kClearPlace.hit.x1 + layout::kClearPlace.hit.x2) / 2;
  const int yes_x = (layout::kYes.x1 + layout::kYes.x2) / 2, yes_y = (layout::kYes.y1 + layout::kYes.y2) / 2;
  // The long wait covers the clearing and the fresh drawing of the picture before the snapshot.
  session.Click(clear_x, 319).Wait(0.5).Click(yes_x, yes_y).Wait(1.5).Snap("cleared");
  session.Key(kCtrlZ).Wait(0.2).Snap("undone").Key(kCtrlY).Wait(0.2).Snap("redone");
  session.Run();
  EXPECT_EQ(session.snap("cleared").GetPixel(kAx, kAy), 0);
  EXPECT_SAME_CANVAS(session.snap("undone"), session.snap("coloured"));
  EXPECT_SAME_CANVAS(session.snap("redone"), session.snap("cleared"));
}

TEST(Undo, ManyRandomFillsAllUndoAndRedoExactly) {
  // The fixed seed repeats the engine's numbers on every run, though the standard leaves it to
  // each library how a distribution turns them into points.
  std::mt19937 random(7);
  auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Session session;
  OpenPicture4(session).Snap("fresh");
  constexpr int kFills = 40;
  for (int i = 0; i < kFills; ++i) {
    session.Click(layout::CrayonX(uniform(1, 7)) + 6, layout::CrayonY(uniform(1, 6)) + 10).Wait(0.1);
    session.Click(uniform(20, 495), uniform(32, 297)).Wait(0.1);
  }
  session.Snap("coloured");
  // A click may land on an outline or on a region that already has the colour, so there may be
  // fewer than 40 real changes. Undos and redos beyond the last step do nothing, so 40 of each
  // always suffice.
  for (int i = 0; i < kFills; ++i) session.Key(kCtrlZ).Wait(0.02);
  session.Wait(0.2).Snap("undone");
  for (int i = 0; i < kFills; ++i) session.Key(kCtrlY).Wait(0.02);
  session.Wait(0.2).Snap("redone");
  session.Run();
  ASSERT_NE(CanvasDifference(session.snap("coloured"), session.snap("fresh")), "");
  EXPECT_SAME_CANVAS(session.snap("undone"), session.snap("fresh"));
  EXPECT_SAME_CANVAS(session.snap("redone"), session.snap("coloured"));
}

TEST(Undo, KeysAreNeverTypedUnlessSwitchedOff) {
  // On the chooser a Backspace takes no place in the key buffer.
  Session chooser;
  // With undo on, the key is taken before it reaches the buffer, even here where there is nothing
  // to undo.
  chooser.PassTitle().Key("\b").Wait(0.2).Do([](Program&, HeadlessPlatform& platform) {
    EXPECT_EQ(platform.queued_keys(), 0u);
  });
  chooser.Run();
  // With undo switched off, it stays there, while colouring too, and nothing is undone.
  Session off;
  // Set before the script runs, so the whole session goes without undo.
  off.program().features.undo = false;
  OpenPicture4(off).Click(kAx, kAy).Wait(0.2).Snap("coloured").Key("\b").Wait(0.2).Snap("after");
  // The one key is the Backspace, still waiting because colouring does not read the buffer.
  off.Do([](Program&, HeadlessPlatform& platform) { EXPECT_EQ(platform.queued_keys(), 1u); });
  off.Run();
  EXPECT_SAME_CANVAS(off.snap("after"), off.snap("coloured"));
}

}  // namespace
}  // namespace chromalo
