/*
 * Turns colour-number pictures into PNG bytes and back, carrying its own checksums and
 * decompressor. Encoding packs the pixels into filtered rows, wraps these in stored blocks and
 * puts the result into chunks. Decoding runs the other way: it walks the chunks, joins the
 * compressed data, inflates it to exactly the size the header implies, compares the checksum, then
 * undoes the filters and unpacks the pixels. The inflater keeps the first error it meets, and its
 * loops stop on it, so a damaged file ends in a message and not in an exception.
 */
#include "surface/indexed_png.h"

#include <algorithm>
#include <cstdlib>

namespace chromalo {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Larger pictures are refused before anything is allocated for them.
constexpr int kLargestSide = 4096;

// Table-driven CRC with the bits reflected, one table step a byte. The inversion on entry cancels
// the one on exit, so passing an earlier result as crc continues that checksum over further bytes.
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

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t x : bytes) {
    // Both sums are reduced at every byte, so neither can overflow 32 bits and each fits its
    // 16-bit half of the result.
    a = (a + x) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t GetBig32(const std::uint8_t* p) {
  // Each byte is widened before its shift; as a plain int, a first byte of 128 or more would be
  // shifted into the sign bit.
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because the checksum covers the type and the data but not
  // the length.
  const std::size_t start = out.size();
  // The array of five holds four letters and the closing zero, which is left out here.
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc32(std::span(out).subspan(start)));
}

// ---- Inflate: the three kinds of deflate block.

class Inflater {
 public:
  // Keeps only a view of the input, so the caller's bytes must outlive the inflater.
  explicit Inflater(std::span<const std::uint8_t> in) : in_(in) {}

  // Appends the inflated bytes to out, up to `limit` of them; the error, or empty.
  std::string Run(std::vector<std::uint8_t>& out, std::size_t limit) {
    out_ = &out;
    limit_ = limit;
    for (bool last = false; !last;) {
      last = Bits(1);
      const int type = Bits(2);
      if (type == 0) {
        Stored();
      } else if (type == 1) {
        Fixed();
      } else if (type == 2) {
        Dynamic();
      } else {
        Fail("a deflate block of unknown type");
      }
      if (!error_.empty()) return error_;
    }
    return error_;
  }
  // Bits loads a byte only when the one before is used up, so this is the first byte not yet
  // touched; bits left over in the last byte read count as consumed. The decoder finds the
  // trailing checksum with it.
  std::size_t consumed() const { return pos_; }

 private:
  // A canonical code: count[n] is how many symbols have codes of n bits, and symbol lists the
  // symbols by code length, then by value. The codes themselves are not stored, as Decode can work
  // them out from the counts.
  struct Huffman {
    std::array<std::uint16_t, 16> count{};
    std::array<std::uint16_t, 320> symbol{};
  };

  void Fail(const char* why) {
    // Later failures often follow from the first, so only the first message is kept.
    if (error_.empty()) error_ = why;
  }

  // Takes bits from the low end of each byte and puts the first one lowest in the result. When the
  // input runs out it returns 0 with the error set, so a caller must look at error_ before
  // trusting the value.
  int Bits(int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
      if (bit_count_ == 0) {
        if (pos_ >= in_.size()) {
          Fail("the compressed data ends early");
          return 0;
        }
        bit_buffer_ = in_[pos_++];
        bit_count_ = 8;
      }
      v |= (bit_buffer_ & 1) << i;
      bit_buffer_ >>= 1;
      --bit_count_;
    }
    return v;
  }

  void Put(std::uint8_t b) {
    // The limit bounds the memory a small but highly compressed input can claim.
    if (out_->size() >= limit_) return Fail("more picture data than the picture holds");
    out_->push_back(b);
  }

  void Stored() {
    bit_count_ = 0;  // to the byte boundary
    if (pos_ + 4 > in_.size()) return Fail("the compressed data ends early");
    const int len = in_[pos_] | in_[pos_ + 1] << 8;
    const int nlen = in_[pos_ + 2] | in_[pos_ + 3] << 8;
    pos_ += 4;
    // The length is followed by its complement: a length of 5 must come with 0xFFFA.
    if (len != (~nlen & 0xFFFF)) return Fail("a stored block's length is damaged");
    if (pos_ + static_cast<std::size_t>(len) > in_.size()) return Fail("the compressed data ends early");
    for (int i = 0; i < len && error_.empty(); ++i) Put(in_[pos_ + i]);
    pos_ += static_cast<std::size_t>(len);
  }

  // Builds a canonical code from code lengths; false when they over-subscribe it.
  static bool Build(Huffman& h, const std::uint8_t* lengths, int n) {
    h.count.fill(0);
    for (int i = 0; i < n; ++i) ++h.count[lengths[i]];
    // left is the number of codes still free at each length. It doubles with every added bit and
    // loses those used: three codes of one bit give 2 - 3 = -1, which is refused. Codes left over
    // are accepted here, and Decode fails if it meets one.
    int left = 1;
    for (int len = 1; len < 16; ++len) {
      left = (left << 1) - h.count[len];
      if (left < 0) return false;
    }
    std::array<std::uint16_t, 16> offsets{};
    // offsets[n] is where the symbols with n-bit codes start in the list; filling in symbol order
    // below keeps equal lengths sorted by value.
    for (int len = 1; len < 15; ++len) offsets[len + 1] = offsets[len] + h.count[len];
    for (int i = 0; i < n; ++i) {
      if (lengths[i] != 0) h.symbol[offsets[lengths[i]]++] = static_cast<std::uint16_t>(i);
    }
    return true;
  }

  // Reads a code from its highest bit down. first is the lowest code of the current length and
  // index the place of its symbol. In the fixed code, 24 symbols have 7 bits, so 8-bit codes start
  // at (0 + 24) * 2 = 48 with index 24; the bits 00110000 make 48 and give symbol[24], which is
  // literal 0. A failed read can still return a symbol, so callers check error_ too.
  int Decode(const Huffman& h) {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len < 16; ++len) {
      code |= Bits(1);
      const int count = h.count[len];
      if (code - count < first) return h.symbol[index + (code - first)];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
      if (!error_.empty()) return -1;
    }
    Fail("a damaged Huffman code");
    return -1;
  }

  void Codes(const Huffman& lengths, const Huffman& distances) {
    static constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr std::uint16_t kDistBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                    33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static constexpr std::uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    // Symbols below 256 are literal bytes, 256 ends the block, and higher ones start a copy.
    // Symbol 265, for example, has base 11 and one extra bit, so it copies 11 or 12 bytes.
    for (;;) {
      const int symbol = Decode(lengths);
      if (!error_.empty()) return;
      if (symbol < 256) {
        Put(static_cast<std::uint8_t>(symbol));
        if (!error_.empty()) return;
        continue;
      }
      if (symbol == 256) return;
      const int li = symbol - 257;
      // The fixed code also assigns codes to 286 and 287, which have no entry in the tables.
      if (li >= 29) return Fail("a damaged length code");
      const int length = kLengthBase[li] + Bits(kLengthExtra[li]);
      const int di = Decode(distances);
      if (!error_.empty()) return;
      if (di < 0 || di >= 30) return Fail("a damaged distance code");
      const std::size_t distance = kDistBase[di] + static_cast<std::size_t>(Bits(kDistExtra[di]));
      if (distance > out_->size()) return Fail("a distance back past the start");
      // The source may overlap the bytes being written: out grows by one with each Put, so the
      // same expression moves on by one. A distance of 1 repeats the last byte length times.
      for (int i = 0; i < length && error_.empty(); ++i) Put((*out_)[out_->size() - distance]);
      if (!error_.empty()) return;
    }
  }

  void Fixed() {
    std::array<std::uint8_t, 288> lengths{};
    std::fill(lengths.begin(), lengths.begin() + 144, 8);
    std::fill(lengths.begin() + 144, lengths.begin() + 256, 9);
    std::fill(lengths.begin() + 256, lengths.begin() + 280, 7);
    std::fill(lengths.begin() + 280, lengths.end(), 8);
    Huffman lit, dist;
    Build(lit, lengths.data(), 288);
    std::array<std::uint8_t, 30> dist_lengths;
    // Thirty codes of 5 bits leave two of the 32 unused; Decode reports those as damaged.
    dist_lengths.fill(5);
    Build(dist, dist_lengths.data(), 30);
    Codes(lit, dist);
  }

  void Dynamic() {
    static constexpr std::uint8_t kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    const int nlen = Bits(5) + 257, ndist = Bits(5) + 1, ncode = Bits(4) + 4;
    if (nlen > 286 || ndist > 30) return Fail("a damaged block header");
    std::array<std::uint8_t, 320> lengths{};
    // Lengths that are not sent stay zero, which marks their symbols as unused.
    for (int i = 0; i < ncode; ++i) lengths[kOrder[i]] = static_cast<std::uint8_t>(Bits(3));
    Huffman code_lengths;
    if (!Build(code_lengths, lengths.data(), 19)) return Fail("a damaged block header");
    std::fill(lengths.begin(), lengths.end(), 0);
    // Literal and distance lengths form one run, so a repeat may cross from the first table into
    // the second; they are split at nlen only when building.
    for (int i = 0; i < nlen + ndist && error_.empty();) {
      const int symbol = Decode(code_lengths);
      if (symbol < 0) return;
      if (symbol < 16) {
        lengths[i++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      int repeat = 0;
      std::uint8_t value = 0;
      if (symbol == 16) {
        if (i == 0) return Fail("a damaged block header");
        value = lengths[i - 1];
        repeat = 3 + Bits(2);
      } else if (symbol == 17) {
        repeat = 3 + Bits(3);
      } else {
        repeat = 11 + Bits(7);
      }
      // Checked before writing, so that a repeat cannot run past the lengths the header announced.
      if (i + repeat > nlen + ndist) return Fail("a damaged block header");
      while (repeat--) lengths[i++] = value;
    }
    if (!error_.empty()) return;
    Huffman lit, dist;
    if (!Build(lit, lengths.data(), nlen) || !Build(dist, lengths.data() + nlen, ndist)) {
      return Fail("a damaged block header");
    }
    Codes(lit, dist);
  }

  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
  int bit_buffer_ = 0;
  int bit_count_ = 0;
  std::vector<std::uint8_t>* out_ = nullptr;
  std::size_t limit_ = 0;
  std::string error_;
};

// Picks whichever of left, above and above-left lies nearest to a + b - c; ties go to a, then b.
// With 10, 20 and 15 the estimate is 15, so c is chosen.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

std::vector<std::uint8_t> EncodeIndexedPng4(const IndexedImage& image, std::span<const Rgb, 16> palette) {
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
      // An odd width leaves the low half of the last byte zero: pixels 1, 2, 3 become 0x12, 0x30.
      const int hi = image.pixels[i] & 15, lo = x + 1 < image.width ? image.pixels[i + 1] & 15 : 0;
      raw.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
  }
  std::vector<std::uint8_t> z{0x78, 0x01};
  for (std::size_t at = 0; at < raw.size() || at == 0;) {
    // A stored block has a 16-bit length, so longer data is split: 70000 bytes make blocks of
    // 65535 and 4465, with only the second marked last.
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + n == raw.size();
    z.insert(z.end(), {static_cast<std::uint8_t>(last), static_cast<std::uint8_t>(n & 0xFF),
                       static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(~n & 0xFF),
                       static_cast<std::uint8_t>((~n >> 8) & 0xFF)});
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
    if (last) break;
  }
  PutBig32(z, Adler32(raw));
  PutChunk(out, "IDAT", z);
  PutChunk(out, "IEND", {});
  return out;
}

std::string DecodeIndexedPng(std::span<const std::uint8_t> bytes, IndexedImage& image) {
  if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    return "not a PNG file";
  }
  int width = 0, height = 0, depth = 0;
  std::vector<std::uint8_t> z;
  bool header = false, end = false;
  for (std::size_t at = kSignature.size(); !end;) {
    // A chunk takes 12 bytes besides its data: length, type and checksum. This test also keeps the
    // subtraction in the next one from wrapping below zero.
    if (at + 12 > bytes.size()) return "the file ends early";
    const std::uint32_t length = GetBig32(&bytes[at]);
    if (length > bytes.size() - at - 12) return "the file ends early";
    const std::uint8_t* type = &bytes[at + 4];
    const std::span<const std::uint8_t> data = bytes.subspan(at + 8, length);
    if (Crc32(bytes.subspan(at + 4, length + 4)) != GetBig32(&bytes[at + 8 + length])) return "a damaged chunk";
    const std::string name(type, type + 4);
    if (name == "IHDR") {
      if (length != 13) return "a damaged header";
      // A value of 2^31 or more turns negative here and is refused by the size test below.
      width = static_cast<int>(GetBig32(&data[0]));
      height = static_cast<int>(GetBig32(&data[4]));
      depth = data[8];
      if (data[9] != 3) return "not an indexed picture";
      if (depth != 1 && depth != 2 && depth != 4 && depth != 8) return "an unusual bit depth";
      if (data[10] != 0 || data[11] != 0 || data[12] != 0) return "an interlaced or unusual picture";
      if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return "an unusual size";
      header = true;
    } else if (name == "IDAT") {
      // The compressed stream may be cut anywhere between chunks, so the pieces are joined before
      // inflating.
      z.insert(z.end(), data.begin(), data.end());
    } else if (name == "IEND") {
      end = true;
    }
    at += 12 + length;
  }
  if (!header) return "no header";
  // Two header bytes and a four-byte checksum are the least possible. The method must be deflate,
  // the two header bytes together a multiple of 31, and a preset dictionary is refused.
  if (z.size() < 6 || (z[0] & 0x0F) != 8 || ((z[0] << 8) | z[1]) % 31 != 0 || (z[1] & 0x20)) {
    return "damaged picture data";
  }
  const std::size_t row_bytes = (static_cast<std::size_t>(width) * depth + 7) / 8;
  // One filter byte precedes each row. The result serves both as the inflater's limit and as the
  // exact size required afterwards.
  const std::size_t expected = (row_bytes + 1) * static_cast<std::size_t>(height);
  std::vector<std::uint8_t> raw;
  raw.reserve(expected);
  Inflater inflater(std::span<const std::uint8_t>(z).subspan(2));
  if (std::string error = inflater.Run(raw, expected); !error.empty()) return error;
  if (raw.size() != expected) return "less picture data than the picture holds";
  // The inflater started after the two header bytes, so its count is short by 2.
  const std::size_t trailer = 2 + inflater.consumed();
  if (trailer + 4 > z.size() || GetBig32(&z[trailer]) != Adler32(raw)) return "damaged picture data";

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
      // a is the byte to the left, b the one above and c the one above-left, all already
      // unfiltered; outside the picture they count as zero.
      const int a = i >= bpp ? row[i - bpp] : 0, b = previous[i], c = i >= bpp ? previous[i - bpp] : 0;
      int v = line[1 + i];
      switch (filter) {
        case 0: break;
        case 1: v += a; break;
        case 2: v += b; break;
        case 3: v += (a + b) / 2; break;
        case 4: v += Paeth(a, b, c); break;
        default: return "a damaged row filter";
      }
      // The cast keeps the sum modulo 256, as the filters need.
      row[i] = static_cast<std::uint8_t>(v);
    }
    for (int x = 0; x < width; ++x) {
      const std::size_t bit = static_cast<std::size_t>(x) * depth;
      // The leftmost pixel is in the highest bits. At 2 bits a pixel, x = 5 starts at bit 10: byte
      // 1, shifted right by 8 - 2 - 2 = 4.
      const int shift = 8 - depth - static_cast<int>(bit % 8);
      image.pixels[static_cast<std::size_t>(y) * width + x] =
          static_cast<std::uint8_t>((row[bit / 8] >> shift) & ((1 << depth) - 1));
    }
    // The finished row becomes the one above. The older bytes left in row do no harm, since each
    // is overwritten before it is read as a left neighbour.
    previous.swap(row);
  }
  return {};
}

}  // namespace chromalo
