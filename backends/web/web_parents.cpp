#include "backends/web/web_parents.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

namespace chromalo {

namespace {

// A boolean setting of window.chromaloSettings, or `fallback`.
EM_JS(int, chromalo_js_setting, (const char* name, int fallback), {
  const settings = window.chromaloSettings || {};
  const value = settings[UTF8ToString(name)];
  return typeof value === 'boolean' ? (value ? 1 : 0) : fallback;
});

EM_JS(int, chromalo_js_shift_held, (), { return window.chromaloShiftHeld ? 1 : 0; });

// Shows the RGBA pixels in the print box at their shown shape and opens the print.
EM_JS(void, chromalo_js_print, (const std::uint8_t* rgba, int width, int height, double aspect, int outline), {
  let box = document.getElementById('print-page');
  if (!box) {
    box = document.createElement('div');
    box.id = 'print-page';
    document.body.appendChild(box);
  }
  const pixels = document.createElement('canvas');
  pixels.width = width;
  pixels.height = height;
  const image = pixels.getContext('2d').createImageData(width, height);
  image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
  pixels.getContext('2d').putImageData(image, 0, 0);
  // Enlarged four times at its shown shape, each pixel a sharp block, so that the
  // page keeps that shape and the printer's scaling blurs no pattern.
  const scale = 4;
  const canvas = document.createElement('canvas');
  canvas.width = width * scale;
  canvas.height = Math.round(height * aspect * scale);
  const context = canvas.getContext('2d');
  context.imageSmoothingEnabled = false;
  context.drawImage(pixels, 0, 0, canvas.width, canvas.height);
  const img = new Image();
  img.alt = outline ? 'The picture to colour' : 'The picture';
  img.src = canvas.toDataURL('image/png');
  box.replaceChildren(img);
  document.body.dataset.printReady = outline ? 'outline' : 'picture';
  const open = function() { if (!window.chromaloNoPrintDialog) window.print(); };
  img.decode().then(open, open);
});

}  // namespace

PageSettings ReadPageSettings() {
  PageSettings s;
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
    rgba.insert(rgba.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                             static_cast<std::uint8_t>(p), 255});
  }
  chromalo_js_print(rgba.data(), picture.width, picture.height, picture.pixel_aspect, picture.outline_only);
}

}  // namespace chromalo
