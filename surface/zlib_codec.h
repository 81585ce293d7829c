// The compressed picture data of a PNG file is a zlib stream. Making and reading it
// is left to a library the backend has: zlib itself where there are files, the
// page's own compression streams in the browser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace chromalo {

class ZlibCodec {
 public:
  virtual ~ZlibCodec() = default;
  // A zlib stream of `bytes`.
  virtual std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes) = 0;
  // Decompresses the zlib stream `z` into `out`, refusing one that holds more than
  // `limit` bytes before any more are made; returns why it cannot, empty on success.
  virtual std::string Decompress(std::span<const std::uint8_t> z, std::size_t limit,
                                 std::vector<std::uint8_t>& out) = 0;
};

#ifndef __EMSCRIPTEN__
// zlib's own codec, at its best compression.
ZlibCodec& LibraryZlib();
#endif

}  // namespace chromalo
