// The mouse services over the platform's pointer: a presence flag set by the reset,
// the nesting visibility level, the pointer window given in text cells, the mickey
// ratio and the installed pointer image. Without a mouse every operation does
// nothing and the status reads (0, 0, no buttons).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "surface/platform.h"

namespace chromalo {

// What MouseStatus reports: the platform's own pointer sample, with the button bits
// cut to the three buttons (bits 0..2: left, right, middle).
using MouseState = MouseSample;

// Builds a pointer image from 16 rows of 16 characters: "X" black (screen mask 0,
// cursor mask 0), "o" white (screen mask 0, cursor mask 1), anything else lets the
// screen show through (screen mask 1, cursor mask 0).
constexpr PointerShape MakePointerShape(const std::array<std::string_view, 16>& rows,
                                        int hot_x, int hot_y) {
  PointerShape shape;
  for (std::size_t r = 0; r < 16; ++r) {
    std::uint16_t screen = 0, cursor = 0;
    for (std::size_t c = 0; c < 16; ++c) {
      const std::uint16_t bit = static_cast<std::uint16_t>(0x8000u >> c);
      const char ch = c < rows[r].size() ? rows[r][c] : '.';
      if (ch == 'o') cursor = static_cast<std::uint16_t>(cursor | bit);
      else if (ch != 'X') screen = static_cast<std::uint16_t>(screen | bit);
    }
    shape.screen_mask[r] = screen;
    shape.cursor_mask[r] = cursor;
  }
  shape.hot_x = hot_x;
  shape.hot_y = hot_y;
  return shape;
}

// The shape a reset installs: a white arrow with a black outline, hot spot at its tip.
inline constexpr PointerShape kDefaultPointerShape = MakePointerShape(
    {"X...............",
     "XX..............",
     "XoX.............",
     "XooX............",
     "XoooX...........",
     "XooooX..........",
     "XoooooX.........",
     "XooooooX........",
     "XoooooooX.......",
     "XooooXXXXX......",
     "XoXXoX..........",
     "XX..XoX.........",
     "X...XoX.........",
     ".....XoX........",
     ".....XoX........",
     "......XX........"},
    0, 0);

// What a reset sets before the program replaces it.
inline constexpr int kDefaultMickeyRatio = 8;

class MouseDriver {
 public:
  explicit MouseDriver(Platform& platform) : platform_(platform) {}

  // Returns -1 when a mouse answers (and sets the presence flag to 0xFF), else 0.
  int MouseReset();
  void MouseShow();
  void MouseHide();
  MouseState MouseStatus();
  void MouseSetPosition(int x, int y);
  void MouseSetRatio(int mickeys_per_8_pixels);
  // Top row, left column, bottom row, right column, in text cells.
  void MouseSetWindow(int top, int left, int bottom, int right);
  // Forgets the presses of buttons already let go (see Platform); held ones stay.
  void MouseForgetReleased();
  // Forgets every press, held ones too: they count as up until let go (see Platform).
  void MouseForgetPresses();
  // Installs the shape when the record holds at least 64 bytes.
  void MouseSetCursor(int hot_x, int hot_y, std::span<const std::uint8_t> record);

  std::uint8_t present() const { return present_; }
  int level() const { return level_; }
  int ratio() const { return ratio_; }
  // The pointer window in pixels, edges included.
  int window_x1() const { return window_x1_; }
  int window_y1() const { return window_y1_; }
  int window_x2() const { return window_x2_; }
  int window_y2() const { return window_y2_; }

 private:
  bool Absent() const { return present_ == 0; }

  Platform& platform_;
  std::uint8_t present_ = 0;
  int level_ = -1;
  int ratio_ = kDefaultMickeyRatio;
  int window_x1_ = 0, window_y1_ = 0, window_x2_ = 639, window_y2_ = 349;
};

}  // namespace chromalo
