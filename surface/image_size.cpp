/*
 * Finds an image's width and height from its leading bytes and turns the result into a reason for
 * refusal, where an empty string means the image is taken. Five small readers, one per format,
 * each check the length and signature before reading the fields at their offsets, and return
 * nothing on a mismatch. ReadImageSize tries them in turn and stamps the kind on the first result.
 * ImageFileProblem judges the file's length first, then its format, and leaves the dimensions to
 * ImageSizeProblem. No state is kept between calls.
 */
#include "surface/image_size.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace chromalo {

namespace {

// The casts matter: a byte of 0x80 or more shifted left by 24 would not fit a signed int.
std::uint32_t Big32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
int Big16(const std::uint8_t* p) { return p[0] << 8 | p[1]; }
int Little16(const std::uint8_t* p) { return p[0] | p[1] << 8; }
int Little24(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16; }

std::optional<ImageSize> PngSize(std::span<const std::uint8_t> b) {
  // Signature, then the IHDR chunk: length, type, width, height.
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  const std::uint32_t w = Big32(b.data() + 16), h = Big32(b.data() + 20);
  // One oversized side sets both to the int maximum, so ImageSizeProblem reports the image as too
  // large; a plain cast would go negative and read as having no pixels.
  if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return ImageSize{0x7FFFFFFF, 0x7FFFFFFF};
  return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<ImageSize> JpegSize(std::span<const std::uint8_t> b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  std::size_t i = 2;
  // Markers up to the first start of frame (SOF0..SOF15 but DHT, JPG and DAC).
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return std::nullopt;
    const int marker = b[i + 1];
    // Step one byte only, so that the second 0xFF can itself start the marker: in FF FF C0 the
    // next pass sees FF C0.
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // These markers stand alone with no length field; reading one would take the following
    // marker's bytes as a length.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    const int length = Big16(b.data() + i + 2);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (i + 9 > b.size()) return std::nullopt;
      // Height is stored before width, after the marker, the length and one precision byte.
      return ImageSize{Big16(b.data() + i + 7), Big16(b.data() + i + 5)};
    }
    if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // scan or end before any frame
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 puts
    // the next marker at 20.
    i += 2 + static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

std::optional<ImageSize> WebpSize(std::span<const std::uint8_t> b) {
  if (b.size() < 30 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WEBP", 4) != 0) {
    return std::nullopt;
  }
  const std::uint8_t* chunk = b.data() + 12;
  if (std::memcmp(chunk, "VP8X", 4) == 0) {  // extended: canvas size less one, 24 bits each
    return ImageSize{Little24(chunk + 12) + 1, Little24(chunk + 15) + 1};
  }
  if (std::memcmp(chunk, "VP8L", 4) == 0) {  // lossless: 14 bits each, less one
    if (chunk[8] != 0x2F) return std::nullopt;
    const std::uint32_t bits = chunk[9] | chunk[10] << 8 | chunk[11] << 16 | std::uint32_t{chunk[12]} << 24;
    // Width is in the low 14 bits and height in the next 14: bits 0xC4063 give 99 and 49, so 100 x
    // 50.
    return ImageSize{static_cast<int>((bits & 0x3FFF) + 1), static_cast<int>(((bits >> 14) & 0x3FFF) + 1)};
  }
  if (std::memcmp(chunk, "VP8 ", 4) == 0) {  // lossy: after the frame tag and start code
    if (chunk[11] != 0x9D || chunk[12] != 0x01 || chunk[13] != 0x2A) return std::nullopt;
    // The top two bits of each field are a scaling hint, not part of the size.
    return ImageSize{Little16(chunk + 14) & 0x3FFF, Little16(chunk + 16) & 0x3FFF};
  }
  return std::nullopt;
}

std::optional<ImageSize> GifSize(std::span<const std::uint8_t> b) {
  if (b.size() < 10 || (std::memcmp(b.data(), "GIF87a", 6) != 0 && std::memcmp(b.data(), "GIF89a", 6) != 0)) {
    return std::nullopt;
  }
  return ImageSize{Little16(b.data() + 6), Little16(b.data() + 8)};
}

std::optional<ImageSize> BmpSize(std::span<const std::uint8_t> b) {
  // The BITMAPINFOHEADER's signed width and height (negative height: top-down rows).
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M' || Little16(b.data() + 14) < 40) return std::nullopt;
  const auto signed32 = [&](std::size_t at) {
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t{b[at + 3]} << 24);
  };
  // Held in 64 bits so that negating the lowest 32-bit value cannot overflow; side then caps it at
  // 0x7FFFFFFF. A height of -480 becomes 480.
  const std::int64_t w = signed32(18), h = signed32(22);
  const auto side = [](std::int64_t v) { return static_cast<int>(std::min<std::int64_t>(v < 0 ? -v : v, 0x7FFFFFFF)); };
  return ImageSize{side(w), side(h)};
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::span<const std::uint8_t> bytes) {
  constexpr std::pair<std::optional<ImageSize> (*)(std::span<const std::uint8_t>), ImageKind> kKinds[] = {
      {PngSize, ImageKind::kPng}, {JpegSize, ImageKind::kJpeg}, {WebpSize, ImageKind::kWebp},
      {GifSize, ImageKind::kGif}, {BmpSize, ImageKind::kBmp}};
  for (const auto& [read, kind] : kKinds) {
    if (std::optional<ImageSize> size = read(bytes)) {
      // The readers leave kind at its default, PNG, so it must be set here.
      size->kind = kind;
      return size;
    }
  }
  return std::nullopt;
}

std::string ImageSizeProblem(const ImageSize& size) {
  if (size.width <= 0 || size.height <= 0) return "it has no pixels";
  // Both limits apply: 10000 x 6000 is within the side limit but is refused for its 60 million
  // pixels, while 8000 x 6000 passes with 48 million.
  if (size.width > kMostImageSide || size.height > kMostImageSide ||
      static_cast<std::int64_t>(size.width) * size.height > kMostImagePixels) {
    return "it is " + std::to_string(size.width) + " x " + std::to_string(size.height) +
           " pixels, more than the " + std::to_string(kMostImagePixels / 1'000'000) + " million (" +
           std::to_string(kMostImageSide) + " on a side) taken";
  }
  return "";
}

// The header must reach the size fields. In a JPEG these can follow long metadata segments, and a
// header ending before them gets the same answer as an unknown format.
std::string ImageFileProblem(std::span<const std::uint8_t> header, std::uint64_t file_size) {
  if (file_size == 0) return "the file is empty";
  if (file_size > kLargestImageFile) {
    return "the file is larger than " + std::to_string(kLargestImageFile >> 20) + " MB";
  }
  const std::optional<ImageSize> size = ReadImageSize(header);
  if (!size) return "it is not a PNG, JPEG, GIF or WebP image";
  // Tested before the dimensions, so a BMP of any size gets this reason.
  if (size->kind == ImageKind::kBmp) return "it is a BMP image, and only PNG, JPEG, GIF and WebP images are taken";
  return ImageSizeProblem(*size);
}

}  // namespace chromalo
