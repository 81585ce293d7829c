#include "surface/short_text.h"

#include <cstdint>

namespace chromalo {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `s`, 0 when there is none.
std::size_t Utf8Length(std::string_view s) {
  const auto byte = [&s](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // C1 control characters are as unreadable as C0 ones.
  const bool control = code >= 0x80 && code < 0xA0;
  return overlong || surrogate || control || code > 0x10FFFF ? 0 : length;
}

}  // namespace

std::string Printable(std::string_view text, std::size_t most) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  std::size_t shown = 0;
  while (!text.empty()) {
    const auto byte = static_cast<std::uint8_t>(text.front());
    std::size_t used = 1;  // bytes of `text` this piece stands for
    std::string piece;
    if (byte == '\\') {
      piece = "\\\\";
    } else if (byte >= 0x20 && byte < 0x7F) {
      piece = text.substr(0, 1);
    } else if (const std::size_t length = byte >= 0x80 ? Utf8Length(text) : 0; length > 0) {
      piece = text.substr(0, length);
      used = length;
    } else {
      piece = {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    }
    // A UTF-8 sequence shows one character, anything else one a byte.
    const std::size_t width = used > 1 ? 1 : piece.size();
    if (shown + width > most) return out + "\u2026";
    out += piece;
    shown += width;
    text.remove_prefix(used);
  }
  return out;
}

std::string Quoted(std::string_view text, std::size_t most) {
  return "'" + Printable(text, most) + "'";
}

}  // namespace chromalo
