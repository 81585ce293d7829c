// Pictures of one's own: image files chosen with the page's "add a picture" control
// (the device's file picker, which on phones offers the camera) or dropped onto the
// page, decoded by the browser and handed to the program, which turns each into a
// picture to colour; and their list in the help panel, each with a thumbnail and a
// removal that the program itself does. Loaded before the program (emscripten's
// pre-js).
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
    // What the program says follows a picture added or removed.
    list();
  }

  // ---- The help panel's list of the pictures, each with its removal ----

  const OUTLINE = /^outline-(\d+)\.png$/;
  // The screen's pixels are this many times as tall as wide on the 4:3 display.
  const PIXEL_ASPECT = (3 / 350) / (4 / 640);
  const THUMB_W = 96;
  let asking = 0;  // the picture whose removal waits for its confirmation

  function element(tag, text, label) {
    const e = document.createElement(tag);
    if (text) e.textContent = text;
    if (label) {
      e.type = 'button';
      e.className = 'big';
      e.setAttribute('aria-label', label);
    }
    return e;
  }

  function pressed(button, act) {
    if (window.ChromaloPage) window.ChromaloPage.onPress(button, act);
    else button.addEventListener('click', act);
  }

  // The kept outline, small, at the shape the display gives it.
  function thumbnail(name) {
    const bytes = window.ChromaloStore && ChromaloStore.load(name);
    if (!bytes || !bytes.length) return null;
    const url = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    const img = element('img');
    img.alt = '';
    img.onload = function () { URL.revokeObjectURL(url); };
    // Its size from the PNG header at once, so that the list does not jump as it loads.
    const header = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const w = bytes.length >= 24 ? header.getUint32(16) : 0, h = bytes.length >= 24 ? header.getUint32(20) : 0;
    img.width = THUMB_W;
    img.height = w > 0 && h > 0 ? Math.round(THUMB_W * h * PIXEL_ASPECT / w) : THUMB_W * 3 / 4;
    img.onerror = function () { URL.revokeObjectURL(url); };
    img.src = url;
    return img;
  }

  function ask(number) {
    if (!_chromalo_remove_picture(number)) {
      tell('picture ' + number + ' was not removed: the program is not running');
      return;
    }
    ChromaloInput.wake();
    const chooser = !window.ChromaloTouch || ChromaloTouch.activity === 'chooser';
    tell('removing picture ' + number + (chooser ? '' : ' once the pictures are shown again'));
  }

  // Lists the pictures of one's own, newest first, as the page's store holds them.
  function list() {
    const box = document.getElementById('own-list');
    if (!box || !window.ChromaloStore) return;
    const numbers = ChromaloStore.names('outline-')
      .map(function (name) { const m = OUTLINE.exec(name); return m ? Number(m[1]) : 0; })
      .filter(function (n) { return n > 0; })
      .sort(function (a, b) { return b - a; });
    const rows = numbers.map(function (number) {
      const row = element('div');
      row.className = 'own-picture';
      row.dataset.number = String(number);
      const img = thumbnail('outline-' + String(number).padStart(4, '0') + '.png');
      if (img) row.appendChild(img);
      row.appendChild(element('span', 'Picture ' + number));
      if (asking === number) {
        const confirm = element('div');
        confirm.className = 'confirm';
        const yes = element('button', 'Yes, remove', 'yes, remove picture ' + number);
        yes.classList.add('danger');
        const no = element('button', 'No, keep it', 'keep picture ' + number);
        pressed(yes, function () { asking = 0; ask(number); list(); });
        pressed(no, function () { asking = 0; list(); });
        confirm.append(element('span', 'Remove picture ' + number + ' and its colouring for good?'), yes, no);
        row.appendChild(confirm);
      } else {
        const remove = element('button', 'Remove', 'remove picture ' + number);
        pressed(remove, function () { asking = number; list(); });
        row.appendChild(remove);
      }
      return row;
    });
    if (!rows.length) rows.push(element('p', 'None yet: add one with the picture button.'));
    box.replaceChildren.apply(box, rows);
    // The question stands where the parent sees it.
    const confirm = box.querySelector('.confirm');
    if (confirm && confirm.scrollIntoView) confirm.scrollIntoView({ block: 'nearest' });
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
    // The detail the parents' panel chose counts for every picture added from then on.
    const detail = (window.chromaloSettings || {}).detail | 0;
    _chromalo_give_image(n.length, e.length, image ? image.width : 0, image ? image.height : 0, detail);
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
    // The list is made afresh whenever the help panel opens.
    const help = document.getElementById('help');
    if (help) {
      new MutationObserver(function () { if (!help.hidden) list(); })
        .observe(help, { attributes: true, attributeFilter: ['hidden'] });
    }
    list();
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

  return { listen: listen, tell: tell, addFiles: addFiles, list: list };
})();
