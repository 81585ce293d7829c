// The functions the browser backend's C++ code calls (emscripten's js-library):
// each reads its arguments from the program's memory, hands them to the page's
// parts (web_canvas.js, web_input.js, web_audio.js, web_close.js, web_store.js)
// and writes what they answer back.
mergeInto(LibraryManager.library, {
  // Sets up the canvas, the input, the sound and the page's closing.
  chromalo_js_init: function () {
    const canvas = ChromaloCanvas.init(function (w, h) {
      const box = _chromalo_letterbox(w, h) >> 2;
      return { x: HEAP32[box], y: HEAP32[box + 1], w: HEAP32[box + 2], h: HEAP32[box + 3] };
    });
    ChromaloInput.init(canvas);
    ChromaloAudio.init();
    ChromaloClose.listen();
    // What the page's own script and its tests reach.
    Module.chromaloWeb = {
      pushKey: ChromaloInput.pushKey,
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

  chromalo_js_help: function (text) {
    ChromaloCanvas.setHelp(UTF8ToString(text));
  },

  // Makes size x size RGBA pixels the page's icon.
  chromalo_js_icon: function (rgba, size) {
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, size * size * 4);
    ChromaloCanvas.setIcon(new ImageData(pixels, size, size));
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

  chromalo_js_audio_rate: function () {
    return ChromaloAudio.rate();
  },

  // Queues `count` mono samples at `rate` after what is already queued.
  chromalo_js_play: function (samples, count, rate) {
    ChromaloAudio.play(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
  },

  // ---- The store of kept work ----

  chromalo_js_store_open: function () {
    return Asyncify.handleAsync(function () { return ChromaloStore.open(); });
  },

  // The number of bytes kept under the name (-1 when none), found for the copy.
  chromalo_js_store_size: function (name) {
    const bytes = ChromaloStore.load(UTF8ToString(name));
    Module.chromaloFound = bytes;
    return bytes ? bytes.length : -1;
  },

  // Copies what chromalo_js_store_size or chromalo_js_store_names found.
  chromalo_js_store_copy: function (out) {
    HEAPU8.set(Module.chromaloFound, out);
    Module.chromaloFound = null;
  },

  chromalo_js_store_save: function (name, bytes, size) {
    ChromaloStore.save(UTF8ToString(name), HEAPU8.subarray(bytes, bytes + size));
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
});
