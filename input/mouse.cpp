// The mouse services: every operation but the status read does nothing until a
// reset has found a mouse; the driver keeps the visibility level, window and ratio
// and hands position, window, shape and visibility to the platform's pointer.
#include "input/mouse.h"

#include <algorithm>
#include <utility>

#include "surface/draw_surface.h"

namespace chromalo {

int MouseDriver::MouseReset() {
  if (!platform_.HasMouse()) {
    present_ = 0;
    return 0;
  }
  present_ = 0xFF;
  level_ = -1;
  ratio_ = kDefaultMickeyRatio;
  window_x1_ = 0;
  window_y1_ = 0;
  window_x2_ = kScreenWidth - 1;
  window_y2_ = kScreenHeight - 1;
  platform_.SetPointerVisible(false);
  platform_.SetPointerWindow(window_x1_, window_y1_, window_x2_, window_y2_);
  platform_.SetPointerPosition(kCentreX, kCentreY);
  platform_.SetPointerShape(kDefaultPointerShape);
  // Clicks made before the reset (on the title, say) are not the program's business.
  platform_.ForgetReleasedPresses();
  return -1;
}

void MouseDriver::MouseShow() {
  if (Absent()) return;
  if (level_ < 0) ++level_;
  platform_.SetPointerVisible(level_ == 0);
}

void MouseDriver::MouseHide() {
  if (Absent()) return;
  --level_;
  platform_.SetPointerVisible(false);
}

MouseState MouseDriver::MouseStatus() {
  // Read even without a mouse: the polling loops are paced by this poll point.
  const MouseSample sample = platform_.ReadMouse();
  if (Absent()) return MouseState{};
  return MouseState{sample.x, sample.y, sample.buttons & 7};
}

void MouseDriver::MouseSetPosition(int x, int y) {
  if (Absent()) return;
  platform_.SetPointerPosition(std::clamp(x, window_x1_, window_x2_),
                               std::clamp(y, window_y1_, window_y2_));
}

void MouseDriver::MouseForgetReleased() {
  if (Absent()) return;
  platform_.ForgetReleasedPresses();
}

void MouseDriver::MouseForgetPresses() {
  if (Absent()) return;
  platform_.ForgetPresses();
}

void MouseDriver::MouseSetRatio(int mickeys_per_8_pixels) {
  if (Absent()) return;
  ratio_ = mickeys_per_8_pixels;
}

void MouseDriver::MouseSetWindow(int top, int left, int bottom, int right) {
  if (Absent()) return;
  // The limits are the top-left pixels of the corner cells; reversed limits are
  // taken in either order.
  int x1 = 8 * (left - 1), x2 = 8 * (right - 1);
  int y1 = 8 * (top - 1), y2 = 8 * (bottom - 1);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  window_x1_ = x1;
  window_y1_ = y1;
  window_x2_ = x2;
  window_y2_ = y2;
  platform_.SetPointerWindow(x1, y1, x2, y2);
}

void MouseDriver::MouseSetCursor(int hot_x, int hot_y, std::span<const std::uint8_t> record) {
  if (Absent() || record.size() < 64) return;
  // Bytes 0..31: screen mask words, 32..63: cursor mask words, both little-endian.
  PointerShape shape;
  for (std::size_t k = 0; k < 16; ++k) {
    shape.screen_mask[k] =
        static_cast<std::uint16_t>(record[2 * k] | (record[2 * k + 1] << 8));
    shape.cursor_mask[k] =
        static_cast<std::uint16_t>(record[32 + 2 * k] | (record[33 + 2 * k] << 8));
  }
  shape.hot_x = hot_x;
  shape.hot_y = hot_y;
  platform_.SetPointerShape(shape);
}

}  // namespace chromalo
