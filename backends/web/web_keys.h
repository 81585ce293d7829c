// The key texts of browser keyboard events: named keys as the PC keyboard gives them
// (code 0 and a scan code for the cursor block and F1..F10), printable characters as
// with Caps Lock switched on. Kept free of the browser so that it builds and is
// tested natively.
#pragma once

#include <string>
#include <string_view>

namespace chromalo {

struct WebKeyEvent {
  std::string_view key;  // KeyboardEvent.key: "a", "A", "Enter", "ArrowUp", ...
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// The key text for the key buffer, "" when the key gives none.
std::string WebKeyText(const WebKeyEvent& event);

// A key text as one number, as keys travel through the page's input queue (the
// on-screen keypad's among them): a character's code, or 256 + the scan code of an
// extended key; -1 for "". WebKeyTextOf turns it back.
int WebKeyCode(std::string_view text);
std::string WebKeyTextOf(int code);
// Added to a key's number for a key typed with Shift held (the parents' part sends
// Ctrl+Shift+P so).
inline constexpr int kWebKeyShift = 1024;

}  // namespace chromalo
