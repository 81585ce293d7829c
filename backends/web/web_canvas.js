// The page's canvases. The page's canvas (`screen`) takes the input and the layout;
// the picture is shown in a canvas of its own (`picture`) laid over the picture's
// 4:3 box, with one pixel for each device pixel of the box: the program scales the
// picture to it (sharp scaling: whole pixels with hard edges, rows and columns
// evenly sized, only the pixels on a boundary mixed) and sends only what changed,
// which is put straight into that canvas; nothing is drawn while nothing changes, and
// the browser composes the page only when something did. The picture canvas is
// desynchronized: the browser shows its changes without making a new frame of the
// whole page for each, which roughly halves what a changing picture (the title's
// letters, the saver) costs the browser; it is opaque, so nothing beneath it needs
// blending. The program's 640 x 350 picture itself (`source`) is brought up to date
// when someone reads it: whoever takes over the drawing (the touch layout) draws it
// into the page's canvas, the picture canvas is hidden and told to the program
// meanwhile, and the program sends the picture's own pixels instead. Loaded before
// the program (emscripten's pre-js).
var ChromaloCanvas = (function () {
  const W = 640, H = 350;
  const state = {
    canvas: null,
    source: null,
    sourceStale: false,  // the source misses changes sent to the picture canvas alone
    picture: null,
    pictureContext: null,
    shown: false,        // the picture canvas shows the picture (the program scales for it)
    hasPicture: false,   // the program has sent its first picture
    letterbox: null,     // (w, h) => the picture's 4:3 box { x, y, w, h } in a w x h canvas
    program: null,       // { scaled(w, h), shown() }: the picture from the program
    changes: null,       // what the program has just sent for the picture canvas
    paint: null,         // what draws the picture: repaint, or what the page put in its place
    painted: false,      // repaint drew in the last call of paint
  };

  function context(canvas) {
    return canvas.getContext('2d', { alpha: false });
  }

  function syncSource() {
    if (!state.sourceStale) return;
    context(state.source).putImageData(state.program.shown(), 0, 0);
    state.sourceStale = false;
  }

  // Places the picture canvas over the picture's box in the page's canvas, with one
  // pixel for each device pixel of the box; true when its size changed.
  function placePicture() {
    const picture = state.picture;
    const dpr = window.devicePixelRatio || 1;
    const r = state.canvas.getBoundingClientRect();
    const box = state.letterbox(Math.max(1, Math.round(r.width * dpr)), Math.max(1, Math.round(r.height * dpr)));
    const style = picture.style;
    style.left = `${r.left + box.x / dpr}px`;
    style.top = `${r.top + box.y / dpr}px`;
    style.width = `${box.w / dpr}px`;
    style.height = `${box.h / dpr}px`;
    if (picture.width === box.w && picture.height === box.h) return false;
    picture.width = box.w;
    picture.height = box.h;
    return true;
  }

  // Shows the picture. `rects`, when given, are all that changed since the last
  // repaint, and the program has sent them for the picture canvas as it is. The
  // page's canvas itself shows only black around the picture: it keeps a single
  // pixel while the picture canvas is on it.
  function repaint(rects) {
    state.painted = true;
    const canvas = state.canvas;
    if (canvas.width !== 1 || canvas.height !== 1) {
      canvas.width = canvas.height = 1;
      const ctx = context(canvas);
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, 1, 1);
    }
    if (!state.hasPicture) return;
    const picture = state.picture;
    const resized = placePicture();
    const ctx = state.pictureContext;
    const changes = state.changes;
    if (rects && changes && state.shown && !resized && changes.image.width === picture.width &&
        changes.image.height === picture.height) {
      for (const r of changes.rects) ctx.putImageData(changes.image, 0, 0, r[4], r[5], r[6], r[7]);
    } else {
      const image = state.program.scaled(picture.width, picture.height);
      if (image) ctx.putImageData(image, 0, 0);
      state.shown = true;
    }
    picture.hidden = false;
  }

  // Draws with what draws now; the picture canvas stays only while repaint draws.
  function paint(rects) {
    state.painted = false;
    state.paint(rects);
    state.changes = null;
    if (!state.painted && state.shown) {
      state.shown = false;
      state.picture.hidden = true;
      state.program.scaled(0, 0);
    }
  }

  // Puts the images (ImageData) into the picture at the rectangles (x, y, w, h) and
  // shows them.
  function present(rects, images) {
    syncSource();
    const source = context(state.source);
    rects.forEach(function (r, i) { source.putImageData(images[i], r[0], r[1]); });
    const first = !state.hasPicture;
    state.hasPicture = true;
    paint(first ? undefined : rects);
  }

  // Shows what the program scaled for the picture canvas: `image` holds it all, the
  // rectangles (x, y, w, h of the picture, then the canvas rectangle showing them)
  // what changed.
  function presentScaled(image, rects) {
    state.sourceStale = true;
    const first = !state.hasPicture;
    state.hasPicture = true;
    state.changes = { image: image, rects: rects };
    paint(first ? undefined : rects.map(function (r) { return r.slice(0, 4); }));
  }

  // `letterbox` gives the picture's box (the program's own computation), `program`
  // the picture as the program has it.
  function init(letterbox, program) {
    state.letterbox = letterbox;
    state.program = program;
    state.canvas = document.getElementById('screen');
    state.source = document.createElement('canvas');
    state.source.width = W;
    state.source.height = H;
    const picture = state.picture = document.createElement('canvas');
    picture.id = 'picture';
    picture.hidden = true;
    picture.style.position = 'fixed';
    picture.style.pointerEvents = 'none';
    picture.style.imageRendering = 'pixelated';
    state.pictureContext = picture.getContext('2d', { alpha: false, desynchronized: true });
    state.canvas.after(picture);
    state.paint = repaint;
    window.addEventListener('resize', function () { paint(); });
    if (window.ResizeObserver) new ResizeObserver(function () { paint(); }).observe(state.canvas);
    window.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    state.canvas.dataset.state = 'running';
    const loading = document.getElementById('loading');
    if (loading) loading.hidden = true;
    paint();
    return state.canvas;
  }

  // Marks the page as ended (the system pointer comes back) and shows the error, if any.
  function ended(status, error) {
    const canvas = state.canvas;
    canvas.dataset.status = String(status);
    canvas.dataset.state = error ? 'failed' : 'ended';
    const message = document.getElementById('message');
    if (error && message) {
      message.textContent = error;
      message.hidden = false;
    }
  }

  function setHelp(text) {
    const panel = document.getElementById('help-text');
    if (panel) panel.textContent = text;
  }

  // Makes the image (ImageData) the page's icon.
  function setIcon(image) {
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    canvas.getContext('2d').putImageData(image, 0, 0);
    let link = document.querySelector('link[rel="icon"]');
    if (!link) {
      link = document.createElement('link');
      link.rel = 'icon';
      document.head.appendChild(link);
    }
    link.type = 'image/png';
    link.href = canvas.toDataURL('image/png');
  }

  // What the page's touch layout reaches: the canvas, the picture, and what draws
  // the canvas (it draws the picture its own way while it is on).
  const view = {
    get canvas() { return state.canvas; },
    get source() { syncSource(); return state.source; },
    get hasPicture() { return state.hasPicture; },
    get repaint() { return state.paint; },
    set repaint(paint) { state.paint = paint; },
  };

  return { init: init, present: present, presentScaled: presentScaled, ended: ended, setHelp: setHelp, setIcon: setIcon, view: view };
})();
