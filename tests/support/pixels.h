// The set of pixels that are not black in a rectangle of page 0 (the whole screen by
// default), for exact pixel expectations written as sets of points.
#pragma once

#include <set>
#include <utility>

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

}  // namespace chromalo::testing
