// Decodes image files (PNG, JPEG, GIF and WebP) into RGBA pixels, refusing images too large to take before decoding them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "pictures/outline_maker.h"
#include "surface/image_size.h"
#include "surface/platform.h"

namespace chromalo {

struct DecodedImage {
  RgbaImage image;
  std::string error;  // why nothing was decoded, in a few words; empty on success
};

// An animated PNG, GIF or WebP gives its first frame; a JPEG is turned upright as its
// EXIF orientation says.
DecodedImage DecodeImage(std::span<const std::uint8_t> bytes);

// Reads and decodes an image file: the image, or why it cannot be taken.
GivenImage ReadImageFile(const std::string& path);

}  // namespace chromalo
