// Fuzzes the reading of kept pictures: any bytes either decode into a picture of the
// size the header gives or are refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "surface/indexed_png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chromalo::IndexedImage image;
  if (chromalo::DecodeIndexedPng(std::span(data, size), image, chromalo::LibraryZlib()).empty() &&
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    std::abort();
  }
  return 0;
}
