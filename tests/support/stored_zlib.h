// The codec that wrote older kept files: zlib's stored blocks, nothing compressed.
#pragma once

#include <zlib.h>

#include "surface/zlib_codec.h"

namespace chromalo::testing {

class StoredZlib final : public ZlibCodec {
 public:
  std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes) override {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> z(size);
    compress2(z.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_NO_COMPRESSION);
    z.resize(size);
    return z;
  }
  std::string Decompress(std::span<const std::uint8_t> z, std::size_t limit, std::vector<std::uint8_t>& out) override {
    return LibraryZlib().Decompress(z, limit, out);
  }
};

}  // namespace chromalo::testing
