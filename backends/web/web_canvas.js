// The page's canvases. The program's 640 x 350 picture lives in an off-screen canvas
// (`source`). It is shown in its own canvas (`picture`), laid over the 4:3 box of
// the page's canvas (`screen`, which takes the input and the layout): the picture
// canvas holds the picture enlarged by whole pixels without smoothing and the
// page's compositor stretches it over the box, smoothing only the remaining step,
// so that every pixel keeps hard edges and rows come out evenly tall. A change is
// drawn into the picture canvas only where it happened; nothing else is drawn, and
// the browser composes the page only when something changed. Whoever takes over the
// drawing (the touch layout) draws into the page's canvas, and the picture canvas
// is hidden meanwhile. Loaded before the program (emscripten's pre-js).
var ChromaloCanvas = (function () {
  const W = 640, H = 350;
  const state = {
    canvas: null,
    source: null,
    picture: null,
    pictureStale: true, // the enlargement is to be made again from the source
    hasPicture: false,  // the program has sent its first picture
    letterbox: null,    // (w, h) => the picture's 4:3 box { x, y, w, h } in a w x h canvas
    paint: null,        // what draws the picture: repaint, or what the page put in its place
    painted: false,     // repaint drew in the last call of paint
  };

  function context(canvas) {
    return canvas.getContext('2d', { alpha: false });
  }

  // The enlargement by whole pixels that fits the box.
  function wholeScale(box) {
    return { kx: Math.max(1, Math.floor(box.w / W)), ky: Math.max(1, Math.floor(box.h / H)) };
  }

  // Places the picture canvas over the picture's box in the page's canvas, with as
  // many pixels as the largest whole enlargement that fits the box's device pixels.
  function placePicture() {
    const picture = state.picture;
    const dpr = window.devicePixelRatio || 1;
    const r = state.canvas.getBoundingClientRect();
    const box = state.letterbox(Math.max(1, Math.round(r.width * dpr)), Math.max(1, Math.round(r.height * dpr)));
    const scale = wholeScale(box);
    if (picture.width !== scale.kx * W || picture.height !== scale.ky * H) {
      picture.width = scale.kx * W;
      picture.height = scale.ky * H;
      state.pictureStale = true;
    }
    const style = picture.style;
    style.left = `${r.left + box.x / dpr}px`;
    style.top = `${r.top + box.y / dpr}px`;
    style.width = `${box.w / dpr}px`;
    style.height = `${box.h / dpr}px`;
    // Smoothing only where the box is no whole multiple of the picture.
    style.imageRendering = box.w === picture.width && box.h === picture.height ? 'pixelated' : 'auto';
  }

  // Draws the picture's rectangles (x, y, w, h), or all of it, from the source into
  // the picture canvas.
  function enlarge(rects) {
    const picture = state.picture;
    const ctx = context(picture);
    ctx.imageSmoothingEnabled = false;
    const kx = picture.width / W, ky = picture.height / H;
    if (!rects || state.pictureStale) {
      ctx.drawImage(state.source, 0, 0, picture.width, picture.height);
      state.pictureStale = false;
      return;
    }
    for (const r of rects) {
      ctx.drawImage(state.source, r[0], r[1], r[2], r[3], r[0] * kx, r[1] * ky, r[2] * kx, r[3] * ky);
    }
  }

  // Shows the picture. `rects`, when given, are all that changed since the last
  // repaint. The page's canvas itself shows only black around the picture: it keeps
  // a single pixel while the picture canvas is on it.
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
    placePicture();
    enlarge(rects);
    state.picture.hidden = false;
  }

  // Draws with what draws now; the picture canvas stays only while repaint draws.
  function paint(rects) {
    state.painted = false;
    state.paint(rects);
    if (!state.painted) {
      state.picture.hidden = true;
      state.pictureStale = true;
    }
  }

  // Puts the images (ImageData) into the picture at the rectangles (x, y, w, h) and
  // shows them.
  function present(rects, images) {
    const source = context(state.source);
    rects.forEach(function (r, i) { source.putImageData(images[i], r[0], r[1]); });
    const first = !state.hasPicture;
    state.hasPicture = true;
    paint(first ? undefined : rects);
  }

  // `letterbox` gives the picture's box (the program's own computation).
  function init(letterbox) {
    state.letterbox = letterbox;
    state.canvas = document.getElementById('screen');
    state.source = document.createElement('canvas');
    state.source.width = W;
    state.source.height = H;
    const picture = state.picture = document.createElement('canvas');
    picture.id = 'picture';
    picture.hidden = true;
    picture.style.position = 'fixed';
    picture.style.pointerEvents = 'none';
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
    get source() { return state.source; },
    get hasPicture() { return state.hasPicture; },
    get repaint() { return state.paint; },
    set repaint(paint) { state.paint = paint; },
  };

  return { init: init, present: present, ended: ended, setHelp: setHelp, setIcon: setIcon, view: view };
})();
