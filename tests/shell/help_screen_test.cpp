// The help screen: F1 shows it over the chooser, a picture and a drawing (while it is
// drawn with the keys too); any key or click goes back to exactly the screen and
// palette there were, and that click does nothing else. Elsewhere F1 does nothing.
#include <gtest/gtest.h>

#include <string>

#include "program/layout.h"
#include "shell/how_to_play.h"
#include "surface/scan_codes.h"
#include "tests/support/session.h"

namespace chromalo {
namespace {

using testing::Session;
using testing::ShowsText;

const std::string kF1 = ExtendedKey(kScanF1);

bool ShowsHelp(const DrawSurface& s) {
  return ShowsText(s, layout::kHelpHeading.row, layout::kHelpHeading.column, "CHROMALO  -  How to play", 14);
}

// Opens each place F1 is read: the chooser, set 1 picture 4 (coloured), and an Arrow
// Draw drawing after Q.
struct Place {
  const char* name;
  void (*open)(Session&);
};
const Place kPlaces[] = {
    {"chooser", [](Session& s) { s.PassTitle(); }},
    {"picture", [](Session& s) { s.PassTitle().Click(344, 85).Wait(0.5).Click(450, 280).Wait(0.2); }},
    {"drawing", [](Session& s) {
       s.PassTitle().Click(430, 250).Wait(0.5).Click(200, 150).Wait(0.2);
       for (int i = 0; i < 20; ++i) s.Key(ExtendedKey(kScanRight)).Wait(0.01);
       s.Key("Q").Wait(0.5);
     }},
    {"keyboard drawing", [](Session& s) {
       s.PassTitle().Click(430, 250).Wait(0.5).Click(200, 150).Wait(0.2);
       for (int i = 0; i < 20; ++i) s.Key(ExtendedKey(kScanDown)).Wait(0.01);
     }},
};

TEST(HelpScreen, F1ShowsItAndAKeyOrAClickGoesBackExactly) {
  for (const Place& place : kPlaces) {
    for (bool by_click : {false, true}) {
      Session s;
      place.open(s);
      s.Snap("before").Key(kF1).Wait(0.5).Snap("help");
      if (by_click) {
        // Where a click would open picture 1 or fill a region: it only ends the help.
        s.Click(100, 60).Wait(0.5);
      } else {
        s.Key("x").Wait(0.5);
      }
      s.Snap("after");
      s.Run();
      SCOPED_TRACE(std::string(place.name) + (by_click ? " by click" : " by key"));
      EXPECT_TRUE(ShowsHelp(s.snap("help")));
      // The whole table fits: its last entry is shown.
      bool last_shown = false;
      for (int row = layout::kHelpFirstRow; row <= layout::kHelpLastRow; ++row) {
        last_shown = last_shown || ShowsText(s.snap("help"), row, layout::kHelpInputColumn,
                                             std::string(std::end(kHowToPlay)[-1].input), 15);
      }
      EXPECT_TRUE(last_shown);
      EXPECT_EQ(s.snap("after").page(0), s.snap("before").page(0));
      EXPECT_EQ(s.snap("after").palette(), s.snap("before").palette());
      EXPECT_EQ(s.snap("after").pen, s.snap("before").pen);
    }
  }
}

TEST(HelpScreen, F1WhileDrawingWithKeysComesBackToTheSameDrawing) {
  // Keys typed just before F1 still wait in the key buffer when the help opens; they
  // are drawn after it, as are the space bar's dark grey and the strokes after it.
  auto draw = [](Session& s, bool help, bool by_click) {
    s.PassTitle().Click(430, 250).Wait(0.5).Click(200, 150).Wait(0.2);
    for (int i = 0; i < 10; ++i) s.Key(ExtendedKey(kScanRight));
    if (help) {
      s.Key(kF1).Wait(0.5).Snap("help");
      if (by_click) {
        s.Click(300, 200);
      } else {
        s.Key("x");
      }
      s.Wait(0.3);
    }
    s.Wait(0.2).Key(" ");
    for (int i = 0; i < 10; ++i) s.Key(ExtendedKey(kScanPgDn)).Wait(0.01);
    s.Key("Q").Wait(0.5).Snap("end");
  };
  Session plain;
  draw(plain, false, false);
  plain.Run();
  for (bool by_click : {false, true}) {
    SCOPED_TRACE(by_click ? "by click" : "by key");
    Session helped;
    draw(helped, true, by_click);
    helped.Run();
    EXPECT_TRUE(ShowsHelp(helped.snap("help")));
    EXPECT_EQ(helped.snap("end").page(0), plain.snap("end").page(0));
  }
}

TEST(HelpScreen, CommandKeysAreNeverTypedIntoTheTimerAndAreKeysWhenSwitchedOff) {
  // F1 and the undo keys during the timer's entry are no digits: they do nothing, and
  // the two keys after them set the minutes.
  const int timer_x = (layout::kTimerBox.x1 + layout::kTimerBox.x2) / 2;
  for (const std::string& key : {kF1, std::string("\b"), std::string("\x1a"), std::string("\x19")}) {
    Session timer;
    timer.PassTitle().Click(timer_x, 312).Wait(0.3).Key(key).Wait(0.2).Snap("entry");
    timer.Key("0").Wait(0.1).Key("5").Wait(0.5).Snap("counting");
    timer.Run();
    SCOPED_TRACE(static_cast<int>(key.back()));
    EXPECT_FALSE(ShowsHelp(timer.snap("entry")));
    EXPECT_TRUE(ShowsText(timer.snap("entry"), layout::kTimerEntry.row, layout::kTimerEntry.column, "Time    ", 14));
    EXPECT_EQ(timer.program().timer.minutes, 5);
    EXPECT_FALSE(ShowsHelp(timer.snap("counting")));
  }
  // With help switched off, F1 waits in the key buffer and nothing is shown.
  Session off;
  off.program().features.help = false;
  off.PassTitle().Key(kF1).Wait(0.5).Snap("chooser").Do([](Program&, HeadlessPlatform& platform) {
    EXPECT_EQ(platform.queued_keys(), 1u);
  });
  off.Run();
  EXPECT_FALSE(ShowsHelp(off.snap("chooser")));
}

}  // namespace
}  // namespace chromalo
