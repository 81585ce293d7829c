// The mouse services over the headless pointer: reset and presence, nesting
// visibility, button masking, window and position clamping, shape records, and
// the no-mouse behaviour.
#include "input/mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "backends/headless/headless_platform.h"

namespace chromalo {
namespace {

HeadlessPlatform::Options NoMouse() {
  HeadlessPlatform::Options options;
  options.no_mouse = true;
  return options;
}

// The hot spot is compared along with both masks, so a record that changed nothing but the hot
// spot would also count as a different shape.
bool SameShape(const PointerShape& a, const PointerShape& b) {
  return a.screen_mask == b.screen_mask && a.cursor_mask == b.cursor_mask &&
         a.hot_x == b.hot_x && a.hot_y == b.hot_y;
}

TEST(Mouse, ResetFindsTheMouseHiddenCentredWithDefaults) {
  HeadlessPlatform platform;
  // The pointer is made visible and confined first, so that the reset has something to undo. Had
  // the window survived, the later move to 639, 349 would stop at 200, 200.
  platform.SetPointerVisible(true);
  platform.SetPointerWindow(100, 100, 200, 200);
  MouseDriver mouse(platform);
  EXPECT_EQ(mouse.present(), 0);
  EXPECT_EQ(mouse.MouseReset(), -1);
  EXPECT_EQ(mouse.present(), 0xFF);
  EXPECT_EQ(mouse.level(), -1);
  EXPECT_EQ(mouse.ratio(), 8);
  EXPECT_FALSE(platform.pointer_visible());
  EXPECT_TRUE(SameShape(platform.pointer_shape(), kDefaultPointerShape));
  const MouseState s = mouse.MouseStatus();
  EXPECT_EQ(s.x, 320);
  EXPECT_EQ(s.y, 175);
  // The whole screen is the window again.
  mouse.MouseSetPosition(639, 349);
  EXPECT_EQ(mouse.MouseStatus().x, 639);
  EXPECT_EQ(mouse.MouseStatus().y, 349);
}

// The level starts at -1 after a reset, and the pointer is visible only at 0. The calls here take
// it to 0, then -1, -2 and back to -1, still hidden, so two hides need two shows. Shows at 0 don't
// count up; otherwise the single hide at the end would leave the pointer on screen.
TEST(Mouse, ShowAndHideNestAndNeverRiseAboveZero) {
  HeadlessPlatform platform;
  MouseDriver mouse(platform);
  mouse.MouseReset();
  mouse.MouseShow();
  EXPECT_TRUE(platform.pointer_visible());
  mouse.MouseHide();
  mouse.MouseHide();
  mouse.MouseShow();
  EXPECT_FALSE(platform.pointer_visible());
  EXPECT_EQ(mouse.level(), -1);
  mouse.MouseShow();
  EXPECT_TRUE(platform.pointer_visible());
  // Extra shows stay at level 0, so one hide hides again.
  mouse.MouseShow();
  mouse.MouseShow();
  EXPECT_EQ(mouse.level(), 0);
  mouse.MouseHide();
  EXPECT_FALSE(platform.pointer_visible());
}

TEST(Mouse, StatusMasksTheButtonBits) {
  struct Case {
    int raw, buttons;
  };
  // Only the low three bits are buttons: 0xF9 is 1111 1001 in binary and keeps 1, and 0xFF keeps
  // 7.
  for (const Case c : {Case{1, 1}, Case{3, 3}, Case{4, 4}, Case{0xF9, 1}, Case{0xFF, 7}}) {
    HeadlessPlatform platform;
    MouseDriver mouse(platform);
    // The reset has to come before the pointer is placed, since it centres the pointer and status
    // reads as zeros until a reset has found the mouse.
    mouse.MouseReset();
    platform.SetMouse(200, 150, c.raw);
    const MouseState s = mouse.MouseStatus();
    EXPECT_EQ(s.buttons, c.buttons) << c.raw;
    EXPECT_EQ(s.x, 200);
    EXPECT_EQ(s.y, 150);
  }
}

TEST(Mouse, WindowInTextCellsAndClampedPositions) {
  HeadlessPlatform platform;
  MouseDriver mouse(platform);
  mouse.MouseReset();
  // The arguments are row, column, row, column, counted from 1 in cells of 8 pixels. The far
  // corner is the first pixel of its cell: x is (80 - 1) * 8 = 632 and y is (41 - 1) * 8 = 320.
  // That is why 633 is pulled back to 632 below.
  mouse.MouseSetWindow(1, 1, 41, 80);
  EXPECT_EQ(mouse.window_x1(), 0);
  EXPECT_EQ(mouse.window_y1(), 0);
  EXPECT_EQ(mouse.window_x2(), 632);
  EXPECT_EQ(mouse.window_y2(), 320);
  struct Case {
    int x, y, want_x, want_y;
  };
  for (const Case c : {Case{380, 308, 380, 308}, Case{700, 400, 632, 320},
                       Case{-5, -9, 0, 0}, Case{633, 10, 632, 10}, Case{5, 321, 5, 320}}) {
    mouse.MouseSetPosition(c.x, c.y);
    const MouseState s = mouse.MouseStatus();
    EXPECT_EQ(s.x, c.want_x) << c.x << "," << c.y;
    EXPECT_EQ(s.y, c.want_y) << c.x << "," << c.y;
  }
  // A smaller window, given with its corners swapped.
  mouse.MouseSetWindow(10, 20, 5, 3);
  // Rows and columns are put in order separately: columns 20 and 3 give x from 16 to 152, and rows
  // 10 and 5 give y from 32 to 72.
  EXPECT_EQ(mouse.window_x1(), 16);
  EXPECT_EQ(mouse.window_x2(), 152);
  EXPECT_EQ(mouse.window_y1(), 32);
  EXPECT_EQ(mouse.window_y2(), 72);
  mouse.MouseSetRatio(10);
  EXPECT_EQ(mouse.ratio(), 10);
}

TEST(Mouse, CursorRecordWordsAreLittleEndianAndShortRecordsIgnored) {
  HeadlessPlatform platform;
  MouseDriver mouse(platform);
  mouse.MouseReset();
  std::vector<std::uint8_t> record(64, 0);
  // The four bytes written in a pass differ from one another, so swapped bytes or swapped masks
  // would show. For k = 6 the cursor bytes are 0x16 and 0x86, which must join as 0x8616.
  for (std::size_t k = 0; k < 16; ++k) {
    record[2 * k] = static_cast<std::uint8_t>(k);
    record[2 * k + 1] = static_cast<std::uint8_t>(0xF0 + k);
    record[32 + 2 * k] = static_cast<std::uint8_t>(0x10 + k);
    record[33 + 2 * k] = static_cast<std::uint8_t>(0x80 + k);
  }
  mouse.MouseSetCursor(8, 0, record);
  const PointerShape installed = platform.pointer_shape();
  EXPECT_EQ(installed.screen_mask[0], 0xF000);
  EXPECT_EQ(installed.screen_mask[15], 0xFF0F);
  EXPECT_EQ(installed.cursor_mask[0], 0x8010);
  EXPECT_EQ(installed.cursor_mask[6], 0x8616);
  EXPECT_EQ(installed.hot_x, 8);
  EXPECT_EQ(installed.hot_y, 0);

  // One byte short of 64 is enough for the whole call to be ignored, the new hot spot 0, 0
  // included; nothing is installed in part.
  std::vector<std::uint8_t> short_record(63, 0xFF);
  mouse.MouseSetCursor(0, 0, short_record);
  EXPECT_TRUE(SameShape(platform.pointer_shape(), installed));
}

TEST(Mouse, WithoutAMouseEverythingIsInertButStatusStillPolls) {
  HeadlessPlatform platform(NoMouse());
  MouseDriver mouse(platform);
  EXPECT_EQ(mouse.MouseReset(), 0);
  EXPECT_EQ(mouse.present(), 0);
  const PointerShape before = platform.pointer_shape();
  mouse.MouseShow();
  mouse.MouseSetWindow(10, 10, 20, 20);
  mouse.MouseSetCursor(8, 0, std::vector<std::uint8_t>(64, 0x55));
  mouse.MouseSetRatio(10);
  EXPECT_FALSE(platform.pointer_visible());
  EXPECT_TRUE(SameShape(platform.pointer_shape(), before));
  EXPECT_EQ(mouse.ratio(), 8);
  // Status returns zeros without a mouse but still polls the platform exactly once, so a loop that
  // only asks for the mouse goes on reaching the platform's poll point.
  const auto polls = platform.poll_count();
  const MouseState s = mouse.MouseStatus();
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.y, 0);
  EXPECT_EQ(s.buttons, 0);
  EXPECT_EQ(platform.poll_count(), polls + 1);
}

TEST(Mouse, BeforeAnyResetTheOperationsDoNothing) {
  HeadlessPlatform platform;
  platform.SetMouse(50, 60, 1);
  MouseDriver mouse(platform);
  mouse.MouseShow();
  mouse.MouseSetPosition(300, 300);
  EXPECT_FALSE(platform.pointer_visible());
  const MouseState s = mouse.MouseStatus();
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.buttons, 0);
  mouse.MouseReset();
  // The same press is seen once a reset has found the mouse, which shows that the zeros above came
  // from the driver's state and not from the platform.
  platform.SetMouse(50, 60, 1);
  EXPECT_EQ(mouse.MouseStatus().buttons, 1);
}

}  // namespace
}  // namespace chromalo
