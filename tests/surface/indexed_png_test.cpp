// Indexed PNG files made and read without a library: what is written reads back
// exactly, a file compressed by another writer reads too, and damaged files are
// refused with a reason instead of being half read.
#include "surface/indexed_png.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "surface/png_writer.h"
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

TEST(IndexedPng, WhatIsWrittenReadsBackExactly) {
  // Odd widths end a row in half a byte; a big picture needs several stored blocks.
  for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {496, 280}, {640, 350}}) {
    const IndexedImage image = Sample(w, h);
    IndexedImage back;
    ASSERT_EQ(DecodeIndexedPng(EncodeIndexedPng4(image, Palette()), back), "") << w << "x" << h;
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    EXPECT_EQ(back.pixels, image.pixels);
  }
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
  ASSERT_EQ(DecodeIndexedPng(bytes, image), "");
  ASSERT_EQ(image.width, kScreenWidth);
  EXPECT_TRUE(std::equal(image.pixels.begin(), image.pixels.end(), s.page(0).begin()));
}

TEST(IndexedPng, DamagedFilesAreRefusedWithAReason) {
  const std::vector<std::uint8_t> good = EncodeIndexedPng4(Sample(40, 30), Palette());
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases = {{"empty", {}}, {"not a PNG", {'h', 'e', 'l', 'l', 'o'}}};
  cases.push_back({"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)});
  std::vector<std::uint8_t> flipped = good;
  flipped[good.size() / 2] ^= 0x40;
  cases.push_back({"a byte changed", flipped});
  for (const Case& c : cases) {
    IndexedImage image;
    EXPECT_NE(DecodeIndexedPng(c.bytes, image), "") << c.name;
  }
}

}  // namespace
}  // namespace chromalo
