// The swatch panel: 42 fill swatches drawn as crayons, 6 rows of 7, the selection of
// the current fill, and the canvas fill with it.
#pragma once

#include <string_view>

#include "program/program.h"

namespace chromalo {

// The crayon outline, drawn from the crayon's origin.
inline constexpr std::string_view kCrayonOutline = "r4br4r4d24l12d4r12u31h5l2g5d28";

SwatchTable BuildSwatchTiles();
const TilePattern& Swatch(const SwatchTable& table, int row, int column);
void DrawSwatchOutlines(Program& program);
void PaintSwatches(Program& program);
// Redraws the crayon (row, column) in white.
void SwatchMarker(Program& program, int row, int column);
void SelectSwatch(Program& program);
// Fills the canvas region at (x, y) with the tile, the pointer hidden meanwhile.
void CanvasFill(MouseDriver& mouse, DrawSurface& surface, const TilePattern& tile, int x, int y);

}  // namespace chromalo
