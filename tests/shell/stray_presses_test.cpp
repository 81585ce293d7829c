// A press acts only in the state where it was made: a click or tap while nothing
// reads the mouse (keys drawing, the timer's entry, a button's press) does nothing
// then or later, and a press still held when a state begins is no new press there;
// clicks where the program listens still act. Each case runs the same script with
// and without the press and compares the screens it ends on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "program/layout.h"
#include "surface/scan_codes.h"
#include "tests/support/session.h"

namespace chromalo {
namespace {

using testing::Session;
using testing::ShowsText;

constexpr int kPageX = 470, kPageY = 312;    // the Page button on the chooser
constexpr int kTimerX = 578, kTimerY = 314;  // the Timer box
constexpr int kCell4X = 344, kCell4Y = 85;   // thumbnail 4
constexpr int kGapX = 124, kGapY = 124;      // the canvas between thumbnails
constexpr int kCell15X = 432, kCell15Y = 244;
constexpr int kStrayX = 300, kStrayY = 100;  // on the black Arrow Draw canvas
constexpr int kYesX = 200, kYesY = 200;
constexpr int kNewPictureX = 280, kBarY = 319;

// How the press is made: a tap (press and let go between two readings), a click
// (held 0.1 s) or none at all.
enum class Press { kNone, kTap, kClick };

void PressAt(Session& s, Press press, int x, int y) {
  if (press == Press::kTap) s.Tap(x, y);
  if (press == Press::kClick) s.Click(x, y);
}

void Arrows(Session& s, int scan_code, int count) {
  for (int i = 0; i < count; ++i) s.Key(ExtendedKey(scan_code)).Wait(0.01);
}

Session& OpenArrowDraw(Session& s) {
  return s.PassTitle().Click(kCell15X, kCell15Y).Wait(0.5).Click(200, 150).Wait(0.2);
}

struct Case {
  const char* what;
  std::function<void(Session&, Press)> script;
  bool acts;  // whether the press changes the screen the script ends on
};

const Case kCases[] = {
    {"while drawing with the keys, then Q",
     [](Session& s, Press p) {
       OpenArrowDraw(s);
       Arrows(s, kScanRight, 30);
       PressAt(s, p, kStrayX, kStrayY);
       Arrows(s, kScanDown, 20);
       s.Key("Q").Wait(0.5);
     },
     false},
    {"held while drawing and past Q",
     [](Session& s, Press p) {
       OpenArrowDraw(s);
       Arrows(s, kScanRight, 30);
       if (p != Press::kNone) s.Mouse(kStrayX, kStrayY, 1);
       s.Key("Q").Wait(0.5).Release().Wait(0.3);
     },
     false},
    {"on a thumbnail while the page turns",
     [](Session& s, Press p) {
       s.PassTitle().Click(kPageX, kPageY).Wait(0.1);
       PressAt(s, p, kCell4X, kCell4Y);
       s.Wait(1.5);
     },
     false},
    {"on the canvas while the timer waits for digits, then the pointer over a thumbnail",
     [](Session& s, Press p) {
       s.PassTitle().Click(kTimerX, kTimerY).Wait(0.3);
       PressAt(s, p, kGapX, kGapY);
       s.Wait(0.2).Key("0").Wait(0.1).Key("0").Wait(0.5).Mouse(kCell4X, kCell4Y).Wait(0.5);
     },
     false},
    {"YES of New Picture held until the chooser shows, then the pointer over a thumbnail",
     [](Session& s, Press p) {
       s.PassTitle().Click(kCell4X, kCell4Y).Wait(0.5).Click(kNewPictureX, kBarY).Wait(0.5);
       if (p == Press::kNone) {
         s.Click(kYesX, kYesY);
       } else {
         s.Mouse(kYesX, kYesY, 1).Wait(1.5).Release();
       }
       s.Wait(1.5).Mouse(kCell4X, kCell4Y).Wait(0.5);
     },
     false},
    // Where the program listens, the same presses act.
    {"on a thumbnail once the page has turned",
     [](Session& s, Press p) {
       s.PassTitle().Click(kPageX, kPageY).Wait(0.7);
       PressAt(s, p, kCell4X, kCell4Y);
       s.Wait(1);
     },
     true},
    {"on a thumbnail after the timer's entry",
     [](Session& s, Press p) {
       s.PassTitle().Click(kTimerX, kTimerY).Wait(0.3).Key("0").Wait(0.1).Key("0").Wait(0.3);
       PressAt(s, p, kCell4X, kCell4Y);
       s.Wait(1);
     },
     true},
    {"on the drawing after Q",
     [](Session& s, Press p) {
       OpenArrowDraw(s);
       Arrows(s, kScanRight, 30);
       s.Key("Q").Wait(0.3);
       PressAt(s, p, kStrayX, kStrayY);
       s.Wait(0.5);
     },
     true},
};

TEST(StrayPresses, APressActsOnlyWhereItWasMade) {
  for (const Case& c : kCases) {
    Session without;
    c.script(without, Press::kNone);
    without.Snap("end");
    without.Run();
    for (Press press : {Press::kTap, Press::kClick}) {
      SCOPED_TRACE(std::string(c.what) + (press == Press::kTap ? ", tapped" : ", clicked"));
      Session with;
      c.script(with, press);
      with.Snap("end");
      with.Run();
      EXPECT_EQ(with.snap("end").page(0) != without.snap("end").page(0), c.acts);
    }
  }
}

TEST(StrayPresses, HoldingPageTurnsOnePagePerPress) {
  // The press takes some 0.53 s: a hold turns a page at its start and at the start of
  // every press after that it outlasts.
  struct Hold {
    double seconds;
    int page;
  };
  for (const Hold hold : {Hold{0.3, 2}, Hold{0.8, 3}, Hold{1.3, 4}}) {
    Session s;
    s.PassTitle().Mouse(kPageX, kPageY, 1).Wait(hold.seconds).Release().Wait(1).Snap("end");
    s.Run();
    const std::string label = "Page " + std::to_string(hold.page);
    EXPECT_TRUE(ShowsText(s.snap("end"), layout::kPageLabel.row, layout::kPageLabel.column, label, 11)) << hold.seconds;
  }
}

}  // namespace
}  // namespace chromalo
