// Hit testing of pointer positions: rectangles and bands of pixels, both ends
// included; a rectangle tests y first, then x.
#pragma once

#include <span>

namespace chromalo {

struct HitRegion {
  int x1, x2, y1, y2;
  constexpr bool Contains(int x, int y) const { return y >= y1 && y <= y2 && x >= x1 && x <= x2; }
};

struct Band {
  int low, high;
};

// The 1-based number of the band holding v, or 0 when none does.
constexpr int FindBand(std::span<const Band> bands, int v) {
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (v >= bands[i].low && v <= bands[i].high) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace chromalo
