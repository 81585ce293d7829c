// The quit lock: Quit on the chooser and YES of the exit question end the program
// only while Shift is held.
#include <gtest/gtest.h>

#include "surface/scan_codes.h"
#include "tests/support/session.h"

namespace chromalo {
namespace {

using testing::Session;
using testing::ShowsText;

// Region bounds include both ends, so the middle, rounded down, stays inside: 10 and 15 give 12.
constexpr int Middle(int low, int high) { return (low + high) / 2; }
constexpr int kQuitX = Middle(layout::kQuitPlace.hit.x1, layout::kQuitPlace.hit.x2);
// The chooser and the colouring screen test Quit against different regions. Only y is taken from
// each; kQuitX comes from `hit` and serves both, so it must also fall inside `chooser_hit`.
constexpr int kChooserQuitY = Middle(layout::kQuitPlace.chooser_hit.y1, layout::kQuitPlace.chooser_hit.y2);
constexpr int kQuitY = Middle(layout::kQuitPlace.hit.y1, layout::kQuitPlace.hit.y2);
constexpr int kYesX = Middle(layout::kYes.x1, layout::kYes.x2), kNoX = Middle(layout::kNo.x1, layout::kNo.x2);
// Taken from YES but used for NO too, which holds while the two buttons share a row.
constexpr int kAnswerY = Middle(layout::kYes.y1, layout::kYes.y2);

Session Locked() {
  Session session;
  session.program().features.quit_lock = true;
  return session;
}

// The step runs only when Run reaches it, so `held` is captured by value. Shift then stays as set
// for the steps that follow.
void Shift(Session& session, bool held) {
  session.Do([held](Program&, HeadlessPlatform& platform) { platform.SetShift(held); });
}

TEST(QuitLock, ChooserQuitEndsOnlyWithShift) {
  Session without = Locked();
  without.PassTitle().Snap("before").Click(kQuitX, kChooserQuitY).Wait(1).Snap("after");
  EXPECT_FALSE(without.Run());
  // Comparing the whole page shows that the refused click left no mark at all, not even a pressed
  // button.
  EXPECT_EQ(without.snap("after").page(0), without.snap("before").page(0));

  Session with = Locked();
  with.PassTitle();
  Shift(with, true);
  with.Click(kQuitX, kChooserQuitY).Wait(1);
  EXPECT_TRUE(with.Run());
}

TEST(QuitLock, ExitQuestionSaysSoAndItsYesNeedsShift) {
  Session session = Locked();
  // Thumbnail 4 is opened first because Quit asks its question only while colouring; on the
  // chooser it ends the program directly.
  session.PassTitle().Click(344, 85).Wait(0.5).Click(kQuitX, kQuitY).Wait(0.5).Snap("asked");
  session.Click(kYesX, kAnswerY).Wait(1).Snap("yes without shift");
  // NO still answers as always; asked again, YES with Shift ends the program.
  session.Click(kNoX, kAnswerY).Wait(0.5).Snap("no").Click(kQuitX, kQuitY).Wait(0.5);
  Shift(session, true);
  session.Click(kYesX, kAnswerY).Wait(1);
  EXPECT_TRUE(session.Run());
  // This title and the usual " EXIT PROGRAM " are both 14 characters in the same cells, so one
  // fully replaces the other.
  EXPECT_TRUE(ShowsText(session.snap("asked"), layout::kDialogTitle.row, layout::kDialogTitle.column,
                        "SHIFT+YES=EXIT", 12));
  EXPECT_EQ(session.snap("yes without shift").page(0), session.snap("asked").page(0));
  EXPECT_FALSE(ShowsText(session.snap("no"), layout::kDialogTitle.row, layout::kDialogTitle.column,
                         "SHIFT+YES=EXIT", 12));
}

// The row of the help screen where `text` stands in the effect column, or 0.
int HelpRow(const DrawSurface& s, std::string_view text) {
  for (int row = layout::kHelpFirstRow; row <= layout::kHelpLastRow; ++row) {
    if (ShowsText(s, row, layout::kHelpEffectColumn, text, 7)) return row;
  }
  // Text rows count from 1, so 0 can stand for "not found".
  return 0;
}

TEST(QuitLock, TheHelpSaysQuitNeedsShift) {
  Session locked = Locked();
  locked.PassTitle().Key(ExtendedKey(kScanF1)).Wait(0.5).Snap("help");
  Session plain;
  plain.PassTitle().Key(ExtendedKey(kScanF1)).Wait(0.5).Snap("help");
  locked.Run();
  plain.Run();
  EXPECT_NE(HelpRow(locked.snap("help"), "ends the program only while Shift is held"), 0);
  // This would also pass if the help had never opened; the next check rules that out.
  EXPECT_EQ(HelpRow(plain.snap("help"), "ends the program only while Shift is held"), 0);
  EXPECT_NE(HelpRow(plain.snap("help"), "ends the program at once"), 0);
}

// Shift is never pressed here, yet YES ends the program.
TEST(QuitLock, OffByDefaultTheQuestionIsAsAlways) {
  Session session;
  session.PassTitle().Click(344, 85).Wait(0.5).Click(kQuitX, kQuitY).Wait(0.5).Snap("asked");
  session.Click(kYesX, kAnswerY).Wait(1);
  EXPECT_TRUE(session.Run());
  EXPECT_TRUE(ShowsText(session.snap("asked"), layout::kDialogTitle.row, layout::kDialogTitle.column,
                        " EXIT PROGRAM ", 12));
}

}  // namespace
}  // namespace chromalo
