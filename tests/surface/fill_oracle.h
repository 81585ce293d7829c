// The boundary fill as first written: a first-in first-out queue of row requests
// processed one by one, each span re-scanned whenever a request reaches it. Kept
// only to check the shipped fill against, pixel for pixel, and to time it; the
// program never calls it.
#pragma once

#include "surface/fill.h"

namespace chromalo::fill_oracle {

void OracleFillRegion(DrawSurface& surface, PointArg seed, ColourArg paint = std::nullopt,
                      ColourArg border = std::nullopt);

void OracleFillPattern(DrawSurface& surface, PointArg seed, const TilePattern& pattern,
                       ColourArg border = std::nullopt);

}  // namespace chromalo::fill_oracle
