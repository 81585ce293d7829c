// The fill tool: a click in the canvas floods the region under it with the current
// fill, up to the light-grey outlines.
#pragma once

#include "input/mouse.h"
#include "surface/draw_surface.h"
#include "surface/fill.h"

namespace chromalo {

// Fills the canvas region at (x, y) with the tile, the pointer hidden meanwhile.
void CanvasFill(MouseDriver& mouse, DrawSurface& surface, const TilePattern& tile, int x, int y);

}  // namespace chromalo
