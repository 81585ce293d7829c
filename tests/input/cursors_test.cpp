// The two pointer shapes: row values, the 64-byte records built from them, and the
// shape they install.
#include "input/cursors.h"

#include <gtest/gtest.h>

#include <string>

#include "backends/headless/headless_platform.h"

namespace chromalo {
namespace {

// A row reads as a signed 16-bit number with its leftmost character as the top bit.
// "0000100000010000" is 2048 + 16 = 2064, while "1101011010101010" has the top bit set and is
// 54954 - 65536 = -10582.
TEST(Cursors, RowBitsValue) {
  struct Case {
    std::string row;
    int value;
  };
  const Case cases[] = {
      {std::string(16, '0'), 0},
      {std::string(16, '1'), -1},
      {"1" + std::string(15, '0'), -32768},
      {"0" + std::string(15, '1'), 32767},
      {"0000100000010000", 2064},
      {"1101011010101010", -10582},
      {"0000000000000001", 1},
      {"000000000000001x", 2},  // any character but "1" adds nothing
  };
  for (const Case& c : cases) EXPECT_EQ(RowBitsValue(c.row), c.value) << c.row;
}

// The row words of the shape tables, checked against the text rows.
TEST(Cursors, ShapesGiveTheirRowWords) {
  constexpr std::uint16_t paint_can[16] = {0x0180, 0x0240, 0x0420, 0x0FF0, 0x1FF8, 0x1008,
                                           0x1FF8, 0x1008, 0x16A8, 0x14E8, 0x16A8, 0x14A8,
                                           0x1008, 0x1FF8, 0x1008, 0x0FF0};
  constexpr std::uint16_t hand[16] = {0x0800, 0x1400, 0x1400, 0x1400, 0x1400, 0x1554,
                                      0xD6AA, 0xB6AA, 0x86AA, 0x4002, 0x2002, 0x1004,
                                      0x0808, 0x0810, 0x0810, 0x0810};
  for (std::size_t k = 0; k < 16; ++k) {
    EXPECT_EQ(PaintCanCursor[k].size(), 16u);
    EXPECT_EQ(HandCursor[k].size(), 16u);
    EXPECT_EQ(static_cast<std::uint16_t>(RowBitsValue(PaintCanCursor[k])), paint_can[k]) << k;
    // The cast back to 16 unsigned bits is needed because a row starting with "1" has a negative
    // value: the hand's row 6 gives -10582, which equals 0xD6AA only after the cast.
    EXPECT_EQ(static_cast<std::uint16_t>(RowBitsValue(HandCursor[k])), hand[k]) << k;
  }
}

TEST(Cursors, RecordBytes) {
  const CursorRecord hand = BuildCursorRecord(kHandCursor);
  const CursorRecord can = BuildCursorRecord(kPaintCanCursor);
  for (std::size_t i = 0; i < 32; ++i) {
    EXPECT_EQ(hand[i], 0xFF) << i;
    EXPECT_EQ(can[i], 0xFF) << i;
  }
  // The first 32 bytes hold the screen mask and the last 32 the cursor mask, as 16 words with the
  // low byte first. Byte 44 therefore starts cursor word (44 - 32) / 2 = 6, the hand's 0xD6AA,
  // stored as AA then D6.
  EXPECT_EQ(hand[44], 0xAA);
  EXPECT_EQ(hand[45], 0xD6);
  EXPECT_EQ(can[32], 0x80);
  EXPECT_EQ(can[33], 0x01);
  EXPECT_EQ(can[62], 0xF0);
  EXPECT_EQ(can[63], 0x0F);
}

TEST(Cursors, SelectInstallsTheShapeWithHotSpotEightZero) {
  HeadlessPlatform platform;
  MouseDriver mouse(platform);
  mouse.MouseReset();
  for (int kind : {kPaintCanCursor, kHandCursor}) {
    SelectCursor(mouse, kind);
    // This is a copy, so it still holds the first installation when the same kind is selected
    // again below; the second selection must leave the cursor mask unchanged.
    const PointerShape first = platform.pointer_shape();
    const CursorShape& rows = kind == kPaintCanCursor ? PaintCanCursor : HandCursor;
    for (std::size_t k = 0; k < 16; ++k) {
      EXPECT_EQ(first.screen_mask[k], 0xFFFF);
      EXPECT_EQ(first.cursor_mask[k], static_cast<std::uint16_t>(RowBitsValue(rows[k])));
    }
    EXPECT_EQ(first.hot_x, 8);
    EXPECT_EQ(first.hot_y, 0);
    SelectCursor(mouse, kind);
    EXPECT_EQ(platform.pointer_shape().cursor_mask, first.cursor_mask);
  }
}

}  // namespace
}  // namespace chromalo
