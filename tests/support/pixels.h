// Pixel helpers for exact expectations: the set of pixels that are not black in a
// rectangle of page 0, and the first difference between two pages.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "program/layout.h"
#include "surface/draw_surface.h"

namespace chromalo::testing {

using Pixels = std::set<std::pair<int, int>>;

inline Pixels Lit(const DrawSurface& s, int x1 = 0, int y1 = 0, int x2 = kScreenWidth - 1,
                  int y2 = kScreenHeight - 1) {
  Pixels lit;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (s.GetPixel(x, y) != 0) lit.insert({x, y});
    }
  }
  return lit;
}

// The first pixel where two pages differ, or "" when they are the same.
inline std::string FirstDifference(const Page& a, const Page& b) {
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    if (a[i] != b[i]) {
      return "(" + std::to_string(i % kScreenWidth) + "," + std::to_string(i / kScreenWidth) +
             "): " + std::to_string(a[i]) + " then " + std::to_string(b[i]);
    }
  }
  return "";
}

// The first canvas pixel where two screens differ, or "" when none does.
inline std::string CanvasDifference(const DrawSurface& a, const DrawSurface& b) {
  const HitRegion& c = layout::kCanvasPixels;
  for (int y = c.y1; y <= c.y2; ++y) {
    for (int x = c.x1; x <= c.x2; ++x) {
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) {
        return "(" + std::to_string(x) + "," + std::to_string(y) + "): " + std::to_string(a.GetPixel(x, y)) +
               " then " + std::to_string(b.GetPixel(x, y));
      }
    }
  }
  return "";
}

}  // namespace chromalo::testing
