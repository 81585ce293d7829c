// Whole screens compared pixel for pixel with reference images in tests/golden/:
// start-up, each chooser page, each button pressed and raised, each dialog, and a
// picture being coloured. scripts/update_golden.sh rewrites the references.
#include <gtest/gtest.h>

#include "pictures/chooser_pages.h"
#include "tests/support/session.h"
#include "tools/swatches.h"

namespace chromalo {
namespace {

using layout::CrayonX;
using layout::CrayonY;

using testing::CompareWithGolden;
using testing::Session;

// Half-way through a press animation the button shows sunk.
constexpr double kMidPress = 0.15;

TEST(GoldenScreens, TitlePrompt) {
  Session session;
  // The figure has slid and the prompt stands; the maker's letters cycle from here.
  session.Wait(4.5).Snap("title-prompt");
  session.Run();
  EXPECT_EQ(CompareWithGolden(session.snap("title-prompt"), "title-prompt"), "");
}

TEST(GoldenScreens, ChooserPagesAndPageButton) {
  Session session;
  session.PassTitle().Snap("chooser-page1");
  session.Mouse(470, 312, 1).Wait(kMidPress).Snap("page-button-pressed").Release().Wait(1).Snap("chooser-page2");
  session.Click(470, 312).Wait(1).Snap("chooser-page3");
  // Round the pages to the first.
  for (std::size_t turn = 3; turn <= static_cast<std::size_t>(GivenPageCount()); ++turn) session.Click(470, 312).Wait(1);
  session.Mouse(40, 312, 1).Wait(kMidPress).Snap("quit-button-pressed");
  session.Run();
  for (const char* name : {"chooser-page1", "page-button-pressed", "chooser-page2", "chooser-page3",
                           "quit-button-pressed"}) {
    EXPECT_EQ(CompareWithGolden(session.snap(name), name), "");
  }
}

TEST(GoldenScreens, ColouringAndDialogs) {
  Session session;
  session.PassTitle().Click(344, 85).Wait(0.5);
  session.Click(CrayonX(4) + 6, 200).Wait(0.2).Click(450, 280).Wait(0.2);
  session.Click(CrayonX(2) + 6, 110).Wait(0.2).Click(250, 150).Wait(0.2).Snap("colouring");
  for (auto [x, name] : {std::pair{170, "dialog-clear"}, {280, "dialog-new-picture"}, {40, "dialog-quit"}}) {
    session.Click(x, 319).Wait(0.5).Snap(name).Click(290, 200).Wait(0.5);
  }
  session.Click(170, 319).Wait(0.5).Mouse(200, 200, 1).Wait(kMidPress).Snap("clear-button-pressed");
  session.Release().Wait(1).Snap("cleared");
  session.Click(280, 319).Wait(0.5).Mouse(200, 200, 1).Wait(kMidPress).Snap("new-picture-button-pressed");
  session.Release().Wait(1).Snap("new-picture-chooser");
  session.Run();
  for (const char* name : {"colouring", "dialog-clear", "dialog-new-picture", "dialog-quit",
                           "clear-button-pressed", "cleared", "new-picture-button-pressed",
                           "new-picture-chooser"}) {
    EXPECT_EQ(CompareWithGolden(session.snap(name), name), "");
  }
}

}  // namespace
}  // namespace chromalo
