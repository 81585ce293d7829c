// Text from outside (script lines, options, file names) made fit for a one-line
// message: non-printable bytes shown escaped, and cut to a readable length.
#pragma once

#include <string>
#include <string_view>

namespace chromalo {

// Characters of outside text a message shows before it cuts the rest to "…": of
// a word or a line, and of a file's path (long enough for any path met in use).
inline constexpr std::size_t kShownCharacters = 80;
inline constexpr std::size_t kShownPathCharacters = 320;

// `text` with control bytes, DEL and bytes that are not UTF-8 shown as \xNN (and a
// backslash as \\), cut with "…" where it would show more than kShownCharacters
// characters (an escape counts as the characters it shows), or `most` characters.
std::string Printable(std::string_view text, std::size_t most = kShownCharacters);

// Printable(text, most) in single quotes.
std::string Quoted(std::string_view text, std::size_t most = kShownCharacters);
// A file's path for a message: Quoted with kShownPathCharacters.
inline std::string QuotedPath(std::string_view path) { return Quoted(path, kShownPathCharacters); }

}  // namespace chromalo
