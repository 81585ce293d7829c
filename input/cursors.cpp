// Turns the text rows of the two pointer shapes into the 64-byte cursor record and
// installs it through the mouse services.
#include "input/cursors.h"

namespace chromalo {

std::int16_t RowBitsValue(std::string_view row) {
  std::int32_t value = 0;
  int bit = 0;
  for (auto it = row.rbegin(); it != row.rend(); ++it, ++bit) {
    if (*it == '1' && bit < 31) value += std::int32_t{1} << bit;
  }
  // Only the low 16 bits form the word; a leading "1" makes it negative.
  value &= 0xFFFF;
  if (value > 32767) value -= 65536;
  return static_cast<std::int16_t>(value);
}

CursorRecord BuildCursorRecord(int cursor_kind) {
  const CursorShape& rows = cursor_kind == kPaintCanCursor ? PaintCanCursor : HandCursor;
  CursorRecord record;
  record.fill(0xFF);
  for (std::size_t k = 0; k < 16; ++k) {
    const auto word = static_cast<std::uint16_t>(RowBitsValue(rows[k]));
    record[32 + 2 * k] = static_cast<std::uint8_t>(word & 0xFF);
    record[33 + 2 * k] = static_cast<std::uint8_t>(word >> 8);
  }
  return record;
}

void SelectCursor(MouseDriver& mouse, int cursor_kind) {
  const CursorRecord record = BuildCursorRecord(cursor_kind);
  mouse.MouseSetCursor(kCursorHotX, kCursorHotY, record);
}

}  // namespace chromalo
