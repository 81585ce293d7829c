// The swatch panel: 42 fill swatches drawn as crayons, 6 rows of 7, the selection of
// the current fill, and the canvas fill with it.
#pragma once

#include <array>
#include <cstdint>

#include "surface/fill.h"

namespace chromalo {

struct Program;

inline constexpr int kSwatchRows = 6;
inline constexpr int kSwatchColumns = 7;
using SwatchTable = std::array<TilePattern, kSwatchRows * kSwatchColumns>;

// The crayon outline, drawn from the crayon's origin.
inline constexpr std::string_view kCrayonOutline = "r4br4r4d24l12d4r12u31h5l2g5d28";

// Origin of crayon (row, column), both 1-based.
constexpr int CrayonX(int column) { return 516 + 15 * (column - 1); }
constexpr int CrayonY(int row) { return 62 + 40 * (row - 1); }

SwatchTable BuildSwatchTiles();
const TilePattern& Swatch(const SwatchTable& table, int row, int column);
void DrawSwatchOutlines(Program& program);
void PaintSwatches(Program& program);
// Redraws the crayon (row, column) in white.
void SwatchMarker(Program& program, int row, int column);
void SelectSwatch(Program& program);
void CanvasFill(Program& program, int x, int y);

}  // namespace chromalo
