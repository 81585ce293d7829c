/*
 * Reads a command text byte by byte through one position that all methods share. Number takes
 * bytes until one does not belong to it and pushes that one back for the next command.
 */
#include "surface/command_reader.h"

#include "surface/errors.h"

namespace chromalo {

namespace {
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// Blanks are skipped before the byte, so the position ends just behind it and PushBack can step
// back by one. Trailing blanks count as the end.
std::optional<char> CommandReader::Next() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  if (pos_ >= text_.size()) return std::nullopt;
  char c = text_[pos_++];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return c;
}

std::optional<char> CommandReader::Peek() {
  const std::size_t saved = pos_;
  const auto c = Next();
  pos_ = saved;
  return c;
}

bool CommandReader::AtEnd() { return !Peek().has_value(); }

std::optional<int> CommandReader::Number() {
  bool ignored = false;
  return Number(ignored);
}

std::optional<int> CommandReader::Number(bool& signed_field) {
  signed_field = false;
  int sign = 1;
  for (;;) {
    const auto c = Next();
    if (!c) return std::nullopt;
    if (IsLetter(*c)) {
      PushBack();
      return std::nullopt;
    }
    if (*c == '+') {
      signed_field = true;
      continue;
    }
    if (*c == '-') {
      signed_field = true;
      // Signs accumulate: "--5" reads as 5.
      sign = -sign;
      continue;
    }
    if (!IsDigit(*c)) {
      // Neither letter, digit nor sign: the value 0; a ";" is consumed as a separator.
      if (*c != ';') PushBack();
      return 0;
    }
    int value = *c - '0';
    int digits = 1;
    for (;;) {
      // Next skips blanks inside a number too, so "1 2" reads as 12.
      const auto d = Next();
      if (!d) break;
      if (IsDigit(*d)) {
        if (digits == 5) IllegalFunctionCall();
        value = value * 10 + (*d - '0');
        ++digits;
        continue;
      }
      // Five digits pass only at the end of the text: "12345" is read, "12345;" raises.
      if (digits == 5) IllegalFunctionCall();
      if (*d != ';') PushBack();
      break;
    }
    // Checked before the sign is applied, so the range is -32767 to 32767.
    if (value > 32767) Fail(ErrorNumber::kOverflow);
    return sign * value;
  }
}

}  // namespace chromalo
