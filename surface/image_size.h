// The width and height an image file declares in its header, read without decoding
// it, so that images too large to take are refused before any pixel is made.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace chromalo {

enum class ImageKind { kPng, kJpeg, kWebp, kGif, kBmp };

struct ImageSize {
  int width = 0, height = 0;
  ImageKind kind = ImageKind::kPng;
};

// PNG, JPEG, WebP, GIF and BMP headers; nothing for anything else or a header cut
// short.
std::optional<ImageSize> ReadImageSize(std::span<const std::uint8_t> bytes);

// The largest image taken: pixels in all, and pixels on a side.
inline constexpr std::int64_t kMostImagePixels = 50'000'000;
inline constexpr int kMostImageSide = 16384;

// Why an image of this size is not taken; empty when it is.
std::string ImageSizeProblem(const ImageSize& size);

}  // namespace chromalo
