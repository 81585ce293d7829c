// The named element points of every picture of both sets, for the region tests that
// run over all pictures alike.
#pragma once

#include <span>

#include "tests/support/regions.h"

namespace chromalo {

struct PictureRegions {
  int number;
  std::span<const testing::ElementPoint> points;
};

// Pictures 1..14 of set 1 and 1..15 of set 2, in order.
std::span<const PictureRegions> Set1RegionPoints();
std::span<const PictureRegions> Set2RegionPoints();

}  // namespace chromalo
