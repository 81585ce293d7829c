/*
 * Builds the displayed picture as one RGB array, from page 0 in graphics mode or from character
 * cells in text mode. Both paths write every pixel, so the buffer can be reused between calls
 * without clearing.
 */
#include "surface/screen_image.h"

#include "surface/font.h"

namespace chromalo {

// The mask wraps numbers above 15, so 17 gives colour 1.
Rgb TextColour(int colour) { return ExpandDisplayColour(kDefaultPalette[colour & 15]); }

void RenderScreen(const DrawSurface& surface, std::vector<Rgb>& out) {
  out.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  if (!surface.text_mode()) {
    std::array<Rgb, 16> colours;
    // The display palette is looked up once per colour, not once per pixel.
    for (int c = 0; c < 16; ++c) colours[c] = surface.DisplayRgb(c);
    const Page& page = surface.page(0);
    for (std::size_t i = 0; i < page.size(); ++i) out[i] = colours[page[i] & 15];
    return;
  }
  // The 8 x 8 glyph stands in the middle of its 8 x 14 cell.
  constexpr int kGlyphTop = (kTextCellHeight - 8) / 2;
  for (int row = 0; row < kTextScreenRows; ++row) {
    for (int col = 0; col < kTextColumns; ++col) {
      const TextCell& cell = surface.text_screen()[row * kTextColumns + col];
      const Rgb fg = TextColour(cell.fg);
      const Rgb bg = TextColour(cell.bg);
      const Glyph& glyph = kFont[cell.ch];
      for (int gy = 0; gy < kTextCellHeight; ++gy) {
        // With kGlyphTop at 3, cell rows 3 to 10 show the glyph and rows 0 to 2 and 11 to 13 are
        // plain background.
        const int bits = (gy >= kGlyphTop && gy < kGlyphTop + 8) ? glyph[gy - kGlyphTop] : 0;
        Rgb* line = &out[static_cast<std::size_t>(row * kTextCellHeight + gy) * kScreenWidth + col * 8];
        // The highest bit of a glyph row is its leftmost pixel.
        for (int gx = 0; gx < 8; ++gx) line[gx] = (bits & (0x80 >> gx)) ? fg : bg;
      }
    }
  }
}

}  // namespace chromalo
