#include "tests/support/regions.h"

#include "program/text_grid.h"
#include "surface/fill.h"

namespace chromalo::testing {

std::string RegionFaults(std::span<const PictureOp> picture, std::span<const ElementPoint> points) {
  DrawSurface drawn;
  ClearCanvas(drawn);
  RunPicture(drawn, picture);
  drawn.ResetViewport();
  std::string faults;
  for (const ElementPoint& p : points) {
    if (drawn.GetPixel(p.x, p.y) != 0) {
      faults += std::string(p.name) + " (" + std::to_string(p.x) + "," + std::to_string(p.y) +
                ") is not on the black inside of a region\n";
      continue;
    }
    DrawSurface filled = drawn;
    FillRegion(filled, PointArg::At(p.x, p.y), 1, 7);
    for (const ElementPoint& q : points) {
      if (&q != &p && filled.GetPixel(q.x, q.y) == 1 && drawn.GetPixel(q.x, q.y) == 0) {
        faults += std::string(p.name) + " leaks into " + q.name + "\n";
      }
    }
  }
  return faults;
}

}  // namespace chromalo::testing
