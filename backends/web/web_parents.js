// The page's side of the parents' settings (parents.js keeps them and Shift's
// state) and of printing: the picture shown alone in the print box at its shown
// shape, and the browser's print opened over it. Loaded before the program
// (emscripten's pre-js).
var ChromaloParents = (function () {
  // Each pixel a sharp block this many page pixels wide, so that the page keeps the
  // picture's shape and the printer's scaling blurs no pattern.
  const SCALE = 4;

  function printBox() {
    let box = document.getElementById('print-page');
    if (!box) {
      box = document.createElement('div');
      box.id = 'print-page';
      document.body.appendChild(box);
    }
    return box;
  }

  // The image (ImageData) enlarged, each pixel `aspect` times as tall as wide.
  function enlarged(image, aspect) {
    const pixels = document.createElement('canvas');
    pixels.width = image.width;
    pixels.height = image.height;
    pixels.getContext('2d').putImageData(image, 0, 0);
    const canvas = document.createElement('canvas');
    canvas.width = image.width * SCALE;
    canvas.height = Math.round(image.height * aspect * SCALE);
    const context = canvas.getContext('2d');
    context.imageSmoothingEnabled = false;
    context.drawImage(pixels, 0, 0, canvas.width, canvas.height);
    return canvas;
  }

  // Shows the image in the print box and opens the print once it is decoded.
  function print(image, aspect, outline) {
    const img = new Image();
    img.alt = outline ? 'The picture to colour' : 'The picture';
    img.src = enlarged(image, aspect).toDataURL('image/png');
    printBox().replaceChildren(img);
    document.body.dataset.printReady = outline ? 'outline' : 'picture';
    const open = function () { if (!window.chromaloNoPrintDialog) window.print(); };
    img.decode().then(open, open);
  }

  // A boolean of the parents' settings (window.chromaloSettings), or `fallback`.
  function setting(name, fallback) {
    const value = (window.chromaloSettings || {})[name];
    return typeof value === 'boolean' ? value : fallback;
  }

  function shiftHeld() {
    return !!window.chromaloShiftHeld;
  }

  return { print: print, setting: setting, shiftHeld: shiftHeld };
})();
