/*
 * Passes the parents' choices, the Shift state and a picture to print between program and page, as
 * plain C values.
 */
#include "backends/web/web_parents.h"

#include <cstdint>
#include <vector>

#include "backends/web/web_page.h"

namespace chromalo {

PageSettings ReadPageSettings() {
  PageSettings s;
  // The field's own default goes in as the fallback, so an unset choice leaves it unchanged.
  s.sound = chromalo_js_setting("sound", s.sound) != 0;
  s.undo = chromalo_js_setting("undo", s.undo) != 0;
  s.help = chromalo_js_setting("help", s.help) != 0;
  s.print = chromalo_js_setting("print", s.print) != 0;
  s.quit_lock = chromalo_js_setting("quitLock", s.quit_lock) != 0;
  return s;
}

bool PageShiftHeld() { return chromalo_js_shift_held() != 0; }

void PrintInPage(const PrintPicture& picture) {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(picture.pixels.size() * 4);
  for (const std::uint32_t p : picture.pixels) {
    // The top byte is dropped and alpha set opaque: 0x00FF8000 becomes 255, 128, 0, 255.
    rgba.insert(rgba.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                             static_cast<std::uint8_t>(p), 255});
  }
  chromalo_js_print(rgba.data(), picture.width, picture.height, picture.pixel_aspect, picture.outline_only);
}

}  // namespace chromalo
