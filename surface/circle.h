// Circles, ellipses and arcs: midpoint stepping on the radius, the other axis scaled
// by the aspect factor, arcs chosen by perimeter positions, and radius lines for
// negative angles.
#pragma once

#include <optional>

#include "surface/draw_surface.h"
#include "surface/shapes.h"

namespace chromalo {

struct CircleArgs {
  std::optional<float> start;
  std::optional<float> end;
  std::optional<float> aspect;
};

// Pen = the centre; drawing colour = the colour.
void DrawCircle(DrawSurface& surface, PointArg centre, float radius, ColourArg colour = std::nullopt,
                const CircleArgs& args = {});

// The perimeter position of angle theta (radians, 0..2pi) on a circle of radius r
// whose eighth has `eighth` steps.
int AnglePosition(float theta, int r, int eighth);

}  // namespace chromalo
