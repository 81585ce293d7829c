// The help screen: F1 shows it over the chooser, a picture and a drawing; any key or
// click goes back to exactly the screen and palette there were, and that click does
// nothing else. Elsewhere F1 is a key like any other.
#include <gtest/gtest.h>

#include <string>

#include "program/layout.h"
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
      EXPECT_EQ(s.snap("after").page(0), s.snap("before").page(0));
      EXPECT_EQ(s.snap("after").palette(), s.snap("before").palette());
      EXPECT_EQ(s.snap("after").pen, s.snap("before").pen);
    }
  }
}

TEST(HelpScreen, F1IsAKeyWhileTheTimerIsSetAndWhenHelpIsOff) {
  // In timer entry F1 is the first of the two keys, as any key is.
  Session timer;
  const int timer_x = (layout::kTimerBox.x1 + layout::kTimerBox.x2) / 2;
  timer.PassTitle().Click(timer_x, 312).Wait(0.3).Key(kF1).Wait(0.2).Snap("entry");
  timer.Run();
  EXPECT_FALSE(ShowsHelp(timer.snap("entry")));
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
