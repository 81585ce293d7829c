// Pictures of one's own: image files chosen with the page's "add a picture" control
// (the device's file picker, which on phones offers the camera) or dropped onto the
// page, decoded by the browser and handed to the program, which turns each into a
// picture to colour. Loaded before the program (emscripten's pre-js).
var ChromaloOwn = (function () {
  const SHOWN_MS = 10000;  // how long a message line stays
  let chain = Promise.resolve();
  let hideTimer = 0;

  // Shows one line for the user in the page's message line and the console.
  function tell(text) {
    console.log('Chromalo: ' + text);
    const line = document.getElementById('tell');
    if (!line) return;
    line.textContent = text;
    line.hidden = false;
    clearTimeout(hideTimer);
    hideTimer = setTimeout(function () { line.hidden = true; }, SHOWN_MS);
  }

  // Why the file is not taken, judged by the program from its size and header bytes
  // before anything is decoded; '' when it is taken.
  function problem(bytes, fileSize) {
    HEAPU8.set(bytes, _chromalo_given_room(bytes.length));
    return UTF8ToString(_chromalo_image_problem(bytes.length, fileSize));
  }

  // The file's RGBA pixels as ImageData, decoded by the browser as they are stored
  // (no colour conversion, alpha not premultiplied).
  async function decode(file) {
    const bitmap = await createImageBitmap(file, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    try {
      const canvas = document.createElement('canvas');
      canvas.width = bitmap.width;
      canvas.height = bitmap.height;
      const context = canvas.getContext('2d', { willReadFrequently: true });
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    } finally {
      bitmap.close();
    }
  }

  // Hands the program the file's name and either its pixels or why it is not taken,
  // and wakes the program to take it.
  function give(name, error, image) {
    const encoder = new TextEncoder();
    const n = encoder.encode(name), e = encoder.encode(error);
    const pixels = image ? image.data : new Uint8Array(0);
    const at = _chromalo_given_room(n.length + e.length + pixels.length);
    HEAPU8.set(n, at);
    HEAPU8.set(e, at + n.length);
    HEAPU8.set(pixels, at + n.length + e.length);
    _chromalo_give_image(n.length, e.length, image ? image.width : 0, image ? image.height : 0);
    ChromaloInput.wake();
  }

  async function add(file) {
    // A file too large to read is judged by its size alone.
    const bytes = file.size > _chromalo_largest_image_file() ? new Uint8Array(0) : new Uint8Array(await file.arrayBuffer());
    let error = problem(bytes, file.size), image = null;
    if (!error) {
      try {
        image = await decode(file);
      } catch (e) {
        error = 'it is not an image that can be read (' + ((e && e.message) || e) + ')';
      }
    }
    give(file.name, error, error ? null : image);
  }

  // The files are taken one after another, in the order given.
  function addFiles(files) {
    for (const file of Array.from(files || [])) {
      chain = chain.then(function () { return add(file); }).catch(function (e) {
        tell(file.name + ' was not kept: ' + ((e && e.message) || e));
      });
    }
    return chain;
  }

  function hasFiles(e) {
    return e.dataTransfer && Array.from(e.dataTransfer.types || []).includes('Files');
  }

  // The control opens the file picker; Enter and Space on it open it too (before
  // the program's own key handling would take them as keys).
  function listen() {
    const button = document.getElementById('add-picture');
    const input = document.getElementById('add-picture-file');
    if (!button || !input) return;
    const pick = function () { input.click(); };
    if (window.ChromaloPage) window.ChromaloPage.onPress(button, pick);
    else button.addEventListener('click', pick);
    window.addEventListener('keydown', function (e) {
      if (e.target !== button || (e.key !== 'Enter' && e.key !== ' ')) return;
      e.stopImmediatePropagation();
      e.preventDefault();
      pick();
    }, true);
    input.addEventListener('change', function () {
      const files = Array.from(input.files || []);
      input.value = '';
      document.getElementById('screen').focus();
      addFiles(files);
    });
    document.addEventListener('dragover', function (e) {
      if (!hasFiles(e)) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = 'copy';
    });
    document.addEventListener('drop', function (e) {
      if (!hasFiles(e)) return;
      e.preventDefault();
      addFiles(e.dataTransfer.files);
    });
  }

  return { listen: listen, tell: tell, addFiles: addFiles };
})();
