// Code page 437 and Unicode: the character each code shows as (code 0 as a blank),
// UTF-8 output of screen codes, and decoding of script text back into codes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace chromalo {

extern const std::array<char32_t, 256> kCp437ToUnicode;

// Appends the UTF-8 form of the character that `code` shows as.
void AppendCp437AsUtf8(std::uint8_t code, std::string& out);

// Decodes one UTF-8 character at `pos` into its code page 437 code and advances
// `pos`; -1 (pos unchanged) when the bytes are not valid UTF-8 or the character has
// no code. ASCII bytes, control characters included, are their own codes.
int NextCp437Code(std::string_view text, std::size_t& pos);

}  // namespace chromalo
