// Points, lines, boxes and pixel blocks of the drawing surface. All draw on page 0,
// clip to the viewport and update the shared pen and drawing colour.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "surface/draw_surface.h"

namespace chromalo {

// A position given to a drawing operation: absolute, or relative to the pen.
struct PointArg {
  int x = 0;
  int y = 0;
  bool relative = false;

  static constexpr PointArg At(int x, int y) { return PointArg{x, y, false}; }
  static constexpr PointArg By(int dx, int dy) { return PointArg{dx, dy, true}; }
};

// Converts the argument to an absolute position and stores it in the pen at once,
// so that a relative second position counts from the first.
struct Position {
  int x, y;
};
Position Resolve(DrawSurface& surface, PointArg point);

// A colour argument: a colour number, or left out for the foreground colour.
using ColourArg = std::optional<int>;
inline int ColourOrForeground(const DrawSurface& surface, ColourArg colour) {
  return colour ? *colour : surface.foreground_colour;
}

// The line rasteriser shared by lines, boxes, command strings and radius lines:
// clipped to the viewport, both end pixels included, with the quarter-pixel rule.
// Touches neither the pen nor the drawing colour.
void RasterLine(DrawSurface& surface, int x1, int y1, int x2, int y2, int colour,
                std::uint16_t style = 0xFFFF);

void SetPoint(DrawSurface& surface, PointArg point, ColourArg colour = std::nullopt);
void DrawLine(DrawSurface& surface, PointArg from, PointArg to, ColourArg colour = std::nullopt,
              std::uint16_t style = 0xFFFF);
void DrawBox(DrawSurface& surface, PointArg corner1, PointArg corner2,
             ColourArg colour = std::nullopt);

// A captured rectangle of colour numbers.
struct BlockImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row-major, width * height colour numbers
};

enum class PutAction : int { kOr = 0, kAnd = 1, kInvertedCopy = 2, kCopy = 3, kXor = 4 };

BlockImage CaptureBlock(DrawSurface& surface, PointArg corner1, PointArg corner2);
void PutBlock(DrawSurface& surface, PointArg position, const BlockImage& image, PutAction action);

}  // namespace chromalo
