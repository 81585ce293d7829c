// The swatch panel: 42 fill swatches drawn as crayons, 6 rows of 7, and the selection
// of the current fill (which the fill tool, tools/fill_tool.h, floods the canvas with).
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

}  // namespace chromalo
