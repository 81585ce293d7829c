// The 8 x 8 code page 437 font of the text grid. Row r of glyph c is kFont[c][r];
// bit 7 is the leftmost pixel. Box-drawing glyphs reach the cell edges, so frames
// drawn from them are closed outlines for boundary fills.
#pragma once

#include <array>
#include <cstdint>

namespace chromalo {

using Glyph = std::array<std::uint8_t, 8>;
extern const std::array<Glyph, 256> kFont;

}  // namespace chromalo
