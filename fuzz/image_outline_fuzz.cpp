// Fuzzes what an image file of one's own goes through: decoding (with the size read
// from its header first) and the making of its outline.
#include <cstddef>
#include <cstdint>
#include <span>

#include "backends/image_decoder.h"
#include "pictures/outline_maker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const chromalo::DecodedImage decoded = chromalo::DecodeImage(std::span<const std::uint8_t>(data, size));
  // Outlines of small images only, so that each run stays quick; a small canvas
  // reaches every step of the conversion all the same.
  if (decoded.error.empty() && static_cast<long>(decoded.image.width) * decoded.image.height <= 1 << 20) {
    const int detail = size ? data[size - 1] % 7 - 1 : 3;  // out-of-range details too
    chromalo::MakeOutline(decoded.image, 97, 54, detail);
  }
  return 0;
}
