// Browser key names and characters turned into the program's key texts.
#include "backends/web/web_keys.h"

#include <array>
#include <utility>

#include "backends/key_buffer.h"

namespace chromalo {

namespace {

// Keys that give one control character; the numeric keypad without Num Lock reports
// the extended keys' own names.
constexpr std::array<std::pair<std::string_view, char>, 4> kControlKeys{{
    {"Enter", '\r'}, {"Backspace", '\b'}, {"Escape", '\x1b'}, {"Tab", '\t'},
}};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string WebKeyText(const WebKeyEvent& event) {
  const std::string_view key = event.key;
  for (const ExtendedKeyName& k : kExtendedKeyNames) {
    if (key == k.browser_name) return ExtendedKey(k.scan);
  }
  for (const auto& [name, ch] : kControlKeys) {
    if (key == name) return std::string(1, ch);
  }
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
    int n = 0;
    for (char c : key.substr(1)) {
      if (c < '0' || c > '9') return {};
      n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= kFunctionKeyCount ? ExtendedKey(kScanF1 + n - 1) : std::string();
  }
  // Only plain ASCII characters have a key text.
  if (key.size() != 1) return {};
  const char c = key[0];
  if (c < 0x20 || c > 0x7E) return {};
  // AltGr arrives as Ctrl+Alt and gives the character it types.
  const bool altgr = event.ctrl && event.alt;
  if (event.ctrl && !altgr) {
    return IsLetter(c) ? std::string(1, static_cast<char>((c | 0x20) - 'a' + 1)) : std::string();
  }
  if (event.meta) return {};
  // Caps Lock is on for the program: a letter is upper case unless Shift is held.
  if (IsLetter(c)) return std::string(1, static_cast<char>(event.shift ? (c | 0x20) : (c & ~0x20)));
  return std::string(1, c);
}

int WebKeyCode(std::string_view text) {
  if (text.size() == 2 && text[0] == '\0') return 256 + static_cast<unsigned char>(text[1]);
  if (text.size() == 1) return static_cast<unsigned char>(text[0]);
  return -1;
}

std::string WebKeyTextOf(int code) {
  if (code < 0 || code >= 512) return {};
  return code < 256 ? std::string(1, static_cast<char>(code)) : ExtendedKey(code - 256);
}

}  // namespace chromalo
