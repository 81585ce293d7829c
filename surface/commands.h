// The drawing-command language: a turtle that draws lines from the shared pen in the
// drawing colour ("c7 bg5r57u28l57d28"). Moves U D L R E F G H M, prefixes B and N,
// colour C, scale S and paint P.
#pragma once

#include <string_view>

#include "surface/draw_surface.h"

namespace chromalo {

void RunDrawCommands(DrawSurface& surface, std::string_view commands);

}  // namespace chromalo
