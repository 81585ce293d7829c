// An image's pixels as straight-alpha RGBA bytes, row by row: what a decoded image
// file gives, before it is made into anything the screen can show.
#pragma once

#include <cstdint>
#include <vector>

namespace chromalo {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace chromalo
