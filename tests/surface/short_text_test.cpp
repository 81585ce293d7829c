/*
 * Passes awkward text through the functions that make it printable and compares the complete
 * results. Bytes that are not readable UTF-8 come out as hexadecimal escapes, a backslash is
 * doubled so that it cannot be mistaken for one, and text over the limit ends in an ellipsis. The
 * quoting functions add single quotes around such text.
 */
#include "surface/short_text.h"

#include <gtest/gtest.h>

#include <string>

namespace chromalo {
namespace {

TEST(Printable, EscapesWhatCannotBeReadAndCutsLongText) {
  struct Case {
    std::string text;
    std::string shown;
  } const cases[] = {
      {"plain words", "plain words"},
      {"caf\xC3\xA9 \xE2\x95\x94", "caf\xC3\xA9 \xE2\x95\x94"},  // UTF-8 kept
      {std::string("a\0b\tc\x1b\x7f", 7), "a\\x00b\\x09c\\x1b\\x7f"},
      {"back\\slash", "back\\\\slash"},
      {"\xC3 \xE2\x95 \xC0\x80 \xED\xA0\x80 \xC2\x85", "\\xc3 \\xe2\\x95 \\xc0\\x80 \\xed\\xa0\\x80 \\xc2\\x85"},
      {std::string(80, 'x'), std::string(80, 'x')},
      {std::string(81, 'x'), std::string(80, 'x') + "\u2026"},
      {std::string(100, '\0'), [] {
         std::string s;
         // The limit counts characters as shown: 20 escapes of four characters fill all 80.
         for (int i = 0; i < 20; ++i) s += "\\x00";
         return s + "\u2026";
       }()},
      {std::string(79, 'x') + "\xC3\xA9\xC3\xA9", std::string(79, 'x') + "\xC3\xA9\u2026"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.shown;
  EXPECT_EQ(Quoted("a\nb"), "'a\\x0ab'");
  // Paths get a longer limit, 320 characters, and the closing quote still follows the ellipsis.
  EXPECT_EQ(QuotedPath(std::string(400, 'p')), "'" + std::string(320, 'p') + "\u2026'");
}

}  // namespace
}  // namespace chromalo
