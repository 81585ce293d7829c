/*
 * Turns the surface into RGB pixels in two stages: first a page of colour numbers, then a lookup
 * in a table of 16 colours. Graphics mode takes page 0 and the surface's palette; text mode first
 * draws its cells into a temporary page and uses the fixed default palette. Numbers are masked to
 * four bits before each table lookup.
 */
#include "surface/screen_image.h"

#include <memory>

#include "surface/font.h"

namespace chromalo {

Rgb TextColour(int colour) { return ExpandDisplayColour(kDefaultPalette[colour & 15]); }

ColourTable TextColours() {
  ColourTable colours;
  for (int c = 0; c < 16; ++c) colours[c] = TextColour(c);
  return colours;
}

ColourTable DisplayColours(const DrawSurface& surface) {
  ColourTable colours;
  for (int c = 0; c < 16; ++c) colours[c] = surface.DisplayRgb(c);
  return colours;
}

void ColourPage(const Page& numbers, const ColourTable& colours, std::vector<Rgb>& out) {
  out.resize(numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) out[i] = colours[numbers[i] & 15];
}

void RenderTextNumbers(const TextScreen& text, Page& out) {
  // The 8 x 8 glyph stands in the middle of its 8 x 14 cell.
  constexpr int kGlyphTop = (kTextCellHeight - 8) / 2;
  for (int row = 0; row < kTextScreenRows; ++row) {
    for (int col = 0; col < kTextColumns; ++col) {
      const TextCell& cell = text[row * kTextColumns + col];
      const std::uint8_t fg = cell.fg & 15;
      const std::uint8_t bg = cell.bg & 15;
      const Glyph& glyph = kFont[cell.ch];
      for (int gy = 0; gy < kTextCellHeight; ++gy) {
        const int bits = (gy >= kGlyphTop && gy < kGlyphTop + 8) ? glyph[gy - kGlyphTop] : 0;
        std::uint8_t* line = &out[DrawSurface::Index(col * 8, row * kTextCellHeight + gy)];
        for (int gx = 0; gx < 8; ++gx) line[gx] = (bits & (0x80 >> gx)) ? fg : bg;
      }
    }
  }
}

void RenderScreen(const DrawSurface& surface, std::vector<Rgb>& out) {
  if (!surface.text_mode()) {
    ColourPage(surface.page(0), DisplayColours(surface), out);
    return;
  }
  const auto text = std::make_unique<Page>();
  RenderTextNumbers(surface.text_screen(), *text);
  ColourPage(*text, TextColours(), out);
}

}  // namespace chromalo
