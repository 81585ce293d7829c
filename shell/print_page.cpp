#include "shell/print_page.h"

#include <memory>

#include "program/program.h"
#include "program/text_grid.h"
#include "shell/chooser.h"

namespace chromalo {

namespace {

constexpr HitRegion kArea = layout::kPrintedCanvas;
constexpr int kOutline = 7;

std::uint32_t Packed(const Rgb& c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

}  // namespace

PrintPicture PrintableCanvas(const Program& program, bool outline_only) {
  const DrawSurface& shown = program.surface;
  const auto& canvas = shown.page(program.canvas_page);
  // A picture's outline is its colour-7 pixels as freshly drawn, so that a region
  // filled light grey stays light grey; a drawing has no fresh form, and its
  // light-grey pixels are its lines.
  std::unique_ptr<DrawSurface> fresh;
  if (!program.in_arrow_draw) {
    fresh = std::make_unique<DrawSurface>();
    ClearCanvas(*fresh);
    if (!DrawPictureAfresh(program, *fresh)) fresh.reset();
  }
  PrintPicture picture;
  picture.width = kArea.x2 - kArea.x1 + 1;
  picture.height = kArea.y2 - kArea.y1 + 1;
  // The screen's 640 x 350 pixels were shown at the shape 4:3.
  picture.pixel_aspect = 3.0 * kScreenWidth / (4.0 * kScreenHeight);
  picture.outline_only = outline_only;
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = kArea.y1; y <= kArea.y2; ++y) {
    for (int x = kArea.x1; x <= kArea.x2; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth + x;
      const int colour = canvas[at] & 15;
      const bool line = fresh ? (fresh->page(0)[at] & 15) == kOutline : colour == kOutline;
      if (line) {
        picture.pixels.push_back(kPrintedLine);
      } else if (outline_only || colour == 0) {
        picture.pixels.push_back(kPaper);
      } else {
        picture.pixels.push_back(Packed(shown.DisplayRgb(colour)));
      }
    }
  }
  return picture;
}

void PrintCanvas(Program& program, bool outline_only) {
  program.platform.Print(PrintableCanvas(program, outline_only));
}

}  // namespace chromalo
