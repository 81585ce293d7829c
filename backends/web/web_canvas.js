// The page's canvas. The program's 640 x 350 picture lives in an off-screen canvas
// (`source`); it is enlarged by whole pixels without smoothing into a second one
// (`middle`) and drawn from there into the 4:3 box of the visible canvas, smoothing
// only the remaining step, so that every pixel keeps hard edges and rows come out
// evenly tall. Loaded before the program (emscripten's pre-js).
var ChromaloCanvas = (function () {
  const W = 640, H = 350;
  const state = {
    canvas: null,
    source: null,
    middle: null,
    middleStale: true,  // the enlargement is to be made again from the source
    hasPicture: false,  // the program has sent its first picture
    letterbox: null,    // (w, h) => the picture's 4:3 box { x, y, w, h } in a w x h canvas
    paint: null,        // what draws the canvas: repaint, or what the page put in its place
  };

  function context(canvas) {
    return canvas.getContext('2d', { alpha: false });
  }

  // Gives the canvas as many pixels as its place in the layout has device pixels;
  // true when that changed its size.
  function fitToLayout() {
    const canvas = state.canvas;
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * dpr));
    const h = Math.max(1, Math.round(canvas.clientHeight * dpr));
    if (canvas.width === w && canvas.height === h) return false;
    canvas.width = w;
    canvas.height = h;
    return true;
  }

  // The enlargement by whole pixels that fits the box.
  function wholeScale(box) {
    return { kx: Math.max(1, Math.floor(box.w / W)), ky: Math.max(1, Math.floor(box.h / H)) };
  }

  function middleFits(scale) {
    const middle = state.middle;
    return !state.middleStale && middle.width === scale.kx * W && middle.height === scale.ky * H;
  }

  function remakeMiddle(scale) {
    const middle = state.middle;
    middle.width = scale.kx * W;
    middle.height = scale.ky * H;
    const mctx = context(middle);
    mctx.imageSmoothingEnabled = false;
    mctx.drawImage(state.source, 0, 0, middle.width, middle.height);
    state.middleStale = false;
  }

  // Smoothing only where the box is no whole multiple of the picture.
  function setSmoothing(ctx, box) {
    ctx.imageSmoothingEnabled = !(box.w === state.middle.width && box.h === state.middle.height);
    ctx.imageSmoothingQuality = 'low';
  }

  // Draws the canvas again over the picture's rectangles `rects` (surface pixels x,
  // y, w, h) alone; two canvas pixels around take in the smoothing across their edges.
  function drawRects(ctx, box, rects) {
    setSmoothing(ctx, box);
    for (const r of rects) {
      const x0 = Math.floor(box.x + r[0] * box.w / W) - 2, y0 = Math.floor(box.y + r[1] * box.h / H) - 2;
      const x1 = Math.ceil(box.x + (r[0] + r[2]) * box.w / W) + 2;
      const y1 = Math.ceil(box.y + (r[1] + r[3]) * box.h / H) + 2;
      ctx.save();
      ctx.beginPath();
      ctx.rect(x0, y0, x1 - x0, y1 - y0);
      ctx.clip();
      ctx.drawImage(state.middle, box.x, box.y, box.w, box.h);
      ctx.restore();
    }
  }

  // Draws the canvas. `rects`, when given, are all that changed since the last
  // repaint: only the canvas over them is drawn again, which is the same as drawing
  // it all while the canvas and the enlargement are as they were.
  function repaint(rects) {
    const resized = fitToLayout();
    const canvas = state.canvas;
    const ctx = context(canvas);
    const box = state.letterbox(canvas.width, canvas.height);
    const scale = wholeScale(box);
    if (rects && !resized && state.hasPicture && middleFits(scale)) {
      drawRects(ctx, box, rects);
      return;
    }
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    if (!state.hasPicture) return;
    if (!middleFits(scale)) remakeMiddle(scale);
    setSmoothing(ctx, box);
    ctx.drawImage(state.middle, box.x, box.y, box.w, box.h);
  }

  // Puts the images (ImageData) into the picture at the rectangles (x, y, w, h) and
  // shows them.
  function present(rects, images) {
    const source = context(state.source);
    const middle = state.middle;
    const kx = middle.width / W, ky = middle.height / H;
    const mctx = state.middleStale ? null : context(middle);
    rects.forEach(function (r, i) {
      source.putImageData(images[i], r[0], r[1]);
      // The enlargement by whole pixels is brought up to date where it changed.
      if (mctx) {
        mctx.imageSmoothingEnabled = false;
        mctx.drawImage(state.source, r[0], r[1], r[2], r[3], r[0] * kx, r[1] * ky, r[2] * kx, r[3] * ky);
      }
    });
    const first = !state.hasPicture;
    state.hasPicture = true;
    state.paint(first || !mctx ? undefined : rects);
  }

  // `letterbox` gives the picture's box (the program's own computation).
  function init(letterbox) {
    state.letterbox = letterbox;
    state.canvas = document.getElementById('screen');
    state.source = document.createElement('canvas');
    state.source.width = W;
    state.source.height = H;
    state.middle = document.createElement('canvas');
    state.paint = repaint;
    window.addEventListener('resize', function () { state.paint(); });
    if (window.ResizeObserver) new ResizeObserver(function () { state.paint(); }).observe(state.canvas);
    window.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    state.canvas.dataset.state = 'running';
    const loading = document.getElementById('loading');
    if (loading) loading.hidden = true;
    repaint();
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
