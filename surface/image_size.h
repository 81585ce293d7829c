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

// Image files larger than this are not read.
inline constexpr std::uint64_t kLargestImageFile = 256u << 20;

// Why an image file of `file_size` bytes that starts with `header` is not taken,
// judged before any pixel is decoded: empty when it is a PNG, JPEG, GIF or WebP image
// of a size taken. BMP headers are read to say what a file is, but not taken.
std::string ImageFileProblem(std::span<const std::uint8_t> header, std::uint64_t file_size);

}  // namespace chromalo
