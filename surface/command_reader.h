// The byte reader shared by the drawing-command and sound-string languages: skips
// blanks and tabs, takes letters as upper case, and reads the optional numbers that
// follow a command.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace chromalo {

class CommandReader {
 public:
  explicit CommandReader(std::string_view text) : text_(text) {}

  // The next byte after blanks and tabs, upper-cased; nullopt at the end.
  std::optional<char> Next();
  // The next byte as Next() would return it, without taking it.
  std::optional<char> Peek();
  void PushBack() { --pos_; }
  bool AtEnd();

  // A number after a command, or nullopt when it is missing (end of text or a
  // letter follows). Raises "Illegal function call" for a fifth digit followed by
  // more text and "Overflow" for a value beyond 16 bits.
  std::optional<int> Number();
  // As Number(), and tells whether the field began with a sign.
  std::optional<int> Number(bool& signed_field);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace chromalo
