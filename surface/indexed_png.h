// PNG files of colour numbers, encoded and decoded in memory, so that every backend
// (the browser too) keeps a child's pictures in the same form. The file's chunks are
// made and read here; its compressed picture data by the backend's zlib codec.
// Encoding writes 4-bit indexed pictures; decoding takes any non-interlaced indexed
// PNG of 1, 2, 4 or 8 bits a pixel, compressed or stored.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "surface/draw_surface.h"
#include "surface/zlib_codec.h"

namespace chromalo {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // one colour number a pixel, rows top to bottom
  // Read from a file whose data is stored uncompressed (an older one, or one kept as
  // a browser page was left).
  bool uncompressed = false;
};

// Pixel values must be 0..15; the palette gives their colours in the file. Nothing
// when the codec fails.
std::vector<std::uint8_t> EncodeIndexedPng4(const IndexedImage& image, std::span<const Rgb, 16> palette,
                                            ZlibCodec& codec);

// Decodes `bytes` into `image`; returns why it cannot, empty on success.
std::string DecodeIndexedPng(std::span<const std::uint8_t> bytes, IndexedImage& image, ZlibCodec& codec);

}  // namespace chromalo
