// The page arranged for fingers: on a touch screen (the first touch, or a coarse
// pointer from the start) the program's screen is shown in the part that matters
// for what the program is doing, as large as the window allows, with page controls
// of finger size around it: the 42 crayons, the program's buttons, zoom, the keypad
// and help. The program's screen stays the only truth: every control acts by the
// tap the same act on the program's own screen would give, at the place the
// program gives for it (ChromaloTouch.start receives them), and the crayons show
// the program's own pixels. `?fingers=off` in the page's address keeps the page as
// it is with a mouse.
'use strict';
(function () {
  const off = new URLSearchParams(window.location.search).get('fingers') === 'off';
  // The program's activities, by number (the program says which one it is in).
  const ACTIVITIES = ['whole', 'chooser', 'dialog', 'colouring', 'timer', 'penStart', 'arrowKeys'];
  const SCREEN_W = 640, SCREEN_H = 350;
  // The program's screen is shown at 4:3: a pixel is this much taller than wide.
  const PIXEL_H = (SCREEN_W * 3) / (SCREEN_H * 4);
  const MAX_ZOOM = 8, ZOOM_STEP = 1.5;
  const TAP_SLOP = 10;       // CSS pixels a finger may wander and still tap
  const KEYS_AHEAD = 4;      // drawing keys sent ahead of the program's reading
  const GAP = 4;
  // Input groups for the program (as web_platform.cpp reads them).
  const kMove = 1, kPress = 2, kRelease = 3, kLift = 4, kTouchLast = 6;
  // Arrow Draw's direction keys by step (dx, dy): scan codes of the extended keys.
  const STEP_KEYS = { '0,-1': 72, '0,1': 80, '-1,0': 75, '1,0': 77, '-1,-1': 71, '1,-1': 73, '-1,1': 79, '1,1': 81 };

  const T = {
    on: false, web: null, controls: null, activity: 'whole',
    zoom: 1, centre: null, keypadChoice: null,
    view: { x: 0, y: 0, w: SCREEN_W, h: SCREEN_H }, dest: null,
    drawKeys: [], keysOut: 0, lastKeyTaken: 0,
    frames: [],  // the last repaints' durations in ms (for the frame-time script)
  };
  window.ChromaloTouch = T;
  const page = () => window.ChromaloPage;
  const canvas = () => document.getElementById('screen');

  // ---- Talking to the program ----

  // Sends a pointer input at surface pixel (x, y): in a 640 x 480 area the surface
  // fills exactly, at the pixel's centre.
  function send(kind, value, x, y) {
    const web = T.web;
    if (!web) return;
    web.input.push(kind, value, x + 0.5, (y + 0.5) * 480 / SCREEN_H, 640, 480);
    if (web.wake) web.wake();
  }
  function touchLast(touch) {
    if (T.touchLast === touch || !T.web) return;
    T.touchLast = touch;
    T.web.input.push(kTouchLast, touch ? 1 : 0, 0, 0, 0, 0);
  }
  // A tap at surface pixel (x, y): the press and the lift (the program holds a press
  // for a while, so it sees it whatever its pace).
  T.tapAt = function (x, y) {
    send(kPress, 1, x, y);
    send(kLift, 1, x, y);
  };

  // ---- The view: which surface pixels are shown, and where ----

  function baseView() {
    if (T.controls && ['colouring', 'penStart', 'arrowKeys'].includes(T.activity)) {
      const c = T.controls.canvas;
      return { x: c[0], y: c[2], w: c[1] - c[0] + 1, h: c[3] - c[2] + 1 };
    }
    return { x: 0, y: 0, w: SCREEN_W, h: SCREEN_H };
  }
  function updateView() {
    const base = baseView();
    if (T.zoom <= 1 || !T.centre) {
      T.zoom = 1;
      T.view = base;
      return;
    }
    const w = base.w / T.zoom, h = base.h / T.zoom;
    const cx = Math.min(Math.max(T.centre[0], base.x + w / 2), base.x + base.w - w / 2);
    const cy = Math.min(Math.max(T.centre[1], base.y + h / 2), base.y + base.h - h / 2);
    T.centre = [cx, cy];
    T.view = { x: cx - w / 2, y: cy - h / 2, w, h };
  }
  // The box in the canvas (CSS pixels) that shows the view: as large as fits.
  function destBox(cw, ch) {
    const aspect = T.view.w / (T.view.h * PIXEL_H);
    let w = cw, h = cw / aspect;
    if (h > ch) { h = ch; w = ch * aspect; }
    return { x: (cw - w) / 2, y: (ch - h) / 2, w, h };
  }
  // Surface coordinates (not rounded) of a page point.
  function surfaceAt(clientX, clientY) {
    const r = canvas().getBoundingClientRect();
    const d = destBox(r.width, r.height);
    return [T.view.x + (clientX - r.left - d.x) * T.view.w / d.w,
            T.view.y + (clientY - r.top - d.y) * T.view.h / d.h];
  }
  // The page point at the centre of surface pixel (x, y) as shown now.
  T.pagePoint = function (x, y) {
    const r = canvas().getBoundingClientRect();
    const d = destBox(r.width, r.height);
    return [r.left + d.x + (x + 0.5 - T.view.x) * d.w / T.view.w, r.top + d.y + (y + 0.5 - T.view.y) * d.h / T.view.h];
  };
  function pixelAt(clientX, clientY) {
    const [x, y] = surfaceAt(clientX, clientY);
    return [Math.min(SCREEN_W - 1, Math.max(0, Math.floor(x))), Math.min(SCREEN_H - 1, Math.max(0, Math.floor(y)))];
  }
  T.zoomTo = function (zoom, centre) {
    T.zoom = Math.min(MAX_ZOOM, Math.max(1, zoom));
    const base = baseView();
    T.centre = centre || T.centre || [base.x + base.w / 2, base.y + base.h / 2];
    updateView();
    repaint();
  };

  // Draws the view; also brings the crayons up to date.
  function repaint(rects) {
    const web = T.web;
    if (!web) return;
    const started = performance.now();
    const c = web.canvas;
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(c.clientWidth * dpr)), h = Math.max(1, Math.round(c.clientHeight * dpr));
    if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
    const ctx = c.getContext('2d', { alpha: false });
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, w, h);
    if (web.hasPicture) {
      const d = destBox(c.clientWidth, c.clientHeight);
      const v = T.view;
      // Enlarged, every pixel keeps hard edges; shown smaller than the program's
      // pixels, they are mixed, so that no one-pixel line drops out.
      ctx.imageSmoothingEnabled = d.w * dpr < v.w || d.h * dpr < v.h;
      ctx.imageSmoothingQuality = 'low';
      ctx.drawImage(web.source, v.x, v.y, v.w, v.h, d.x * dpr, d.y * dpr, d.w * dpr, d.h * dpr);
      paintCrayons(rects);
      paintReadout();
    }
    T.frames.push(performance.now() - started);
    if (T.frames.length > 600) T.frames.splice(0, 300);
  }

  // A gesture moves the view at every finger event, several a frame: the view is
  // drawn once in the next frame.
  function repaintSoon() {
    if (T.repaintFrame) return;
    T.repaintFrame = requestAnimationFrame(function () { T.repaintFrame = 0; repaint(); });
  }

  // ---- Controls ----

  // A button of the page: its accessible name, its text, what it does.
  function makeButton(name, text, act, parent) {
    const b = document.createElement('button');
    b.type = 'button';
    b.className = 'finger';
    b.textContent = text;
    b.setAttribute('aria-label', name);
    page().onPress(b, function () { act(); canvas().focus(); });
    (parent || document.body).appendChild(b);
    return b;
  }

  function buildControls() {
    const controls = T.controls;
    T.buttons = controls.buttons.map(function (c) {
      const b = makeButton(c.name, c.name, function () {
        touchLast(T.lastPointerTouch !== false);
        T.tapAt(c.tap[0], c.tap[1]);
      });
      return { el: b, shown: c.in.split(' '), wide: c.name.length > 2 };
    });
    const zoomShown = ['colouring', 'penStart', 'arrowKeys'];
    T.buttons.push({ el: makeButton('zoom in', '+', function () { T.zoomTo(T.zoom * ZOOM_STEP); }), shown: zoomShown });
    T.buttons.push({ el: makeButton('zoom out', '\u2212', function () { T.zoomTo(T.zoom / ZOOM_STEP); }), shown: zoomShown });
    T.buttons.push({ el: makeButton('whole picture', '\u25a3', function () { T.zoomTo(1); }), shown: zoomShown });
    // The timer's box of the program's screen, which the colouring view leaves out.
    const readout = document.createElement('canvas');
    readout.id = 'timer-readout';
    readout.setAttribute('aria-hidden', 'true');
    readout.hidden = true;
    document.body.appendChild(readout);
    T.readout = readout;
    const palette = document.createElement('div');
    palette.id = 'palette';
    palette.hidden = true;
    document.body.appendChild(palette);
    T.palette = palette;
    T.crayons = controls.crayons.map(function (c) {
      const b = makeButton(c.name, '', function () {
        touchLast(T.lastPointerTouch !== false);
        T.tapAt(c.tap[0], c.tap[1]);
      }, palette);
      b.className = 'crayon';
      const face = document.createElement('canvas');
      face.width = 32;
      face.height = 32;
      b.appendChild(face);
      return { el: b, face, place: c };
    });
  }

  // Each crayon shows the body of the program's own crayon as a pattern, and is
  // marked when the program's panel marks it (its outline drawn white).
  const tile = document.createElement('canvas');
  tile.width = 8;
  tile.height = 4;
  function paintCrayons(rects) {
    if (!T.crayons || T.palette.hidden) return;
    const p = T.controls.swatchPanel;
    if (rects && !rects.some((r) => r[0] <= p[1] && r[0] + r[2] > p[0] && r[1] <= p[3] && r[1] + r[3] > p[2])) return;
    const source = T.web.source;
    const sctx = source.getContext('2d');
    const panel = sctx.getImageData(p[0], p[2], p[1] - p[0] + 1, p[3] - p[2] + 1);
    const tctx = tile.getContext('2d');
    for (const crayon of T.crayons) {
      const body = crayon.place.body;
      tctx.clearRect(0, 0, 8, 4);
      tctx.drawImage(source, body[0] + 1, body[2] + 3, 8, 4, 0, 0, 8, 4);
      const ctx = crayon.face.getContext('2d');
      const pattern = ctx.createPattern(tile, 'repeat');
      pattern.setTransform(new DOMMatrix().scale(4, 4 * PIXEL_H));
      ctx.fillStyle = pattern;
      ctx.fillRect(0, 0, crayon.face.width, crayon.face.height);
      const o = crayon.place.outline;
      const i = 4 * ((o[1] - p[2]) * panel.width + (o[0] - p[0]));
      const white = panel.data[i] > 200 && panel.data[i + 1] > 200 && panel.data[i + 2] > 200;
      crayon.el.classList.toggle('chosen', white);
      crayon.el.setAttribute('aria-pressed', String(white));
    }
  }

  function paintReadout() {
    const r = T.readout;
    if (!r || r.hidden) return;
    const dpr = window.devicePixelRatio || 1;
    const w = Math.round(r.clientWidth * dpr), h = Math.round(r.clientHeight * dpr);
    if (r.width !== w || r.height !== h) { r.width = w; r.height = h; }
    const b = T.controls.timerBox;
    const bw = b[1] - b[0] + 1, bh = b[3] - b[2] + 1;
    const ctx = r.getContext('2d', { alpha: false });
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, w, h);
    const dh = Math.min(h, w * bh * PIXEL_H / bw);
    ctx.imageSmoothingEnabled = false;
    ctx.drawImage(T.web.source, b[0], b[2], bw, bh, 0, (h - dh) / 2, w, dh);
  }

  // ---- Layout ----

  function safeArea() {
    const probe = T.probe;
    const s = getComputedStyle(probe);
    return { top: parseFloat(s.paddingTop) || 0, right: parseFloat(s.paddingRight) || 0,
             bottom: parseFloat(s.paddingBottom) || 0, left: parseFloat(s.paddingLeft) || 0 };
  }
  function place(el, x, y, w, h) {
    el.style.left = Math.round(x) + 'px';
    el.style.top = Math.round(y) + 'px';
    el.style.width = Math.round(w) + 'px';
    el.style.height = Math.round(h) + 'px';
    el.style.right = 'auto';
    el.style.bottom = 'auto';
  }
  // Puts items of the given widths in rows (or columns) from (x, y) within `extent`;
  // returns how deep the rows (columns) went.
  function flow(items, x, y, extent, across, size) {
    let a = 0, d = 0;
    for (const item of items) {
      const len = item.len;
      if (a > 0 && a + len > extent) { a = 0; d += size + GAP; }
      if (across) place(item.el, x + a, y + d, len, size);
      else place(item.el, x + d, y + a, size, len);
      a += len + GAP;
    }
    return items.length ? d + size : 0;
  }
  // The keypad comes where the program reads keys; "keypad" shows or hides it until
  // the program does something else.
  function keypadShown() {
    if (T.keypadChoice !== null) return T.keypadChoice;
    return T.activity === 'timer' || T.activity === 'arrowKeys';
  }

  T.layout = function () {
    if (!T.on || !T.controls) return;
    const ui = page();
    const keypad = document.getElementById('keypad');
    const help = document.getElementById('help');
    const safe = safeArea();
    const X = safe.left + GAP, Y = safe.top + GAP;
    const W = window.innerWidth - safe.left - safe.right - 2 * GAP;
    const H = window.innerHeight - safe.top - safe.bottom - 2 * GAP;
    const landscape = W > H;
    const BUTTON = 48;
    // The bar: help, keypad, then the controls of this activity.
    const bar = [{ el: document.getElementById('help-toggle'), len: BUTTON },
                 { el: document.getElementById('keypad-toggle'), len: BUTTON },
                 { el: document.getElementById('add-picture'), len: BUTTON }];
    for (const b of T.buttons) {
      const shown = b.shown.includes(T.activity);
      b.el.hidden = !shown;
      if (shown) bar.push({ el: b.el, wide: b.wide, len: b.wide ? Math.max(BUTTON, 14 + 9 * b.el.textContent.length) : BUTTON });
    }
    T.readout.hidden = T.activity !== 'colouring';
    if (!T.readout.hidden) bar.push({ el: T.readout, wide: true, len: 2 * BUTTON + GAP });
    // Landscape: the bar is a column of two buttons' width at the left; portrait: rows at the top.
    let barDepth;
    if (landscape) {
      const columnW = 2 * BUTTON + GAP;
      // Two small buttons a row, then the labelled ones a row each.
      const items = bar.filter((item) => !item.wide).concat(bar.filter((item) => item.wide));
      let yy = 0, col = 0;
      for (const item of items) {
        const w = item.wide ? columnW : BUTTON;
        if (col > 0 && (item.wide || col + w > columnW)) { col = 0; yy += BUTTON + GAP; }
        place(item.el, X + col, Y + yy, w, BUTTON);
        col += w + GAP;
        if (item.wide) { col = 0; yy += BUTTON + GAP; }
      }
      barDepth = columnW;
    } else {
      barDepth = flow(bar, X, Y, W, true, BUTTON);
    }
    // The keypad and the palette, beside (landscape) or below (portrait) the view.
    const showPad = keypadShown();
    const showPalette = T.activity === 'colouring';
    keypad.hidden = !showPad;
    document.getElementById('keypad-toggle').setAttribute('aria-pressed', String(showPad));
    let rest = landscape ? W - barDepth - GAP : H - barDepth - GAP;
    const across = landscape ? H : W;
    const blocks = [];
    if (showPalette) {
      const cell = landscape
        ? Math.max(44, Math.min(64, Math.floor((across + GAP) / 6) - GAP, Math.floor((W * 0.36 + GAP) / 7) - GAP))
        : Math.max(44, Math.min(64, Math.floor((across + GAP) / 7) - GAP, Math.floor((H * 0.4 + GAP) / 6) - GAP));
      blocks.push({ el: T.palette, cols: 7, rows: 6, cell, depth: landscape ? 7 * (cell + GAP) - GAP : 6 * (cell + GAP) - GAP });
    }
    if (showPad) {
      const layouts = ui.layouts;
      const fits = (g) => Math.floor((across - (g[landscape ? 'rows' : 'columns'] - 1) * GAP) / g[landscape ? 'rows' : 'columns']);
      let name = landscape ? 'tall' : 'wide';
      if (landscape && fits(layouts.tall) < 44) name = 'wide';
      const g = layouts[name];
      const size = Math.max(44, Math.min(64, fits(g)));
      blocks.push({ el: keypad, keypad: name, cols: g.columns, rows: g.rows, cell: size,
                    depth: landscape ? g.columns * (size + GAP) - GAP : g.rows * (size + GAP) - GAP });
    }
    // Without room for the view, the palette makes way for the keypad the child asked for.
    const needed = blocks.reduce((n, b) => n + b.depth + GAP, 0);
    if (showPalette && rest - needed < 120 && blocks.length > 1) {
      blocks.shift();
    }
    T.palette.hidden = !blocks.some((b) => b.el === T.palette);
    for (const b of blocks) rest -= b.depth + GAP;
    // The view, then the blocks after it.
    const cv = canvas();
    let at = landscape ? X + barDepth + GAP : Y + barDepth + GAP;
    const viewDepth = Math.max(40, rest);
    if (help.hidden) {
      if (landscape) place(cv, at, Y, viewDepth, H); else place(cv, X, at, W, viewDepth);
      cv.style.visibility = 'visible';
    } else {
      // The help panel takes the view's place; the controls stay where they are.
      if (landscape) place(help, at, Y, viewDepth, H); else place(help, X, at, W, viewDepth);
      cv.style.visibility = 'hidden';
    }
    at += viewDepth + GAP;
    for (const b of blocks) {
      const w = b.cols * (b.cell + GAP) - GAP, h = b.rows * (b.cell + GAP) - GAP;
      if (landscape) place(b.el, at, Y + (H - h) / 2, w, h); else place(b.el, X + (W - w) / 2, at, w, h);
      b.el.style.display = 'grid';
      b.el.style.gap = GAP + 'px';
      b.el.style.padding = '0';
      b.el.style.gridTemplateColumns = 'repeat(' + b.cols + ', ' + b.cell + 'px)';
      b.el.style.gridTemplateRows = 'repeat(' + b.rows + ', ' + b.cell + 'px)';
      if (b.keypad) {
        keypad.dataset.layout = b.keypad;
        keypad.style.setProperty('--key', b.cell + 'px');
        for (const key of ui.keys) {
          const cell = key[b.keypad];
          key.button.style.gridColumn = cell[0] + ' / span ' + (key.span || 1);
          key.button.style.gridRow = String(cell[1]);
        }
      }
      at += b.depth + GAP;
    }
    if (!showPad) keypad.style.display = '';
    if (T.palette.hidden) T.palette.style.display = '';
    updateView();
    repaint();
  };

  T.toggleKeypad = function () {
    T.keypadChoice = !keypadShown();
    T.layout();
  };

  // ---- Fingers on the view ----

  const fingers = new Map();  // pointerId -> {x, y, startX, startY}
  let gesture = null;          // 'pinch' while two fingers are down, else null
  let pinch = null, tapCandidate = null, draw = null, pan = null;

  function distance(a, b) { return Math.hypot(a.x - b.x, a.y - b.y); }
  function middle(a, b) { return [(a.x + b.x) / 2, (a.y + b.y) / 2]; }

  function startPinch() {
    const [a, b] = [...fingers.values()];
    const m = middle(a, b);
    pinch = { d0: Math.max(1, distance(a, b)), zoom0: T.zoom, at: surfaceAt(m[0], m[1]) };
    gesture = 'pinch';
    tapCandidate = null;
    draw = null;
    pan = null;
  }
  function movePinch() {
    const [a, b] = [...fingers.values()];
    const m = middle(a, b);
    const zoom = Math.min(MAX_ZOOM, Math.max(1, pinch.zoom0 * distance(a, b) / pinch.d0));
    T.zoom = zoom;
    if (zoom <= 1) { T.zoom = 1; updateView(); repaintSoon(); return; }
    // The surface point under the fingers' middle stays under it.
    const base = baseView();
    const w = base.w / zoom, h = base.h / zoom;
    const r = canvas().getBoundingClientRect();
    const d = destBox(r.width, r.height);
    const fx = (m[0] - r.left - d.x) / d.w, fy = (m[1] - r.top - d.y) / d.h;
    T.centre = [pinch.at[0] - fx * w + w / 2, pinch.at[1] - fy * h + h / 2];
    updateView();
    repaintSoon();
  }

  // Arrow Draw: the finger's way, in surface pixels from where it went down, turned
  // into direction keys of one pixel each.
  function drawTo(clientX, clientY) {
    const [x, y] = surfaceAt(clientX, clientY);
    const tx = Math.round(x - draw.start[0]), ty = Math.round(y - draw.start[1]);
    while (draw.x !== tx || draw.y !== ty) {
      const dx = Math.sign(tx - draw.x), dy = Math.sign(ty - draw.y);
      draw.x += dx;
      draw.y += dy;
      T.drawKeys.push(STEP_KEYS[dx + ',' + dy]);
    }
    pumpKeys();
  }
  // Sends the drawing keys no faster than the program reads them: the key buffer
  // holds 15, and a key sent into a full one would be lost.
  function pumpKeys() {
    if (T.drawKeys.length && T.keysOut > 0 && performance.now() - T.lastKeyTaken > 1000) T.keysOut = keysInInput();
    while (T.drawKeys.length && T.keysOut < KEYS_AHEAD) {
      T.web.pushKey(256 + T.drawKeys.shift());
      T.keysOut++;
    }
    if (T.drawKeys.length && !T.pumpTimer) {
      T.pumpTimer = setTimeout(function () { T.pumpTimer = 0; pumpKeys(); }, 250);
    }
  }
  function keysInInput() {
    let n = 0;
    for (let i = 0; i < T.web.input.length; i += 6) if (T.web.input[i] === 5) ++n;
    return n;
  }
  T.keyTaken = function (waiting) {
    if (!T.on) return;
    T.lastKeyTaken = performance.now();
    T.keysOut = waiting + keysInInput();
    if (T.drawKeys.length) pumpKeys();
  };

  function onDown(e) {
    if (e.target !== canvas() || !T.on) return;
    e.stopPropagation();
    e.preventDefault();
    if (e.pointerType === 'mouse') {
      touchLast(false);
      const [x, y] = pixelAt(e.clientX, e.clientY);
      send(kPress, e.button === 0 ? 1 : e.button === 2 ? 2 : e.button === 1 ? 4 : 0, x, y);
      return;
    }
    touchLast(true);
    try { canvas().setPointerCapture(e.pointerId); } catch (x) { /* no capture: still works */ }
    fingers.set(e.pointerId, { x: e.clientX, y: e.clientY, startX: e.clientX, startY: e.clientY });
    if (fingers.size === 2) { startPinch(); return; }
    if (fingers.size > 2 || gesture) return;
    tapCandidate = { id: e.pointerId, x: e.clientX, y: e.clientY };
    if (T.activity === 'arrowKeys') {
      draw = { id: e.pointerId, start: surfaceAt(e.clientX, e.clientY), x: 0, y: 0 };
    } else if (T.zoom > 1) {
      pan = { id: e.pointerId, x: e.clientX, y: e.clientY, centre: T.centre.slice() };
    }
  }
  function onMove(e) {
    if (!T.on) return;
    if (e.pointerType === 'mouse') {
      // The window's own listener would place the mouse by the whole canvas.
      e.stopPropagation();
      if (e.target !== canvas() && !T.mouseDown) return;
      const [x, y] = pixelAt(e.clientX, e.clientY);
      send(kMove, 0, x, y);
      return;
    }
    const f = fingers.get(e.pointerId);
    if (!f) return;
    e.stopPropagation();
    f.x = e.clientX;
    f.y = e.clientY;
    if (gesture === 'pinch' && fingers.size === 2) { movePinch(); return; }
    if (tapCandidate && tapCandidate.id === e.pointerId &&
        Math.hypot(e.clientX - tapCandidate.x, e.clientY - tapCandidate.y) > TAP_SLOP) tapCandidate = null;
    if (draw && draw.id === e.pointerId) drawTo(e.clientX, e.clientY);
    if (pan && pan.id === e.pointerId && !tapCandidate) {
      const r = canvas().getBoundingClientRect();
      const d = destBox(r.width, r.height);
      T.centre = [pan.centre[0] - (e.clientX - pan.x) * T.view.w / d.w, pan.centre[1] - (e.clientY - pan.y) * T.view.h / d.h];
      updateView();
      repaintSoon();
    }
  }
  function onUp(e) {
    if (!T.on) return;
    if (e.pointerType === 'mouse') {
      if (e.type !== 'pointerup') return;
      if (e.target !== canvas() && !T.mouseDown) return;
      e.stopPropagation();
      const [x, y] = pixelAt(e.clientX, e.clientY);
      send(kRelease, e.button === 0 ? 1 : e.button === 2 ? 2 : e.button === 1 ? 4 : 0, x, y);
      return;
    }
    if (!fingers.has(e.pointerId)) return;
    e.stopPropagation();
    fingers.delete(e.pointerId);
    if (tapCandidate && tapCandidate.id === e.pointerId && e.type === 'pointerup' && T.activity !== 'arrowKeys') {
      const [x, y] = pixelAt(tapCandidate.x, tapCandidate.y);
      T.tapAt(x, y);
    }
    tapCandidate = null;
    if (draw && draw.id === e.pointerId) draw = null;
    if (pan && pan.id === e.pointerId) pan = null;
    if (fingers.size === 0) gesture = null;
  }

  // ---- Switching on ----

  const STYLE = `
    html.fingers, html.fingers body { overscroll-behavior: none; }
    html.fingers #screen, html.fingers #keypad, html.fingers #palette, html.fingers button.finger,
    html.fingers #keypad-toggle, html.fingers #help-toggle, html.fingers #add-picture { position: fixed; z-index: 1; opacity: 1; }
    html.fingers #keypad { background: none; box-sizing: border-box; }
    html.fingers button.finger, html.fingers #keypad-toggle, html.fingers #help-toggle, html.fingers #add-picture {
      min-width: 44px; min-height: 44px; margin: 0; padding: 0 4px; border-radius: 10px; box-sizing: border-box;
      border: 2px solid #777; background: #2a2a2a; color: #fff; font: bold 16px sans-serif;
      touch-action: none; user-select: none; -webkit-user-select: none; -webkit-touch-callout: none; }
    html.fingers button.finger[hidden] { display: none; }
    html.fingers #palette { display: grid; }
    html.fingers #timer-readout { position: fixed; z-index: 1; border-radius: 6px; }
    html.fingers #timer-readout[hidden] { display: none; }
    html.fingers #palette[hidden] { display: none !important; }
    html.fingers button.crayon { margin: 0; padding: 3px; border: 3px solid #555; border-radius: 8px;
      background: #000; box-sizing: border-box; touch-action: none; }
    html.fingers button.crayon.chosen { border-color: #fff; }
    html.fingers button.crayon canvas { width: 100%; height: 100%; display: block; border-radius: 4px; }
    html.fingers #help { font: 16px/1.4 sans-serif; touch-action: pan-y; user-select: text; -webkit-user-select: text;
      -webkit-touch-callout: default; z-index: 1; }
    #chromalo-safe-probe { position: fixed; visibility: hidden; pointer-events: none; left: 0; top: 0;
      padding: env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left); }
  `;

  function switchOn() {
    if (T.on || off || !T.controls) return;
    T.on = true;
    const style = document.createElement('style');
    style.textContent = STYLE;
    document.head.appendChild(style);
    T.probe = document.createElement('div');
    T.probe.id = 'chromalo-safe-probe';
    document.body.appendChild(T.probe);
    // The help panel scrolls and its text can be chosen: the page's cancelling of
    // touches, selection and menus holds over the program only.
    const help = document.getElementById('help');
    ['touchstart', 'touchmove', 'selectstart', 'contextmenu', 'dblclick', 'gesturestart'].forEach(function (type) {
      help.addEventListener(type, function (e) { e.stopPropagation(); }, { passive: true });
    });
    document.documentElement.classList.add('fingers');
    buildControls();
    document.getElementById('help-text').textContent = TOUCH_HELP;
    window.addEventListener('resize', T.layout);
    T.layout();
  }

  T.start = function (web, controls) {
    T.web = web;
    T.controls = controls;
    const original = web.repaint;
    web.repaint = function (rects) { if (T.on) repaint(rects); else original(rects); };
    if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) switchOn();
  };
  const setActivity = function (n) {
    const was = T.activity;
    T.activity = ACTIVITIES[n] || 'whole';
    if (T.activity === 'chooser' && was !== 'chooser') { T.zoom = 1; T.centre = null; }
    if (was !== T.activity) T.keypadChoice = null;
    if (T.on && was !== T.activity) T.layout();
  };

  if (!off) {
    window.addEventListener('pointerdown', function (e) {
      T.lastPointerTouch = e.pointerType !== 'mouse';
      if (e.pointerType !== 'mouse') switchOn();
      if (e.pointerType === 'mouse' && e.target === canvas()) T.mouseDown = true;
      onDown(e);
    }, true);
    window.addEventListener('pointermove', onMove, true);
    window.addEventListener('pointerup', function (e) { onUp(e); if (e.pointerType === 'mouse') T.mouseDown = false; }, true);
    window.addEventListener('pointercancel', onUp, true);
  }
  T.setActivity = setActivity;

  // The help panel, in words for fingers.
  const TOUCH_HELP = [
    'On a phone or a tablet',
    '',
    'Chooser',
    '  tap a picture      colour it (the last one on page 1 is Arrow Draw)',
    '  Page               the next page of pictures',
    '  Timer              set a countdown: tap two digits on the keypad',
    '  Quit               end',
    '',
    'Colouring',
    '  tap a crayon       choose that colour or pattern',
    '  tap the picture    fill the part you tapped',
    '  pinch              zoom in and out with two fingers',
    '  two fingers        move the picture while zoomed (one finger too)',
    '  + and \u2212          zoom in and out; \u25a3 shows the whole picture',
    '  S                  the screen saver (tap to end it)',
    '  Clear              start the picture again',
    '  New Picture        back to the pictures',
    '',
    'Arrow Draw',
    '  tap                put the pen where the drawing starts',
    '  drag one finger    draw a line along it',
    '  keypad arrows      draw one dot at a time',
    '  Space              switch the line colour',
    '  Q                  end the drawing, then colour it',
    '',
    'Keypad (123)',
    '  shows itself for the timer and for drawing; 123 shows or hides it',
    '  \u21b6 and \u21b7 undo and redo; ? shows the program\'s own help screen',
  ].join('\n');
  T.helpText = TOUCH_HELP;
})();
