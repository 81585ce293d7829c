// Text from outside (script lines, options, file names) made fit for a one-line
// message: non-printable bytes shown escaped, and cut to a readable length.
#pragma once

#include <string>
#include <string_view>

namespace chromalo {

// Characters of outside text a message shows before it cuts the rest to "…".
inline constexpr std::size_t kShownCharacters = 80;

// `text` with control bytes, DEL and bytes that are not UTF-8 shown as \xNN (and a
// backslash as \\), cut with "…" where it would show more than kShownCharacters
// characters (an escape counts as the characters it shows).
std::string Printable(std::string_view text);

// Printable(text) in single quotes.
std::string Quoted(std::string_view text);

}  // namespace chromalo
