// Turns any image (a photo, a scan of a drawing) into a colouring outline in the
// style of the built-in pictures: regions separated by one-pixel lines of the outline
// colour on the canvas background, every region large enough for a child to hit.
//
// The conversion uses integer arithmetic only, so every backend makes the same
// outline from the same pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "surface/rgba_image.h"

namespace chromalo {

// The outline's pixels: kOutlinePaper or kOutlineLine, width x height row by row.
struct Outline {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  int regions = 0;  // parts to colour
  bool line_art = false;  // taken as a drawing (lines kept) rather than a photo
};

inline constexpr std::uint8_t kOutlinePaper = 0;
inline constexpr std::uint8_t kOutlineLine = 7;
inline constexpr int kDetailSimplest = 1, kDetailDefault = 3, kDetailMost = 5;
inline constexpr int kOutlineMinRegion = 60;   // pixels of the smallest part
inline constexpr int kOutlineFewestRegions = 8;
inline constexpr int kOutlineMostRegions = 80;

// How much taller than wide one screen pixel looks on the 4:3 display.
inline constexpr int kPixelAspectNum = 1920, kPixelAspectDen = 1400;

struct OutlineResult {
  Outline outline;
  std::string error;  // empty when the outline was made
};

// Fits the image into width x height screen pixels at the shape it has on the display
// (transparency counts as white paper) and makes its outline at the given detail
// (kDetailSimplest..kDetailMost). When the image has too little in it for
// kOutlineFewestRegions parts even at the most detail, says so in `error`.
OutlineResult MakeOutline(const RgbaImage& image, int width, int height, int detail);

}  // namespace chromalo
