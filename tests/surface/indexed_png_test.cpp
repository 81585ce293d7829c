// Indexed PNG files: what is written reads back exactly and small, files of another
// writer and of the older uncompressed form read too, and damaged files are refused
// with a reason instead of being half read.
#include "surface/indexed_png.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "surface/png_writer.h"
#include "tests/support/stored_zlib.h"
#include "tests/support/temp_folder.h"

namespace chromalo {
namespace {

std::array<Rgb, 16> Palette() {
  std::array<Rgb, 16> p{};
  for (int c = 0; c < 16; ++c) p[c] = ExpandDisplayColour(kDefaultPalette[c]);
  return p;
}

IndexedImage Sample(int width, int height) {
  IndexedImage image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.pixels.push_back(static_cast<std::uint8_t>((i * 7 + i / width) % 16));
  return image;
}

ZlibCodec& Zlib() { return LibraryZlib(); }

TEST(IndexedPng, WhatIsWrittenReadsBackExactly) {
  // Odd widths end a row in half a byte.
  for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {496, 280}, {640, 350}}) {
    const IndexedImage image = Sample(w, h);
    IndexedImage back;
    ASSERT_EQ(DecodeIndexedPng(EncodeIndexedPng4(image, Palette(), Zlib()), back, Zlib()), "") << w << "x" << h;
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    EXPECT_EQ(back.pixels, image.pixels);
  }
}

TEST(IndexedPng, AFlatPictureIsSmallAndAnOldUncompressedFileStillReads) {
  // A canvas of a few flat regions, as a coloured picture is.
  IndexedImage flat{504, 280, {}};
  for (int y = 0; y < flat.height; ++y) {
    for (int x = 0; x < flat.width; ++x) flat.pixels.push_back(x == 100 || y == 50 ? 7 : x < 100 ? 4 : y < 50 ? 1 : 14);
  }
  const std::vector<std::uint8_t> small = EncodeIndexedPng4(flat, Palette(), Zlib());
  EXPECT_LT(small.size(), 2000u);
  testing::StoredZlib stored;
  const std::vector<std::uint8_t> old = EncodeIndexedPng4(flat, Palette(), stored);
  EXPECT_GT(old.size(), 504u * 280 / 2);
  IndexedImage back;
  ASSERT_EQ(DecodeIndexedPng(old, back, Zlib()), "");
  EXPECT_EQ(back.pixels, flat.pixels);
}

using IndexedPngFiles = testing::TempFolderTest;

TEST_F(IndexedPngFiles, ReadsACompressedFileOfAnotherWriter) {
  DrawSurface s;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) s.PutPixel(x, y, static_cast<std::uint8_t>((x / 7 + y / 3) % 16));
  }
  WriteSurfacePng(Path("screen.png"), s);
  std::ifstream file(Path("screen.png"), std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  IndexedImage image;
  ASSERT_EQ(DecodeIndexedPng(bytes, image, Zlib()), "");
  ASSERT_EQ(image.width, kScreenWidth);
  EXPECT_TRUE(std::equal(image.pixels.begin(), image.pixels.end(), s.page(0).begin()));
}

TEST(IndexedPng, DamagedFilesAreRefusedWithAReason) {
  const std::vector<std::uint8_t> good = EncodeIndexedPng4(Sample(40, 30), Palette(), Zlib());
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases = {{"empty", {}}, {"not a PNG", {'h', 'e', 'l', 'l', 'o'}}};
  cases.push_back({"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)});
  std::vector<std::uint8_t> flipped = good;
  flipped[good.size() / 2] ^= 0x40;
  cases.push_back({"a byte changed", flipped});
  // A header of 40 x 30 pixels over the data of a picture far larger: a bomb is
  // refused as soon as it holds more than the header's picture.
  std::vector<std::uint8_t> bomb = EncodeIndexedPng4(Sample(4000, 4000), Palette(), Zlib());
  const std::vector<std::uint8_t> small_header(good.begin() + 8, good.begin() + 33);
  std::copy(small_header.begin(), small_header.end(), bomb.begin() + 8);
  cases.push_back({"more data than its header's picture", bomb});
  for (const Case& c : cases) {
    IndexedImage image;
    EXPECT_NE(DecodeIndexedPng(c.bytes, image, Zlib()), "") << c.name;
  }
}

}  // namespace
}  // namespace chromalo
