// The program's icon: the title sequence's logo figure drawn on a fresh surface,
// with the black around it made transparent, fitted into a square at the display's
// 4:3 pixel shape. Used by the icon tool of the install and by the browser page.
#pragma once

#include <cstdint>
#include <vector>

namespace chromalo {

// size x size RGBA pixels (straight alpha), rows top to bottom.
std::vector<std::uint8_t> RenderLogoIcon(int size);

}  // namespace chromalo
