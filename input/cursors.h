// The two pointer shapes, kept as 16 text rows of "0" and "1", and the 64-byte
// record built from them for the mouse services.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "input/mouse.h"

namespace chromalo {

inline constexpr int kPaintCanCursor = 1;
inline constexpr int kHandCursor = 2;

using CursorRecord = std::array<std::uint8_t, 64>;

// A pointer shape as 16 text rows, leftmost character = leftmost pixel; "1" is a
// pixel shown inverted, "0" one that lets the screen show through.
using CursorShape = std::array<std::string_view, 16>;

inline constexpr CursorShape PaintCanCursor = {
    "0000000110000000", "0000001001000000", "0000010000100000", "0000111111110000",
    "0001111111111000", "0001000000001000", "0001111111111000", "0001000000001000",
    "0001011010101000", "0001010011101000", "0001011010101000", "0001010010101000",
    "0001000000001000", "0001111111111000", "0001000000001000", "0000111111110000"};

inline constexpr CursorShape HandCursor = {
    "0000100000000000", "0001010000000000", "0001010000000000", "0001010000000000",
    "0001010000000000", "0001010101010100", "1101011010101010", "1011011010101010",
    "1000011010101010", "0100000000000010", "0010000000000010", "0001000000000100",
    "0000100000001000", "0000100000010000", "0000100000010000", "0000100000010000"};

// Hot spot of both shapes: column 8, row 0 of the image.
inline constexpr int kCursorHotX = 8;
inline constexpr int kCursorHotY = 0;

// The row's bits as a 16-bit signed word, the last character being bit 0.
std::int16_t RowBitsValue(std::string_view row);
// All-ones screen mask, then the shape's row words little-endian; any kind other
// than the paint can gives the hand.
CursorRecord BuildCursorRecord(int cursor_kind);
// Builds the record of the shape named by the kind and installs it, hot spot (8, 0).
void SelectCursor(MouseDriver& mouse, int cursor_kind);

}  // namespace chromalo
