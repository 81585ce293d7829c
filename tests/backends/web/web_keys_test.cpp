// The browser's keyboard events turned into key texts: named keys, the cursor block
// as code 0 and a scan code, Ctrl with a letter, and letters as with Caps Lock on.
#include "backends/web/web_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace chromalo {
namespace {

std::string Ext(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

struct Case {
  WebKeyEvent event;
  std::string text;
};

TEST(WebKeys, KeyTexts) {
  const Case cases[] = {
      // Caps Lock is on for the program: plain letters come upper case, Shift gives lower
      // case, whatever case the browser reports (its own Caps Lock may be on or off).
      {{.key = "q"}, "Q"},
      {{.key = "Q"}, "Q"},
      {{.key = "Q", .shift = true}, "q"},
      {{.key = "q", .shift = true}, "q"},
      {{.key = "q", .alt = true}, "Q"},
      // Other characters are as typed.
      {{.key = "1"}, "1"},
      {{.key = "!", .shift = true}, "!"},
      {{.key = " "}, " "},
      {{.key = "~"}, "~"},
      // AltGr (Ctrl and Alt) gives its character.
      {{.key = "@", .ctrl = true, .alt = true}, "@"},
      // Ctrl with a letter gives its control code; with anything else, nothing.
      {{.key = "c", .ctrl = true}, "\x03"},
      {{.key = "Z", .shift = true, .ctrl = true}, "\x1a"},
      {{.key = "1", .ctrl = true}, ""},
      {{.key = "a", .meta = true}, ""},
      // Named keys.
      {{.key = "Enter"}, "\r"},
      {{.key = "Backspace"}, "\b"},
      {{.key = "Escape"}, "\x1b"},
      {{.key = "Tab"}, "\t"},
      {{.key = "ArrowUp"}, Ext(72)},
      {{.key = "ArrowDown"}, Ext(80)},
      {{.key = "ArrowLeft"}, Ext(75)},
      {{.key = "ArrowRight"}, Ext(77)},
      {{.key = "Home"}, Ext(71)},
      {{.key = "End"}, Ext(79)},
      {{.key = "PageUp"}, Ext(73)},
      {{.key = "PageDown"}, Ext(81)},
      {{.key = "Insert"}, Ext(82)},
      {{.key = "Delete"}, Ext(83)},
      {{.key = "F1"}, Ext(59)},
      {{.key = "F10"}, Ext(68)},
      // The browser keeps F11 (fullscreen) and F12; keys without a text give nothing.
      {{.key = "F11"}, ""},
      {{.key = "F12"}, ""},
      {{.key = "Fx"}, ""},
      {{.key = "Shift", .shift = true}, ""},
      {{.key = "CapsLock"}, ""},
      {{.key = "Dead"}, ""},
      {{.key = "\xc3\xa9"}, ""},  // é: not ASCII
      {{.key = ""}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WebKeyText(c.event), c.text) << "key '" << c.event.key << "' shift " << c.event.shift
                                           << " ctrl " << c.event.ctrl << " alt " << c.event.alt;
  }
}

// Keys travel through the page's input queue as numbers: the keypad's codes (a
// character's code, 256 + a scan code) and every key text come back as they went.
TEST(WebKeys, KeyCodesCarryKeyTexts) {
  EXPECT_EQ(WebKeyTextOf(256 + 72), Ext(72));  // the keypad's Up
  EXPECT_EQ(WebKeyTextOf(13), "\r");
  EXPECT_EQ(WebKeyTextOf(26), "\x1a");         // its undo, Ctrl+Z
  EXPECT_EQ(WebKeyCode(Ext(59)), 256 + 59);
  EXPECT_EQ(WebKeyCode("Q"), 81);
  for (const std::string& text : {std::string("a"), std::string("\x7e"), Ext(83), std::string(1, '\0')}) {
    EXPECT_EQ(WebKeyTextOf(WebKeyCode(text)), text);
  }
  EXPECT_EQ(WebKeyCode(""), -1);
  EXPECT_EQ(WebKeyTextOf(-1), "");
  EXPECT_EQ(WebKeyTextOf(512), "");
}

}  // namespace
}  // namespace chromalo
