/*
 * Floods a canvas region bounded by colour 7, between hiding and showing the pointer.
 */
#include "tools/fill_tool.h"

namespace chromalo {

void CanvasFill(MouseDriver& mouse, DrawSurface& surface, const TilePattern& tile, int x, int y) {
  mouse.MouseHide();
  FillPattern(surface, PointArg::At(x, y), tile, 7);
  mouse.MouseShow();
}

}  // namespace chromalo
