/*
 * Makes and reads zlib streams with the zlib library, each in one call over buffers held whole in
 * memory. LibraryZlib hands out a single shared codec that keeps nothing between calls.
 */
#include <zlib.h>

#include "surface/zlib_codec.h"

namespace chromalo {

namespace {

class Library final : public ZlibCodec {
 public:
  std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes) override {
    // The worst-case size gives compress2 room to finish in one call. `size` goes in as the
    // capacity and comes back as the bytes written.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> z(size);
    if (compress2(z.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK) {
      // Empty can only mean failure: even the stream of no bytes has a header and a checksum.
      return {};
    }
    z.resize(size);
    return z;
  }

  std::string Decompress(std::span<const std::uint8_t> z, std::size_t limit, std::vector<std::uint8_t>& out) override {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return "out of memory";
    // One byte more than the limit shows a stream that holds more.
    out.assign(limit + 1, 0);
    stream.next_in = const_cast<Bytef*>(z.data());
    stream.avail_in = static_cast<uInt>(z.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const std::size_t made = stream.total_out;
    const std::string message = stream.msg ? stream.msg : "";
    inflateEnd(&stream);
    out.resize(made);
    // Checked before the result, because a stream of exactly limit + 1 bytes fits the buffer and
    // ends with Z_STREAM_END.
    if (made > limit) return "more picture data than the picture holds";
    if (result == Z_STREAM_END) return {};
    if (result == Z_DATA_ERROR) return "damaged picture data" + (message.empty() ? "" : " (" + message + ")");
    if (result == Z_MEM_ERROR) return "out of memory";
    return "the compressed data ends early";
  }
};

}  // namespace

ZlibCodec& LibraryZlib() {
  static Library library;
  return library;
}

}  // namespace chromalo
