// Checks that a picture's closed elements are separate regions: a fill from a point
// inside each element, on a fresh copy of the picture, must reach none of the other
// elements' points.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "pictures/picture_op.h"
#include "surface/draw_surface.h"

namespace chromalo::testing {

// A point inside one closed element of a picture, named after the element.
struct ElementPoint {
  const char* name;
  int x, y;
};

// Draws the picture into a cleared canvas and checks every point: it lies on black,
// and a fill from it reaches no other point. Returns the faults found, one a line.
std::string RegionFaults(std::span<const PictureOp> picture, std::span<const ElementPoint> points);

}  // namespace chromalo::testing
