// PNG files of colour numbers, encoded and decoded in memory without any library,
// so that every backend (the browser too) keeps a child's pictures in the same
// bytes. Encoding writes 4-bit indexed pictures with uncompressed deflate blocks;
// decoding takes any non-interlaced indexed PNG of 1, 2, 4 or 8 bits a pixel.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "surface/draw_surface.h"

namespace chromalo {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // one colour number a pixel, rows top to bottom
};

// Pixel values must be 0..15; the palette gives their colours in the file.
std::vector<std::uint8_t> EncodeIndexedPng4(const IndexedImage& image, std::span<const Rgb, 16> palette);

// Decodes `bytes` into `image`; returns why it cannot, empty on success.
std::string DecodeIndexedPng(std::span<const std::uint8_t> bytes, IndexedImage& image);

}  // namespace chromalo
