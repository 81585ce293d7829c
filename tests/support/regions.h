// Checks that a picture's closed elements are separate regions: a fill from a point
// inside each element, on a fresh copy of the picture, must reach none of the other
// elements' points. Also measures every black region of a drawn canvas, so that the
// tests can find pockets too small or too narrow for a child to fill.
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

// The picture drawn into a cleared canvas, with the viewport reset.
DrawSurface DrawnPicture(std::span<const PictureOp> picture);

// Draws the picture into a cleared canvas and checks every point: it lies on black,
// and a fill from it reaches no other point. Returns the faults found, one a line.
std::string RegionFaults(std::span<const PictureOp> picture, std::span<const ElementPoint> points);

// One four-connected black region inside the canvas frame.
struct Region {
  int x, y;    // its first pixel in reading order
  int pixels;  // its size
  int width;   // the side of the largest square of its pixels
};

// Every black region inside the canvas frame (x 15..497, y 29..297), numbered in
// reading order of their first pixels, and which region each pixel belongs to.
struct RegionMap {
  std::vector<Region> regions;
  std::vector<int> label;  // per canvas pixel, row by row; -1 off black

  // The number of the region that holds (x, y), or -1 when that pixel is not black
  // or lies outside the canvas.
  int At(int x, int y) const;
};

RegionMap MapRegions(const DrawSurface& surface);

}  // namespace chromalo::testing
