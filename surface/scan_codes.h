// The extended keys: the scan code that follows code 0 in a two-byte key text, and
// the names that scripts and the browser give each key. Every backend maps its own
// key identifiers to these codes, and types letters by the Caps Lock rule here.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace chromalo {

inline constexpr int kScanF1 = 59, kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75,
                     kScanRight = 77, kScanEnd = 79, kScanDown = 80, kScanPgDn = 81, kScanInsert = 82,
                     kScanDelete = 83;
// F1..F10 have the codes kScanF1 + 0..9.
inline constexpr int kFunctionKeyCount = 10;

struct ExtendedKeyName {
  int scan;
  std::string_view script_name;   // `key NAME` in a headless script
  std::string_view browser_name;  // the browser's key name
};

inline constexpr std::array<ExtendedKeyName, 10> kExtendedKeyNames{{
    {kScanHome, "home", "Home"},
    {kScanUp, "up", "ArrowUp"},
    {kScanPgUp, "pgup", "PageUp"},
    {kScanLeft, "left", "ArrowLeft"},
    {kScanRight, "right", "ArrowRight"},
    {kScanEnd, "end", "End"},
    {kScanDown, "down", "ArrowDown"},
    {kScanPgDn, "pgdn", "PageDown"},
    {kScanInsert, "insert", "Insert"},
    {kScanDelete, "delete", "Delete"},
}};

// The key text of an extended key: code 0 followed by its scan code.
inline std::string ExtendedKey(int scan_code) {
  return std::string(1, '\0') + static_cast<char>(scan_code);
}

// A character as typed with Caps Lock switched on, as the program always has it: a
// letter typed while the keyboard's own Caps Lock is off has its case swapped (so
// Shift gives lower case).
constexpr char WithCapsLockOn(char typed, bool real_caps_lock) {
  if (real_caps_lock) return typed;  // the keyboard already applies it
  if (typed >= 'a' && typed <= 'z') return static_cast<char>(typed - 'a' + 'A');
  if (typed >= 'A' && typed <= 'Z') return static_cast<char>(typed - 'A' + 'a');
  return typed;
}

}  // namespace chromalo
