/*
 * Builds and reads whole PNG files in memory. Encoding appends the signature and then the header,
 * palette, picture data and end chunks, all through one helper that adds the length and checksum.
 * Decoding walks the chunks in file order, checking each checksum, and gathers the header fields
 * and compressed bytes; only after the end chunk does it decompress them, undo the row filters and
 * unpack one colour number a pixel. The codec passed in does the compressing both ways. Chunks of
 * other kinds, the palette among them, are checked and then passed over, so a caller gets numbers
 * and no colours.
 */
#include "surface/indexed_png.h"

#include <algorithm>
#include <cstdlib>

namespace chromalo {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Larger pictures are refused before anything is allocated for them.
constexpr int kLargestSide = 4096;

// The table is made on the first call and kept. As the value is inverted on the way in and again
// on the way out, passing an earlier result as `crc` carries that checksum on over more bytes.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t GetBig32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The length counts the data alone, while the checksum covers the four type letters and the data.
// `start` is an index because the inserts may move the vector's storage. The type's closing zero
// byte is not written.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc32(std::span(out).subspan(start)));
}

// Chooses the neighbour (left, above, upper left) nearest to a + b - c. Ties go to a, then b, and
// that order is part of the format. With a = 10, b = 20, c = 15 the estimate is 15, the distances
// are 5, 5 and 0, and c is returned.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

// The image must hold width * height pixels, since the rows are read without a check.
std::vector<std::uint8_t> EncodeIndexedPng4(const IndexedImage& image, std::span<const Rgb, 16> palette,
                                            ZlibCodec& codec) {
  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  std::vector<std::uint8_t> header;
  PutBig32(header, static_cast<std::uint32_t>(image.width));
  PutBig32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {4, 3, 0, 0, 0});  // 4 bits, indexed, deflate, no filter choice, no interlace
  PutChunk(out, "IHDR", header);
  std::vector<std::uint8_t> colours;
  for (const Rgb& c : palette) colours.insert(colours.end(), {c.r, c.g, c.b});
  PutChunk(out, "PLTE", colours);

  // Each row: filter type 0, then two pixels a byte, the left one in the high bits.
  const std::size_t row_bytes = (static_cast<std::size_t>(image.width) + 1) / 2;
  std::vector<std::uint8_t> raw;
  raw.reserve((row_bytes + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.width; x += 2) {
      const std::size_t i = static_cast<std::size_t>(y) * image.width + x;
      // The masks keep a larger number from spilling into its neighbour. A row of 5 pixels takes 3
      // bytes, the last holding pixel 4 in its high bits and 0 in its low ones.
      const int hi = image.pixels[i] & 15, lo = x + 1 < image.width ? image.pixels[i + 1] & 15 : 0;
      raw.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
  }
  const std::vector<std::uint8_t> z = codec.Compress(raw);
  if (z.empty()) return {};
  PutChunk(out, "IDAT", z);
  PutChunk(out, "IEND", {});
  return out;
}

std::string DecodeIndexedPng(std::span<const std::uint8_t> bytes, IndexedImage& image, ZlibCodec& codec) {
  if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    return "not a PNG file";
  }
  int width = 0, height = 0, depth = 0;
  std::vector<std::uint8_t> z;
  bool header = false, end = false;
  for (std::size_t at = kSignature.size(); !end;) {
    // Twelve bytes are the least a chunk takes: length, type and checksum, four each. A file
    // without an end chunk stops here too.
    if (at + 12 > bytes.size()) return "the file ends early";
    const std::uint32_t length = GetBig32(&bytes[at]);
    // Compared by subtraction, which cannot wrap after the check above, so a huge length is
    // refused before `data` is formed.
    if (length > bytes.size() - at - 12) return "the file ends early";
    const std::uint8_t* type = &bytes[at + 4];
    const std::span<const std::uint8_t> data = bytes.subspan(at + 8, length);
    if (Crc32(bytes.subspan(at + 4, length + 4)) != GetBig32(&bytes[at + 8 + length])) return "a damaged chunk";
    const std::string name(type, type + 4);
    if (name == "IHDR") {
      if (length != 13) return "a damaged header";
      // A side of 2^31 or more turns negative here and is refused by the size check below.
      width = static_cast<int>(GetBig32(&data[0]));
      height = static_cast<int>(GetBig32(&data[4]));
      depth = data[8];
      if (data[9] != 3) return "not an indexed picture";
      if (depth != 1 && depth != 2 && depth != 4 && depth != 8) return "an unusual bit depth";
      if (data[10] != 0 || data[11] != 0 || data[12] != 0) return "an interlaced or unusual picture";
      if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return "an unusual size";
      header = true;
    } else if (name == "IDAT") {
      // The data chunks are pieces of one zlib stream, cut anywhere, so they are joined before
      // decompressing.
      z.insert(z.end(), data.begin(), data.end());
    } else if (name == "IEND") {
      end = true;
    }
    at += 12 + length;
  }
  if (!header) return "no header";
  // Rounded up to whole bytes: 5 pixels of 2 bits are 10 bits, so 2 bytes. Each row has a filter
  // byte before it, so 3 such rows need 9 bytes.
  const std::size_t row_bytes = (static_cast<std::size_t>(width) * depth + 7) / 8;
  const std::size_t expected = (row_bytes + 1) * static_cast<std::size_t>(height);
  std::vector<std::uint8_t> raw;
  if (std::string error = codec.Decompress(z, expected, raw); !error.empty()) return error;
  // The row loop below indexes `raw` unchecked and relies on this exact size.
  if (raw.size() != expected) return "less picture data than the picture holds";
  // The first block's type, in bits 1-2 of the byte after the zlib header: 0 is stored.
  image.uncompressed = z.size() > 2 && (z[2] >> 1 & 3) == 0;

  // Undo the row filters, then unpack the pixels.
  std::vector<std::uint8_t> previous(row_bytes, 0), row(row_bytes);
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height, 0);
  constexpr std::size_t bpp = 1;  // bytes a complete pixel takes, rounded up, for indexed pictures
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* line = &raw[static_cast<std::size_t>(y) * (row_bytes + 1)];
    const int filter = line[0];
    for (std::size_t i = 0; i < row_bytes; ++i) {
      const int a = i >= bpp ? row[i - bpp] : 0, b = previous[i], c = i >= bpp ? previous[i - bpp] : 0;
      int v = line[1 + i];
      switch (filter) {
        case 0: break;
        case 1: v += a; break;
        case 2: v += b; break;
        case 3: v += (a + b) / 2; break;
        case 4: v += Paeth(a, b, c); break;
        // By now the image has its new size and perhaps some rows, so its contents mean nothing
        // after this error.
        default: return "a damaged row filter";
      }
      // Filters work modulo 256, so the cast drops the carry.
      row[i] = static_cast<std::uint8_t>(v);
    }
    for (int x = 0; x < width; ++x) {
      const std::size_t bit = static_cast<std::size_t>(x) * depth;
      // The leftmost pixel lies in the highest bits. At depth 2, pixel 5 starts at bit 10: byte 1,
      // shifted right by 8 - 2 - 2 = 4.
      const int shift = 8 - depth - static_cast<int>(bit % 8);
      image.pixels[static_cast<std::size_t>(y) * width + x] =
          static_cast<std::uint8_t>((row[bit / 8] >> shift) & ((1 << depth) - 1));
    }
    // The finished row becomes the one above. The old bytes now in `row` do no harm, as each is
    // overwritten before it is read as a left neighbour.
    previous.swap(row);
  }
  return {};
}

}  // namespace chromalo
