// What the display shows, as 640 x 350 RGB pixels: page 0 through the palette, or
// the 80 x 25 text screen in cells of 8 x 14 pixels. Backends and screenshots use it.
#pragma once

#include <array>
#include <vector>

#include "surface/draw_surface.h"

namespace chromalo {

inline constexpr int kTextCellHeight = 14;

// The colours a picture of colour numbers is shown in, one for each number.
using ColourTable = std::array<Rgb, 16>;

// The 16 text colours of the text screen (the default palette).
Rgb TextColour(int colour);
ColourTable TextColours();
// The colours page 0's numbers show in, through the surface's palette.
ColourTable DisplayColours(const DrawSurface& surface);

// Colour numbers shown in `colours` (out resized to the page's size).
void ColourPage(const Page& numbers, const ColourTable& colours, std::vector<Rgb>& out);

// The text screen as colour numbers: each cell's glyph in its foreground on its
// background, to be shown in TextColour.
void RenderTextNumbers(const TextScreen& text, Page& out);

// Renders the shown screen into `out` (resized to 640 x 350).
void RenderScreen(const DrawSurface& surface, std::vector<Rgb>& out);

}  // namespace chromalo
