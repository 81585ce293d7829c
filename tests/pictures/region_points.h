// The named element points of every picture of the three sets, for the region tests that
// run over all pictures alike.
#pragma once

#include <span>

#include "tests/support/regions.h"

namespace chromalo {

struct PictureRegions {
  int number;
  std::span<const testing::ElementPoint> points;
};

// Pictures 1..14 of set 1 and 1..15 of sets 2 and 3, in order.
std::span<const PictureRegions> Set1RegionPoints();
std::span<const PictureRegions> Set2RegionPoints();
std::span<const PictureRegions> Set3RegionPoints();

}  // namespace chromalo
