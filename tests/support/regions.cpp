/*
 * Splits the black pixels of a drawn canvas into four-connected regions, and tests whether fills
 * stay inside the elements they start in. RegionFaults fills from one point at a time and looks
 * for the new colour at the other points. MapRegions takes labels and sizes from Label, then finds
 * the widths in a second pass over those labels. Label indices count from the canvas corner, while
 * callers pass screen coordinates.
 */
#include "tests/support/regions.h"

#include <algorithm>

#include "program/text_grid.h"
#include "surface/fill.h"

namespace chromalo::testing {

namespace {

constexpr int kLeft = 15, kRight = 497, kTop = 29, kBottom = 297;
constexpr int kColumns = kRight - kLeft + 1, kRows = kBottom - kTop + 1;

// Each canvas pixel's region number (-1 on outlines), numbered in reading order.
std::vector<int> Label(const DrawSurface& s, std::vector<Region>* regions) {
  std::vector<int> label(kColumns * kRows, -1);
  std::vector<int> stack;
  for (int y = kTop; y <= kBottom; ++y) {
    for (int x = kLeft; x <= kRight; ++x) {
      const int at = (y - kTop) * kColumns + (x - kLeft);
      if (label[at] != -1 || s.GetPixel(x, y) != 0) continue;
      const int id = static_cast<int>(regions->size());
      // Width stays 0 here; MapRegions raises it once all labels are known.
      regions->push_back({x, y, 0, 0});
      label[at] = id;
      stack.assign(1, at);
      while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        ++(*regions)[id].pixels;
        const int px = p % kColumns, py = p / kColumns;
        const int next[4][2] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
        for (const auto& n : next) {
          // Without the column test, index 482 at the right edge would step to 483, the first
          // pixel of the next row, and join unconnected regions.
          if (n[0] < 0 || n[0] >= kColumns || n[1] < 0 || n[1] >= kRows) continue;
          const int q = n[1] * kColumns + n[0];
          if (label[q] != -1 || s.GetPixel(n[0] + kLeft, n[1] + kTop) != 0) continue;
          // Labelling on push, not on pop, keeps a pixel from entering the stack twice, so the
          // region's size stays exact.
          label[q] = id;
          stack.push_back(q);
        }
      }
    }
  }
  return label;
}

}  // namespace

DrawSurface DrawnPicture(std::span<const PictureOp> picture) {
  DrawSurface drawn;
  ClearCanvas(drawn);
  RunPicture(drawn, picture);
  drawn.ResetViewport();
  return drawn;
}

std::string RegionFaults(std::span<const PictureOp> picture, std::span<const ElementPoint> points) {
  const DrawSurface drawn = DrawnPicture(picture);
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
      // A point that already lay off black before the fill is no sign of a leak.
      if (&q != &p && filled.GetPixel(q.x, q.y) == 1 && drawn.GetPixel(q.x, q.y) == 0) {
        faults += std::string(p.name) + " leaks into " + q.name + "\n";
      }
    }
  }
  return faults;
}

RegionMap MapRegions(const DrawSurface& surface) {
  RegionMap map;
  map.label = Label(surface, &map.regions);
  const std::vector<int>& label = map.label;
  // side[p]: the largest square of one region's pixels whose lower right corner is p.
  std::vector<int> side(label.size(), 0);
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      const int p = y * kColumns + x;
      if (label[p] < 0) continue;
      int s = 1;
      if (x > 0 && y > 0) {
        const int up = p - kColumns, left = p - 1, diagonal = p - kColumns - 1;
        if (label[up] == label[p] && label[left] == label[p] && label[diagonal] == label[p]) {
          // The smallest neighbouring square limits this one: in a 3 by 3 block the rows become 1
          // 1 1, 1 2 2 and 1 2 3.
          s = 1 + std::min({side[up], side[left], side[diagonal]});
        }
      }
      side[p] = s;
      Region& r = map.regions[label[p]];
      r.width = std::max(r.width, s);
    }
  }
  return map;
}

int RegionMap::At(int x, int y) const {
  // The bounds test must come first, since a column beyond the edge would index a pixel in another
  // row.
  if (x < kLeft || x > kRight || y < kTop || y > kBottom) return -1;
  return label[(y - kTop) * kColumns + (x - kLeft)];
}

}  // namespace chromalo::testing
