// The functions the browser backend's C++ code calls (emscripten's js-library):
// each reads its arguments from the program's memory, hands them to the page's
// parts (web_canvas.js, web_input.js, web_audio.js, web_close.js, web_store.js,
// web_codec.js, web_parents.js, own_pictures.js)
// and writes what they answer back.
mergeInto(LibraryManager.library, {
  // Sets up the canvas, the input, the sound and the page's closing.
  chromalo_js_init: function () {
    const canvas = ChromaloCanvas.init(function (w, h) {
      const box = _chromalo_letterbox(w, h) >> 2;
      return { x: HEAP32[box], y: HEAP32[box + 1], w: HEAP32[box + 2], h: HEAP32[box + 3] };
    }, {
      // The picture scaled to w x h pixels for the picture canvas (ImageData), null
      // while there is none; (0, 0): the picture canvas is not shown.
      scaled: function (w, h) {
        const at = _chromalo_show_scaled(w, h);
        return at ? new ImageData(new Uint8ClampedArray(HEAPU8.buffer, at, w * h * 4), w, h) : null;
      },
      // The shown picture's 640 x 350 pixels (ImageData).
      shown: function () {
        return new ImageData(new Uint8ClampedArray(HEAPU8.buffer, _chromalo_shown_rgba(), 640 * 350 * 4), 640, 350);
      },
    });
    ChromaloInput.init(canvas);
    ChromaloAudio.init();
    ChromaloClose.listen();
    ChromaloOwn.listen();
    // What the page's own scripts (the keypad, the parents' part, the touch layout)
    // and its tests reach.
    Module.chromaloWeb = {
      pushKey: ChromaloInput.pushKey,
      wake: ChromaloInput.wake,
      get input() { return ChromaloInput.queue(); },
      get canvas() { return ChromaloCanvas.view.canvas; },
      get source() { return ChromaloCanvas.view.source; },
      get hasPicture() { return ChromaloCanvas.view.hasPicture; },
      get repaint() { return ChromaloCanvas.view.repaint; },
      set repaint(paint) { ChromaloCanvas.view.repaint = paint; },
      get audio() { return ChromaloAudio.view.audio; },
      get audioAllowed() { return ChromaloAudio.view.audioAllowed; },
      get sounds() { return ChromaloAudio.view.sounds; },
    };
  },

  // Puts `count` rectangles of RGBA pixels on the canvas: `rects` holds x, y, w, h
  // for each, and their pixels follow one another in `rgba`.
  chromalo_js_present: function (rgba, rects, count) {
    const list = [], images = [];
    let at = rgba;
    for (let i = 0; i < count; ++i) {
      const r = Array.from(HEAP32.subarray((rects >> 2) + 4 * i, (rects >> 2) + 4 * i + 4));
      const size = r[2] * r[3] * 4;
      list.push(r);
      images.push(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, at, size), r[2], r[3]));
      at += size;
    }
    ChromaloCanvas.present(list, images);
  },

  // The same for the picture canvas: `count` rectangles of the picture, x, y, w, h
  // each followed by the canvas rectangle that shows them, changed in the w x h RGBA
  // pixels at `scaled`.
  chromalo_js_present_scaled: function (scaled, w, h, rects, count) {
    const list = [];
    for (let i = 0; i < count; ++i) list.push(Array.from(HEAP32.subarray((rects >> 2) + 8 * i, (rects >> 2) + 8 * i + 8)));
    ChromaloCanvas.presentScaled(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, scaled, w * h * 4), w, h), list);
  },

  chromalo_js_help: function (text) {
    ChromaloCanvas.setHelp(UTF8ToString(text));
  },

  // Makes size x size RGBA pixels the page's icon.
  chromalo_js_icon: function (rgba, size) {
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, size * size * 4);
    ChromaloCanvas.setIcon(new ImageData(pixels, size, size));
  },

  chromalo_js_tell: function (message) {
    ChromaloOwn.tell(UTF8ToString(message));
  },

  chromalo_js_page_flag: function (name) {
    return new URLSearchParams(window.location.search).has(UTF8ToString(name)) ? 1 : 0;
  },

  // The program has ended with the status, and the error when not empty.
  chromalo_js_ended: function (status, error) {
    ChromaloCanvas.ended(status, UTF8ToString(error));
  },

  // Sleeps about `ms` milliseconds or until input comes, handing the processor to
  // the page (asyncify unwinds the program and resumes it afterwards).
  chromalo_js_sleep: function (ms) {
    Asyncify.handleSleep(function (wakeUp) {
      ChromaloInput.pause(ms, ChromaloClose.hurrying(), wakeUp);
    });
  },

  // Ends a sleep from inside the program's own event handler (see web_input.js).
  chromalo_js_wake: function () {
    ChromaloInput.wakeLater();
  },

  chromalo_js_closing: function () {
    return ChromaloClose.closing() ? 1 : 0;
  },

  // Milliseconds until the clock's hundredths next change.
  chromalo_js_next_hundredth_ms: function () {
    return 10 - Date.now() % 10;
  },

  // Local time of day into out[0..3]: hours, minutes, seconds, hundredths.
  chromalo_js_clock: function (out) {
    const d = new Date();
    HEAP32.set([d.getHours(), d.getMinutes(), d.getSeconds(), Math.floor(d.getMilliseconds() / 10)], out >> 2);
  },

  // A key from the program's own keyboard handler, behind the input before it.
  chromalo_js_queue_key: function (code) {
    ChromaloInput.queueKey(code);
  },

  // Moves up to `max` waiting input groups (six numbers each) into `out`; returns how many.
  chromalo_js_take_input: function (out, max) {
    return ChromaloInput.take(max, function (i, value) { HEAPF64[(out >> 3) + i] = value; });
  },

  // Sound is switched off: no audio output is ever started.
  chromalo_js_no_sound: function () {
    ChromaloAudio.switchOff();
  },

  chromalo_js_audio_rate: function () {
    return ChromaloAudio.rate();
  },

  // Queues `count` mono samples at `rate` after what is already queued.
  chromalo_js_play: function (samples, count, rate) {
    ChromaloAudio.play(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
  },

  // ---- The touch layout (touch_layout.js; nothing happens without it) ----

  // Hands the page the places of its touch controls (a JSON text).
  chromalo_js_touch_controls: function (json) {
    if (window.ChromaloTouch) window.ChromaloTouch.start(Module.chromaloWeb, JSON.parse(UTF8ToString(json)));
  },

  // Tells the page what the program is doing (Activity's number).
  chromalo_js_touch_activity: function (activity) {
    if (window.ChromaloTouch) window.ChromaloTouch.setActivity(activity);
  },

  // Tells the page that the program has read a key, and how many still wait.
  chromalo_js_touch_key_taken: function (waiting) {
    if (window.ChromaloTouch) window.ChromaloTouch.keyTaken(waiting);
  },

  // ---- The parents' settings and printing ----

  // A boolean setting of the parents' part, or `fallback`.
  chromalo_js_setting: function (name, fallback) {
    return ChromaloParents.setting(UTF8ToString(name), fallback !== 0) ? 1 : 0;
  },

  chromalo_js_shift_held: function () {
    return ChromaloParents.shiftHeld() ? 1 : 0;
  },

  // Prints width x height RGBA pixels, each `aspect` times as tall as wide.
  chromalo_js_print: function (rgba, width, height, aspect, outline) {
    const pixels = new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4).buffer);
    ChromaloParents.print(new ImageData(pixels, width, height), aspect, outline !== 0);
  },

  // ---- The store of kept work ----

  chromalo_js_store_open: function () {
    return Asyncify.handleAsync(function () { return ChromaloStore.open(); });
  },

  // True when the store's copy is older than `ms` and should be read again first.
  chromalo_js_store_stale: function (ms) {
    return ChromaloStore.stale(ms, ChromaloClose.leaving()) ? 1 : 0;
  },

  chromalo_js_store_reread: function () {
    return Asyncify.handleAsync(function () { return ChromaloStore.reread(); });
  },

  // Keeps the bytes under the name unless it is taken: 0 kept, 1 taken, 2 failed.
  chromalo_js_store_save_new: function (name, bytes, size) {
    const key = UTF8ToString(name), value = HEAPU8.slice(bytes, bytes + size);
    return Asyncify.handleAsync(function () { return ChromaloStore.saveNew(key, value, ChromaloClose.leaving()); });
  },

  // Says what cannot be kept, once for its kind, and shows the page's notice.
  chromalo_js_store_report: function (kind, message) {
    ChromaloStore.report(UTF8ToString(kind), UTF8ToString(message));
  },

  // True while the page is being left or hidden (a write then waits for nothing).
  chromalo_js_store_hurried: function () {
    return ChromaloClose.leaving() ? 1 : 0;
  },

  // The number of bytes kept under the name (-1 when none), found for the copy.
  chromalo_js_store_size: function (name) {
    const bytes = ChromaloStore.load(UTF8ToString(name));
    Module.chromaloFound = bytes;
    return bytes ? bytes.length : -1;
  },

  // Copies what chromalo_js_store_size, chromalo_js_store_names, chromalo_js_deflate
  // or chromalo_js_inflate found.
  chromalo_js_store_copy: function (out) {
    HEAPU8.set(Module.chromaloFound, out);
    Module.chromaloFound = null;
  },

  chromalo_js_store_save: function (name, bytes, size) {
    ChromaloStore.save(UTF8ToString(name), HEAPU8.subarray(bytes, bytes + size));
  },

  // Removes the names (one a line) at once; returns the length of why it failed, found
  // for the copy, 0 when they are gone.
  chromalo_js_store_remove: function (names) {
    const list = UTF8ToString(names).split('\n').filter(function (n) { return n; });
    return Asyncify.handleAsync(async function () {
      Module.chromaloFound = new TextEncoder().encode(await ChromaloStore.remove(list));
      return Module.chromaloFound.length;
    });
  },

  chromalo_js_store_set_aside: function (name, why) {
    ChromaloStore.setAside(UTF8ToString(name), UTF8ToString(why));
  },

  // The names starting with the prefix, one a line, found for the copy; returns
  // their length in bytes.
  chromalo_js_store_names: function (prefix) {
    const names = ChromaloStore.names(UTF8ToString(prefix));
    Module.chromaloFound = new TextEncoder().encode(names.join('\n'));
    return Module.chromaloFound.length;
  },

  // Set when the page is hidden or about to be left (see web_close.js), taken once.
  chromalo_js_keep_wanted: function () {
    return ChromaloStore.takeKeepWanted() ? 1 : 0;
  },

  // ---- The zlib codec ----

  // Compresses the bytes into a zlib stream, found for the copy; returns its length,
  // -1 when the page cannot (no compression streams).
  chromalo_js_deflate: function (bytes, size) {
    const input = HEAPU8.slice(bytes, bytes + size);
    return Asyncify.handleAsync(async function () {
      const z = await ChromaloCodec.deflate(input);
      Module.chromaloFound = z;
      return z ? z.length : -1;
    });
  },

  // Decompresses a zlib stream, found for the copy; returns its length, -1 when it
  // is damaged (the reason kept for chromalo_js_codec_error), -2 when it holds more
  // than `limit` bytes.
  chromalo_js_inflate: function (z, size, limit) {
    const input = HEAPU8.slice(z, z + size);
    return Asyncify.handleAsync(async function () {
      const result = await ChromaloCodec.inflate(input, limit);
      Module.chromaloFound = result.bytes || null;
      Module.chromaloCodecError = result.error || null;
      return result.bytes ? result.bytes.length : result.tooLong ? -2 : -1;
    });
  },

  // The reason chromalo_js_inflate kept, as UTF-8 into `out` (`room` bytes).
  chromalo_js_codec_error: function (out, room) {
    return stringToUTF8(Module.chromaloCodecError || 'damaged picture data', out, room);
  },
});
