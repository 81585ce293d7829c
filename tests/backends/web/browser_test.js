// Plays the browser build in headless Chromium and checks every step's canvas pixels
// against the screens the headless mode gives for the same inputs: with the mouse
// (title, chooser, PageButton, a picture, a swatch, a fill, the quit dialog and the
// closing screen), and on a touch screen with the on-screen keypad (a tap on the
// title, a timer set on the keypad, tapped crayons and regions, a tap that ends the
// screen saver, ten tapped crayons, a tap on a thumbnail while the page turns, which
// opens nothing, an Arrow Draw picture drawn on the keypad, its help shown and gone
// back from exactly, and the drawing ended on the keypad).
// Then checks what makes it an installable web app (manifest, icons, title,
// description), that a second load with the network off still plays, and that a
// colouring is kept over a reload (and not with ?nosave), the parents' part of the
// help panel (choices kept over a reload, and printing the picture alone), and that
// with ?nomouse a click on the title does nothing while a key still goes on. Last, a
// picture of one's own added with the page's control and by a drop, kept with the
// headless mode's outline for the same file and still there after a reload, and
// bad files (no image, empty, too large, cut short) refused in a visible line; and
// the help panel's part for them, by mouse and by taps on a phone: the detail chosen
// there giving the headless mode's outlines at --detail 1, 5 and 3, and a picture
// removed there (after its confirmation; nothing when it is declined) as
// --remove-picture removes it.
// Usage: node browser_test.js SITE_DIR PATH/TO/chromalo OUT_DIR
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');
const { serve, findOnPath, launchChromium } = require('./page_server');
const { drawingPng, photoPng } = require('./drawing_png');

const [siteDir, chromaloBinary, outDir] = process.argv.slice(2);
if (!siteDir || !chromaloBinary || !outDir) {
  console.error('usage: node browser_test.js SITE_DIR PATH/TO/chromalo OUT_DIR');
  process.exit(2);
}
const expectedDir = path.join(outDir, 'expected');

// The steps, played both by the headless mode (as a script, with a screenshot after
// each) and in the page. Each step gives one input (a key or a click at a surface
// pixel), the virtual seconds the headless run then waits, and the real seconds the
// page may take to show the same screen.
const STEPS = [
  { name: '1-title', wait: 15, seconds: 40, skipRows: [40, 47] },  // its top line keeps changing colour
  { name: '2-chooser1', key: 'a', wait: 3, seconds: 20, pointer: true },
  { name: '3-chooser2', click: [470, 312], wait: 1.5, seconds: 10, pointer: true },  // PageButton
  { name: '4-picture', click: [344, 85], wait: 2, seconds: 10, pointer: true },      // picture 4 of page 2
  { name: '5-swatch', click: [567, 200], wait: 0.5, seconds: 10, pointer: true },     // a crayon
  { name: '6-filled', click: [250, 60], wait: 1, seconds: 10, pointer: true },        // the sky
  { name: '7-dialog', click: [40, 319], wait: 1, seconds: 10, pointer: true },        // Quit
  { name: '8-closing', click: [200, 200], wait: 1.5, seconds: 10 },                   // YES
];

// The same on a touch screen: `tap` is a touch at a surface pixel, `keypad` the keys
// tapped on the on-screen keypad (its buttons' names), `hold` a keypad key held for
// a while (headless: no equivalent, so the steps after it compare only `rows`).
const TOUCH_STEPS = [
  { name: 'T1-title', wait: 15, seconds: 40, skipRows: [40, 47] },
  // The tap lands on chooser cell 9, where the pointer stands after the mouse reset.
  { name: 'T2-chooser', tap: [320, 175], wait: 3, seconds: 20, pointer: true },
  { name: 'T3-timer', tap: [578, 314], keypad: ['0', '1'], wait: 1, seconds: 10, pointer: true, minuteStart: true },
  { name: 'T4-picture', tap: [344, 85], wait: 2, seconds: 10, pointer: true, skipTimer: true },
  // Ten crayons, each tapped once, are chosen one after another.
  ...[[522, 75], [537, 75], [550, 75], [566, 75], [581, 75], [596, 75], [610, 75], [522, 114], [537, 114], [550, 156]]
    .map((tap, i) => ({ name: `T4-crayon${i + 1}`, tap, wait: 0.5, seconds: 10, pointer: true, skipTimer: true })),
  { name: 'T5-swatch', tap: [567, 200], wait: 0.5, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T6-filled', tap: [250, 60], wait: 1, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T7-swatch', tap: [537, 114], wait: 0.5, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T8-filled', tap: [450, 280], wait: 1, seconds: 10, pointer: true, skipTimer: true },
  // The keypad's undo takes the last fill back; its help key shows the help screen,
  // and a tap goes back from it without filling.
  { name: 'T8-undone', keypad: ['Undo'], wait: 1, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T8-help', keypad: ['Help'], wait: 1, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T8-back', tap: [450, 280], wait: 1, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T9-saver', tap: [10, 10], wait: 2, seconds: 10, saver: true },
  // The tap that ends the saver fills nothing; the pointer stands at the parking point.
  { name: 'T10-back', tap: [200, 150], wait: 1, seconds: 10, pointer: true, near: [380, 308], skipTimer: true },
  { name: 'T11-dialog', tap: [280, 319], wait: 1, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T12-chooser', tap: [200, 200], wait: 2, seconds: 10, pointer: true, skipTimer: true },
  // A tap on a thumbnail while the page turns opens nothing; then back to page 1.
  { name: 'T12-turned', tap: [470, 312], tapDuring: [344, 85], wait: 1.5, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T12-page3', tap: [470, 312], wait: 1.5, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T12-page4', tap: [470, 312], wait: 1.5, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T12-page1', tap: [470, 312], wait: 1.5, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T13-arrow', tap: [432, 244], wait: 1, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T14-drawn', tap: [200, 150], wait: 0.5, seconds: 10, skipTimer: true,
    keypad: ['Right', 'Right', 'Right', 'Right', 'Right', 'Right', 'Down', 'Down', 'Down', 'Down',
             'Space', 'PgDn', 'PgDn', 'PgDn', 'Left', 'Left', 'Home', 'Up', 'PgUp', 'End'] },
  // The help over the drawing (the pointer shown over it); a tap goes back to exactly
  // the drawing, which goes on in the same dark grey from the same pen.
  { name: 'T14-help', keypad: ['Help'], wait: 1, seconds: 10, pointer: true, near: [200, 150], skipTimer: true },
  { name: 'T14-back', tap: [300, 100], wait: 0.5, seconds: 10, skipTimer: true, sameAs: 'T14-drawn' },
  { name: 'T14-more', keypad: ['Down', 'Down', 'Down', 'Right', 'Right'], wait: 0.5, seconds: 10, skipTimer: true },
  { name: 'T15-ended', hold: 'Right', keypad: ['Q'], wait: 1, seconds: 10, rows: [0, 27] },
];
const KEY_NAMES = { Home: 'home', Up: 'up', PgUp: 'pgup', Left: 'left', Right: 'right', End: 'end',
                    Down: 'down', PgDn: 'pgdn', Enter: 'enter', Space: 'space',
                    Undo: 'ctrl+z', Redo: 'ctrl+y', Help: 'f1' };

// Runs the steps in the headless mode; its screenshots are the expected screens. With
// a data folder (a fresh one, as the page's store is at first) the headless run keeps
// work as the page does, so that a chooser shows the same started pictures.
function makeExpectedScreens(steps, dataDir = null) {
  const lines = [];
  for (const step of steps) {
    if (step.key) lines.push(`key ${step.key}`);
    if (step.click) lines.push(`click ${step.click[0]} ${step.click[1]}`);
    if (step.tap) lines.push(`tap ${step.tap[0]} ${step.tap[1]}`, step.tapDuring ? 'wait 0.2' : 'wait 0.3');
    if (step.tapDuring) lines.push(`tap ${step.tapDuring[0]} ${step.tapDuring[1]}`, 'wait 0.3');
    // One at a time, as tapped (the key buffer holds 15).
    for (const k of step.keypad || []) lines.push(`key ${KEY_NAMES[k] || k}`, 'wait 0.03');
    lines.push(`wait ${step.wait}`, `screenshot ${step.name}.png`);
  }
  const script = path.join(expectedDir, `${steps[0].name}-steps.txt`);
  fs.writeFileSync(script, lines.join('\n') + '\n');
  const data = dataDir ? ['--data-dir', dataDir] : [];
  if (dataDir) fs.rmSync(dataDir, { recursive: true, force: true });
  childProcess.execFileSync(chromaloBinary, ['--headless', ...data, '--script', script],
                            { cwd: expectedDir, stdio: ['ignore', 'ignore', 'inherit'] });
}

const W = 640, H = 350;
// A window wider than 4:3, so the picture stands between black bars.
const VIEWPORT = { width: 1400, height: 960 };

// ---- PNG files (8-bit indexed or RGB, as the headless mode writes them) ----

function readPng(file) {
  return decodePng(fs.readFileSync(file), file);
}

function decodePng(data, what = 'png') {
  let pos = 8, width = 0, height = 0, depth = 8, colourType = 0, palette = null;
  const idat = [];
  while (pos < data.length) {
    const length = data.readUInt32BE(pos);
    const type = data.toString('latin1', pos + 4, pos + 8);
    const body = data.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      colourType = body[9];
      if (![1, 2, 4, 8].includes(depth) || (depth < 8 && colourType !== 3) || body[12] !== 0) {
        throw new Error(`${what}: unsupported PNG`);
      }
    } else if (type === 'PLTE') {
      palette = [];
      for (let i = 0; i + 2 < body.length; i += 3) palette.push([body[i], body[i + 1], body[i + 2]]);
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    pos += 12 + length;
  }
  const bpp = { 0: 1, 2: 3, 3: 1, 6: 4 }[colourType];
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = Math.ceil(width * bpp * depth / 8);
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= bpp ? out[y * stride + i - bpp] : 0;
      const b = y > 0 ? out[(y - 1) * stride + i] : 0;
      const c = i >= bpp && y > 0 ? out[(y - 1) * stride + i - bpp] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[y * stride + i] = v & 255;
    }
  }
  if (depth === 8) return { width, height, colourType, palette, pixels: out };
  // Indexed pixels packed several to a byte: one byte each.
  const unpacked = Buffer.alloc(width * height);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const bit = x * depth;
      unpacked[y * width + x] = (out[y * stride + (bit >> 3)] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
    }
  }
  return { width, height, colourType, palette, pixels: unpacked };
}

// Expected screen as RGB bytes and, for indexed pictures, colour numbers and palette.
function expectedScreen(name) {
  const png = readPng(path.join(expectedDir, name + '.png'));
  if (png.width !== W || png.height !== H) throw new Error(`${name}: not ${W} x ${H}`);
  const rgb = Buffer.alloc(W * H * 3);
  if (png.colourType === 3) {
    for (let i = 0; i < W * H; ++i) {
      const c = png.palette[png.pixels[i]];
      rgb[3 * i] = c[0]; rgb[3 * i + 1] = c[1]; rgb[3 * i + 2] = c[2];
    }
    return { rgb, indices: png.pixels, palette: png.palette };
  }
  if (png.colourType !== 2) throw new Error(`${name}: unexpected PNG colour type`);
  return { rgb: png.pixels, indices: null, palette: null };
}

// ---- The comparison ----

const rgbKey = (buf, i) => (buf[3 * i] << 16) | (buf[3 * i + 1] << 8) | buf[3 * i + 2];

// Compares the surface pixels seen in the canvas with the expected screen. Outside
// the pointer, every pixel must match. The pointer (when `pointer` is set) is one
// 16 x 16 image near `near`, composed on colour numbers: each pixel under it is the
// screen's colour c, black, white or c xor 15. Rows in `skipRows` are not compared.
// Returns "" when the canvas shows the screen, else what is wrong.
function compare(actual, expected, { pointer = false, near = null, skipRows = null, rows = null } = {}) {
  let x1 = W, y1 = H, x2 = -1, y2 = -1, count = 0;
  for (let y = 0; y < H; ++y) {
    if (skipRows && y >= skipRows[0] && y <= skipRows[1]) continue;
    if (rows && (y < rows[0] || y > rows[1])) continue;
    for (let x = 0; x < W; ++x) {
      const i = y * W + x;
      if (rgbKey(actual, i) === rgbKey(expected.rgb, i)) continue;
      ++count;
      x1 = Math.min(x1, x); y1 = Math.min(y1, y); x2 = Math.max(x2, x); y2 = Math.max(y2, y);
    }
  }
  if (count === 0) return pointer && !rows ? 'the pointer is not shown' : '';
  const where = `${count} pixels differ within x ${x1}..${x2}, y ${y1}..${y2}`;
  if (!pointer || !expected.indices) return where;
  if (x2 - x1 >= 16 || y2 - y1 >= 16) return where + ' (more than the pointer)';
  if (near && (x1 < near[0] - 15 || x2 > near[0] + 15 || y1 < near[1] - 15 || y2 > near[1] + 15)) {
    return where + ` (the pointer should stand at ${near[0]}, ${near[1]})`;
  }
  const colour = new Map(expected.palette.slice(0, 16).map((c, n) => [(c[0] << 16) | (c[1] << 8) | c[2], n]));
  for (let y = y1; y <= y2; ++y) {
    for (let x = x1; x <= x2; ++x) {
      const i = y * W + x;
      const c = expected.indices[i];
      const got = colour.get(rgbKey(actual, i));
      if (got !== c && got !== 0 && got !== 15 && got !== (c ^ 15)) {
        return where + `; pixel ${x}, ${y} is no AND/XOR of colour ${c}`;
      }
    }
  }
  return '';
}

// ---- The page ----

// The 4:3 box the picture fills in the canvas, computed here independently.
function letterbox(w, h) {
  const bw = w * 3 > h * 4 ? Math.floor(h * 4 / 3) : w;
  const bh = w * 3 > h * 4 ? h : Math.floor(w * 3 / 4);
  return { x: Math.floor((w - bw) / 2), y: Math.floor((h - bh) / 2), w: bw, h: bh };
}

// Reads what the page shows: the surface pixel (x, y) is the pixel at its centre, in
// the 4:3 box of the page's canvas as it is at that moment (the page sizes its
// canvas when the program starts, and again when the keypad or the help panel comes
// and goes); also whether everything outside the box is black, and the box read.
// The picture is either drawn into the page's canvas (the touch layout) or held in
// the picture canvas laid over the box, which the browser stretches to the box; that
// canvas must then lie exactly on the box, and the page's canvas be black.
async function readCanvas(page) {
  const result = await page.evaluate(({ letterboxSource, W, H }) => {
    const letterbox = new Function(`return ${letterboxSource}`)();
    const canvas = document.getElementById('screen');
    const picture = document.getElementById('picture');
    const overlaid = picture && getComputedStyle(picture).display !== 'none';
    const dpr = window.devicePixelRatio || 1;
    const sr = canvas.getBoundingClientRect();
    const width = overlaid ? Math.round(sr.width * dpr) : canvas.width;
    const height = overlaid ? Math.round(sr.height * dpr) : canvas.height;
    const box = letterbox(width, height);
    const all = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let barsBlack = true;
    if (overlaid) {
      const pr = picture.getBoundingClientRect();
      const near = (a, b) => Math.abs(a - b) < 0.01;
      barsBlack = near(pr.left, sr.left + box.x / dpr) && near(pr.top, sr.top + box.y / dpr) &&
                  near(pr.width, box.w / dpr) && near(pr.height, box.h / dpr);
      for (let s = 0; s < all.length && barsBlack; s += 4) if (all[s] || all[s + 1] || all[s + 2]) barsBlack = false;
    } else {
      for (let y = 0; y < canvas.height && barsBlack; ++y) {
        for (let x = 0; x < canvas.width; ++x) {
          if (x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h) continue;
          const s = 4 * (y * canvas.width + x);
          if (all[s] || all[s + 1] || all[s + 2]) { barsBlack = false; break; }
        }
      }
    }
    const from = overlaid ? picture : canvas;
    const shown = overlaid ? picture.getContext('2d').getImageData(0, 0, picture.width, picture.height).data : all;
    const at = overlaid ? { x: 0, y: 0, w: picture.width, h: picture.height } : box;
    const out = new Uint8Array(W * H * 3);
    for (let y = 0; y < H; ++y) {
      const cy = Math.floor(at.y + (y + 0.5) * at.h / H);
      for (let x = 0; x < W; ++x) {
        const cx = Math.floor(at.x + (x + 0.5) * at.w / W);
        const s = 4 * (cy * from.width + cx), d = 3 * (y * W + x);
        out[d] = shown[s]; out[d + 1] = shown[s + 1]; out[d + 2] = shown[s + 2];
      }
    }
    let binary = '';
    for (let i = 0; i < out.length; i += 0x8000) binary += String.fromCharCode.apply(null, out.subarray(i, i + 0x8000));
    return { pixels: btoa(binary), barsBlack, width, height, box };
  }, { letterboxSource: letterbox.toString(), W, H });
  return { ...result, pixels: Buffer.from(result.pixels, 'base64') };
}

// Where the picture lies in the page, in CSS pixels (where touches land): the
// canvas's place and size in the layout and the 4:3 box within it.
async function pictureBox(page) {
  const c = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { ...c, box: letterbox(c.width, c.height) };
}

// The touch screen: a landscape window with touch and no mouse use, wide enough that
// beside the keypad the picture has the mouse test's size (whole-pixel scaling across,
// so that pixel centres show unmixed colours).
const TOUCH_VIEWPORT = { width: 1600, height: 960 };
async function touchFlow(browser, url) {
  const context = await browser.newContext({ viewport: TOUCH_VIEWPORT, deviceScaleFactor: 1, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(url);
  const cdp = await context.newCDPSession(page);
  let geometry = null;
  const at = (x, y) => [geometry.left + geometry.box.x + (x + 0.5) * geometry.box.w / W,
                        geometry.top + geometry.box.y + (y + 0.5) * geometry.box.h / H];
  const keyCentre = async (name) => {
    const r = await page.locator(`#keypad button[data-key="${name}"]`).boundingBox();
    return [r.x + r.width / 2, r.y + r.height / 2, r];
  };
  const screenNow = async () => (await readCanvas(page)).pixels;
  const waitFor = async (what, seconds, done) => {
    const end = Date.now() + seconds * 1000;
    let ok = false;
    while (!(ok = await done()) && Date.now() < end) await page.waitForTimeout(100);
    return check(ok, what);
  };

  let previous = null;
  const shown = {};
  for (const step of TOUCH_STEPS) {
    if (step.minuteStart) {
      // A countdown set late in a minute would change before it is compared.
      const s = new Date().getSeconds();
      if (s >= 40) await page.waitForTimeout((61 - s) * 1000);
    }
    if (step.hold) {
      const [x, y] = await keyCentre(step.hold);
      const before = await screenNow();
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await page.waitForTimeout(900);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await waitFor('a held keypad direction repeats like a keyboard', 5, async () => {
        const now = await screenNow();
        let changed = 0;
        for (let i = 0; i < W * H; ++i) if (rgbKey(now, i) !== rgbKey(before, i)) ++changed;
        return changed >= 5;
      });
    }
    if (step.tap) {
      geometry = await pictureBox(page);
      await page.touchscreen.tap(...at(...step.tap));
      if (step.tapDuring) {
        await page.waitForTimeout(200);
        await page.touchscreen.tap(...at(...step.tapDuring));
      }
      await page.waitForTimeout(300);
    }
    for (const name of step.keypad || []) {
      const [x, y] = await keyCentre(name);
      await page.touchscreen.tap(x, y);
      await page.waitForTimeout(30);
    }
    if (step.saver) {
      // The sparkles are random: the blue ground of the main screen is gone.
      await waitFor('a tap on the saver box starts the screen saver', step.seconds, async () => {
        const now = await screenNow();
        const blue = rgbKey(previous.rgb, 1 * W + 1);
        let left = 0;
        for (let i = 0; i < W * H; ++i) if (rgbKey(now, i) === blue) ++left;
        return left < W * H * 0.05;
      });
      continue;
    }
    const expected = expectedScreen(step.name);
    const options = { pointer: !!step.pointer, near: step.near || step.tapDuring || step.tap || null,
                      skipRows: step.skipRows || (step.skipTimer ? [312, 319] : null), rows: step.rows || null };
    const end = Date.now() + step.seconds * 1000;
    let problem = '';
    for (;;) {
      problem = compare(await screenNow(), expected, options);
      if (!problem || Date.now() > end) break;
      await page.waitForTimeout(250);
    }
    if (problem) await page.screenshot({ path: path.join(outDir, step.name + '-actual.png') });
    check(!problem, `${step.name}: the canvas shows the headless mode's screen${problem ? ' (' + problem + ')' : ''}`);
    shown[step.name] = await screenNow();
    if (step.sameAs) {
      check(shown[step.name].equals(shown[step.sameAs]), `${step.name}: the canvas is exactly as at ${step.sameAs}`);
    }
    previous = expected;
    if (step.name === 'T2-chooser') {
      const padNow = () => page.evaluate(() => {
        const keypad = document.getElementById('keypad');
        const sizes = [...keypad.querySelectorAll('button')].map((b) => b.getBoundingClientRect())
          .map((r) => Math.min(r.width, r.height));
        return { hidden: keypad.hidden, layout: keypad.dataset.layout, smallest: Math.min(...sizes),
                 left: keypad.getBoundingClientRect().left };
      });
      // The canvas takes its new size in the page's next frame after the keypad came.
      let pad = null, placed = null, drawn = null;
      const beside = () => placed.left + placed.width <= pad.left && pad.layout === 'tall' &&
        placed.box.w === 1280 && placed.box.h === 960 && JSON.stringify(drawn) === JSON.stringify(placed.box);
      const end = Date.now() + 10000;
      for (;;) {
        pad = await padNow();
        placed = await pictureBox(page);
        drawn = (await readCanvas(page)).box;
        if ((!pad.hidden && beside()) || Date.now() > end) break;
        await page.waitForTimeout(100);
      }
      check(!pad.hidden, 'a touch shows the keypad');
      check(pad.smallest >= 48, `keypad keys are at least 48 CSS pixels (${pad.smallest})`);
      check(beside(), `the picture is the largest 4:3 box beside the keypad (${JSON.stringify(placed.box)} in the ` +
            `page, ${JSON.stringify(drawn)} in the canvas, keypad at x ${pad.left})`);
    }
  }
  const state = await page.evaluate(() => document.getElementById('screen').dataset.state);
  check(state === 'running', `the program still runs (${state})`);
  check(errors.length === 0, `no errors on the touch page${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
}

// ---- The page arranged for fingers ----

const PHONE = { width: 390, height: 844 };
const FINGER_SIZES = [PHONE, { width: 844, height: 390 }, { width: 1024, height: 768 }, { width: 768, height: 1024 }];
const FINGER_PICTURE = [344, 85];  // page 1, picture 4
const FINGER_REGION = [250, 60];
const SMALL_REGION = [159, 238];  // the front wheel's hub: a few CSS pixels on a phone
const SQUARE = 30;                // the side of the square drawn in Arrow Draw
// The headless screens of picture 4 filled at FINGER_REGION with each crayon in
// reading order, the crayon clicked in the middle of its body (rows of 7, 15 pixels
// apart across and 40 down).
function makeCrayonScreens() {
  const lines = ['wait 15', 'tap 300 200', 'wait 3', `tap ${FINGER_PICTURE.join(' ')}`, 'wait 2'];
  for (let n = 0; n < 42; ++n) {
    const x = 516 + 15 * (n % 7) + 6, y = 62 + 40 * Math.floor(n / 7) + 12;
    lines.push(`tap ${x} ${y}`, 'wait 0.5', `tap ${FINGER_REGION.join(' ')}`, 'wait 1', `screenshot F-crayon${n + 1}.png`);
  }
  lines.push(`tap ${SMALL_REGION.join(' ')}`, 'wait 1', 'screenshot F-small.png');
  // New Picture, YES, Arrow Draw (page 1, cell 15), the pen at (200, 150), then the
  // square with the arrow keys.
  lines.push('tap 285 324', 'wait 1', 'tap 205 201', 'wait 2', 'tap 432 244', 'wait 1', 'tap 200 150', 'wait 0.5');
  for (const key of ['right', 'down', 'left', 'up']) {
    for (let i = 0; i < SQUARE; ++i) lines.push(`key ${key}`, 'wait 0.03');
  }
  lines.push('wait 1', 'screenshot F-square.png');
  const script = path.join(expectedDir, 'F-steps.txt');
  fs.writeFileSync(script, lines.join('\n') + '\n');
  childProcess.execFileSync(chromaloBinary, ['--headless', '--script', script],
                            { cwd: expectedDir, stdio: ['ignore', 'ignore', 'inherit'] });
}

// Every visible named control of the page: its name, its box, and the part of it
// that scrolling boxes around it (the help panel) leave in view. One scrolled out of
// view is not among them.
function namedControls(page) {
  return page.evaluate(() => [...document.querySelectorAll('button[aria-label]')]
    .filter((b) => !b.closest('[hidden]') && b.getClientRects().length > 0 && getComputedStyle(b).visibility !== 'hidden')
    .map((b) => {
      const r = b.getBoundingClientRect();
      let x1 = r.left, y1 = r.top, x2 = r.right, y2 = r.bottom;
      for (let e = b.parentElement; e && e !== document.body; e = e.parentElement) {
        if (getComputedStyle(e).overflow === 'visible') continue;
        const c = e.getBoundingClientRect();
        x1 = Math.max(x1, c.left); y1 = Math.max(y1, c.top); x2 = Math.min(x2, c.right); y2 = Math.min(y2, c.bottom);
      }
      return { name: b.getAttribute('aria-label'), w: r.width, h: r.height, x: x1, y: y1, shownW: x2 - x1, shownH: y2 - y1 };
    })
    .filter((c) => c.shownW > 0 && c.shownH > 0));
}
// What is wrong with the controls' boxes: too small, overlapping, off the window.
async function controlProblems(page, size) {
  const controls = await namedControls(page);
  const problems = [];
  for (const c of controls) {
    if (c.w < 44 || c.h < 44) problems.push(`${c.name} is ${c.w} x ${c.h}`);
    if (c.x < 0 || c.y < 0 || c.x + c.shownW > size.width + 0.5 || c.y + c.shownH > size.height + 0.5) problems.push(`${c.name} is off the window`);
  }
  for (let i = 0; i < controls.length; ++i) {
    for (let j = i + 1; j < controls.length; ++j) {
      const a = controls[i], b = controls[j];
      if (a.x < b.x + b.shownW - 0.5 && b.x < a.x + a.shownW - 0.5 && a.y < b.y + b.shownH - 0.5 && b.y < a.y + a.shownH - 0.5) {
        problems.push(`${a.name} overlaps ${b.name}`);
      }
    }
  }
  return { problems, names: controls.map((c) => c.name) };
}

// The program's own screen as the page shows it (before the view's enlargement).
async function programScreen(page) {
  const b64 = await page.evaluate(() => {
    const source = window.Module.chromaloWeb.source;
    const all = source.getContext('2d').getImageData(0, 0, 640, 350).data;
    const out = new Uint8Array(640 * 350 * 3);
    for (let i = 0; i < 640 * 350; ++i) { out[3 * i] = all[4 * i]; out[3 * i + 1] = all[4 * i + 1]; out[3 * i + 2] = all[4 * i + 2]; }
    let binary = '';
    for (let i = 0; i < out.length; i += 0x8000) binary += String.fromCharCode.apply(null, out.subarray(i, i + 0x8000));
    return btoa(binary);
  });
  return Buffer.from(b64, 'base64');
}

async function fingersFlow(browser, url) {
  for (const size of FINGER_SIZES) {
    const tag = `${size.width}x${size.height}`;
    const context = await browser.newContext({ viewport: size, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(url);
    const activity = () => page.evaluate(() => window.ChromaloTouch.activity);
    const waitActivity = async (want, what) => {
      const end = Date.now() + 40000;
      let now = '';
      while ((now = await activity()) !== want && Date.now() < end) await page.waitForTimeout(100);
      return check(now === want, `${tag}: ${what} (${now})`);
    };
    const tapAt = async (x, y) => {
      const p = await page.evaluate(([x, y]) => window.ChromaloTouch.pagePoint(x, y), [x, y]);
      await page.touchscreen.tap(p[0], p[1]);
    };
    const tapName = async (name) => {
      const b = await page.getByRole('button', { name, exact: true }).boundingBox();
      await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
    };
    const keypadShown = () => page.evaluate(() => !document.getElementById('keypad').hidden);
    const controlsOk = async (what, wanted) => {
      const { problems, names } = await controlProblems(page, await page.viewportSize());
      const missing = wanted.filter((n) => !names.includes(n));
      check(problems.length === 0 && missing.length === 0,
            `${tag}, ${what}: named controls of at least 44 x 44 CSS px, apart${problems.length ? ': ' + problems.join('; ') : ''}` +
            `${missing.length ? '; missing ' + missing.join(', ') : ''}`);
    };
    await page.waitForTimeout(16000);
    await tapAt(300, 200);
    await waitActivity('chooser', 'a tap ends the title');
    check(!(await keypadShown()), `${tag}: no keypad on the chooser`);
    await controlsOk('chooser', ['help', 'keypad', 'add a picture', 'Page', 'Timer', 'Quit']);
    // The page's own buttons answer taps.
    await tapName('keypad');
    check(await keypadShown(), `${tag}: a tap on "keypad" shows the keypad`);
    await controlsOk('keypad asked for', ['Up', 'Enter', 'F1']);
    await tapName('keypad');
    check(!(await keypadShown()), `${tag}: a second tap on "keypad" hides it`);
    await tapName('help');
    const help = await page.evaluate(() => {
      const h = document.getElementById('help');
      return { shown: !h.hidden, font: parseFloat(getComputedStyle(h).fontSize), text: h.textContent };
    });
    check(help.shown && help.font >= 16 && /tap/.test(help.text) && /pinch/.test(help.text),
          `${tag}: a tap on "help" shows help in touch words at ${help.font} CSS px`);
    await controlsOk('help shown', ['help', 'keypad']);
    await page.evaluate(() => document.getElementById('detail').scrollIntoView({ block: 'center' }));
    await controlsOk('help scrolled to the detail', ['help', 'keypad', 'simpler', 'more detail']);
    await tapName('help');
    check(await page.evaluate(() => document.getElementById('help').hidden), `${tag}: a second tap on "help" hides it`);
    // Timer entry brings the keypad; 0 0 stops the countdown and it goes.
    await tapName('Timer');
    await waitActivity('timer', 'Timer asks for the minutes');
    check(await keypadShown(), `${tag}: the keypad appears for timer entry`);
    await controlsOk('timer entry', ['0', '9', 'Enter']);
    await tapName('0');
    await tapName('0');
    await waitActivity('chooser', 'two digits end timer entry');
    check(!(await keypadShown()), `${tag}: the keypad goes with the timer entry`);
    await tapAt(...FINGER_PICTURE);
    await waitActivity('colouring', 'a tap on a picture opens it');
    check(!(await keypadShown()), `${tag}: no keypad while colouring`);
    const crayons = [...Array(42).keys()].map((i) => `crayon ${i + 1}`);
    await controlsOk('colouring', ['S', 'Clear', 'New Picture', 'Quit', 'zoom in', 'zoom out', 'whole picture', ...crayons]);
    if (size === PHONE) {
      // Each crayon by one tap on its control: the fill after it is the headless fill
      // with that crayon, pixel for pixel: the program's pointer, which the headless
      // screenshots leave out, is hidden after a touch.
      for (let n = 1; n <= 42; ++n) {
        await tapName(`crayon ${n}`);
        await page.waitForTimeout(150);
        await tapAt(...FINGER_REGION);
        const expected = expectedScreen(`F-crayon${n}`);
        const end = Date.now() + 10000;
        let problem = '';
        for (;;) {
          problem = compare(await programScreen(page), expected);
          if (!problem || Date.now() > end) break;
          await page.waitForTimeout(150);
        }
        if (!check(!problem, `crayon ${n} by one tap fills as that crayon does${problem ? ' (' + problem + ')' : ''}`)) break;
      }
      await page.setViewportSize({ width: 844, height: 390 });
      await page.waitForTimeout(500);
      await controlsOk('colouring, turned to landscape', ['S', 'Clear', 'New Picture', 'Quit', ...crayons]);
      await page.setViewportSize(PHONE);
      await page.waitForTimeout(500);
      await controlsOk('colouring, turned back', ['S', 'Clear', 'New Picture', 'Quit', ...crayons]);

      // A pinch around the small region to 4x and more; the view then shows the
      // program's pixels unmixed, and a tap there fills just that region.
      const centre = await page.evaluate(([x, y]) => window.ChromaloTouch.pagePoint(x, y), SMALL_REGION);
      const cdp = await context.newCDPSession(page);
      const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
      await touch('touchStart', [[centre[0] - 20, centre[1]], [centre[0] + 20, centre[1]]]);
      for (let i = 1; i <= 10; ++i) {
        await touch('touchMove', [[centre[0] - 20 - 12 * i, centre[1]], [centre[0] + 20 + 12 * i, centre[1]]]);
        await page.waitForTimeout(20);
      }
      await touch('touchEnd', []);
      const zoom = await page.evaluate(() => window.ChromaloTouch.zoom);
      check(zoom >= 4, `a pinch zooms the picture (${zoom.toFixed(2)}x)`);
      // The view is drawn in the frame after the fingers' last move.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      const mixed = await page.evaluate(() => {
        const c = document.getElementById('screen');
        const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        const shown = new Set();
        const s = window.Module.chromaloWeb.source.getContext('2d').getImageData(0, 0, 640, 350).data;
        for (let i = 0; i < s.length; i += 4) shown.add((s[i] << 16) | (s[i + 1] << 8) | s[i + 2]);
        let n = 0;
        for (let i = 0; i < data.length; i += 4) if (!shown.has((data[i] << 16) | (data[i + 1] << 8) | data[i + 2])) ++n;
        return n;
      });
      check(mixed === 0, `the zoomed view shows only the program's own colours, unsmoothed (${mixed} other pixels)`);
      // Two fingers moved together pan the zoomed picture, without changing the zoom.
      const viewBefore = await page.evaluate(() => ({ ...window.ChromaloTouch.view }));
      await touch('touchStart', [[centre[0] - 60, centre[1] - 100], [centre[0] + 60, centre[1] - 100]]);
      for (let i = 1; i <= 6; ++i) {
        await touch('touchMove', [[centre[0] - 60 - 5 * i, centre[1] - 100 - 3 * i], [centre[0] + 60 - 5 * i, centre[1] - 100 - 3 * i]]);
      }
      await touch('touchEnd', []);
      const viewAfter = await page.evaluate(() => ({ ...window.ChromaloTouch.view }));
      check(viewAfter.x > viewBefore.x && viewAfter.y > viewBefore.y && Math.abs(viewAfter.w - viewBefore.w) < 0.01,
            `two fingers pan the zoomed picture (${JSON.stringify(viewBefore)} to ${JSON.stringify(viewAfter)})`);
      await tapAt(...SMALL_REGION);
      const small = expectedScreen('F-small');
      let problem = '';
      for (const end = Date.now() + 10000; ;) {
        problem = compare(await programScreen(page), small);
        if (!problem || Date.now() > end) break;
        await page.waitForTimeout(150);
      }
      check(!problem, `zoomed, a tap fills the small region under the finger${problem ? ' (' + problem + ')' : ''}`);
      await tapName('whole picture');
      check(await page.evaluate(() => window.ChromaloTouch.zoom) === 1, '"whole picture" goes back to the whole picture');

      // Arrow Draw: the pen placed by a tap, then a finger drags a square.
      await tapName('New Picture');
      await waitActivity('dialog', 'New Picture asks');
      await tapName('YES');
      await waitActivity('chooser', 'YES goes to the chooser');
      await tapAt(432, 244);
      await waitActivity('penStart', 'the last cell opens Arrow Draw');
      await page.waitForTimeout(1000);  // as the headless run waits before its tap
      await tapAt(200, 150);
      await waitActivity('arrowKeys', 'a tap places the pen');
      check(await keypadShown(), 'the keypad is there for drawing with the keys');
      const corners = [[200, 150], [200 + SQUARE, 150], [200 + SQUARE, 150 + SQUARE], [200, 150 + SQUARE], [200, 150]];
      const points = await page.evaluate((cs) => cs.map(([x, y]) => window.ChromaloTouch.pagePoint(x, y)), corners);
      await touch('touchStart', [points[0]]);
      for (let side = 0; side < 4; ++side) {
        const [a, b] = [points[side], points[side + 1]];
        for (let i = 1; i <= 15; ++i) {
          await touch('touchMove', [[a[0] + (b[0] - a[0]) * i / 15, a[1] + (b[1] - a[1]) * i / 15]]);
          await page.waitForTimeout(10);
        }
      }
      await touch('touchEnd', []);
      const square = expectedScreen('F-square');
      for (const end = Date.now() + 15000; ;) {
        problem = compare(await programScreen(page), square, {});
        if (!problem || Date.now() > end) break;
        await page.waitForTimeout(200);
      }
      check(!problem, `a finger's square in Arrow Draw draws what the arrow keys along it draw${problem ? ' (' + problem + ')' : ''}`);
    }
    check(errors.length === 0, `${tag}: no errors on the finger page${errors.length ? ': ' + errors.join('; ') : ''}`);
    await context.close();
  }
}

// Mouse clicks at surface pixels of a page in the VIEWPORT window, and a wait until
// its canvas shows an expected screen.
function mouseDriver(page) {
  const box = letterbox(VIEWPORT.width, VIEWPORT.height);
  // The page point at the centre of surface pixel (x, y).
  const at = (x, y) => [box.x + (x + 0.5) * box.w / W, box.y + (y + 0.5) * box.h / H];
  const click = async (x, y) => {
    await page.mouse.move(...at(x, y));
    await page.mouse.down();
    await page.waitForTimeout(50);
    await page.mouse.up();
  };

  // Waits until the canvas shows the expected screen, at most `seconds`.
  const expectScreen = async (name, seconds, options = {}) => {
    const expected = expectedScreen(name);
    const end = Date.now() + seconds * 1000;
    let problem = '', seen = null;
    for (;;) {
      seen = await readCanvas(page);
      problem = compare(seen.pixels, expected, options);
      if (!problem || Date.now() > end) break;
      await page.waitForTimeout(250);
    }
    if (problem) await page.screenshot({ path: path.join(outDir, name + '-actual.png') });
    check(!problem, `${name}: the canvas shows the headless mode's screen${problem ? ' (' + problem + ')' : ''}`);
    check(seen.width === VIEWPORT.width && seen.height === VIEWPORT.height && seen.barsBlack,
          `${name}: canvas ${seen.width} x ${seen.height} with black bars beside the 4:3 picture`);
    return !problem;
  };
  // Plays steps of STEPS (by name), waiting for each one's screen.
  const play = async (names) => {
    for (const step of STEPS.filter((s) => names.includes(s.name))) {
      if (step.key) await page.keyboard.press(step.key);
      if (step.click) await click(...step.click);
      await expectScreen(step.name, step.seconds,
                         { pointer: !!step.pointer, near: step.click || null, skipRows: step.skipRows || null });
    }
  };
  return { click, expectScreen, play };
}

// Kept work: the headless mode with a data folder colours picture 4 of page 2 (the
// steps up to 6-filled), ends, and in a second run opens the picture again; in the
// page the same colouring, then a reload at once (the page-hide path keeps it), must
// show the second run's screen and hold the file's very bytes. With `?nosave` the
// picture opens fresh, and a colouring made then is not kept. A kept value that is
// no picture is set aside, and hiding the page keeps a change at once.
const KEPT_TO_PICTURE = ['1-title', '2-chooser1', '3-chooser2', '4-picture'];
const KEPT_COLOURED = [...KEPT_TO_PICTURE, '5-swatch', '6-filled'];
const KEPT_NAME = 'set2-04.png';
function makeKeptScreens() {
  const dataDir = path.join(expectedDir, 'kept-data');
  fs.mkdirSync(dataDir, { recursive: true });
  const run = (steps, last) => {
    const lines = [];
    for (const step of STEPS.filter((s) => steps.includes(s.name))) {
      if (step.key) lines.push(`key ${step.key}`);
      if (step.click) lines.push(`click ${step.click[0]} ${step.click[1]}`);
      lines.push(`wait ${step.wait}`);
    }
    lines.push(...last);
    const script = path.join(expectedDir, 'kept-steps.txt');
    fs.writeFileSync(script, lines.join('\n') + '\n');
    childProcess.execFileSync(chromaloBinary, ['--headless', '--data-dir', dataDir, '--script', script],
                              { cwd: expectedDir, stdio: ['ignore', 'ignore', 'inherit'] });
  };
  run(KEPT_COLOURED, []);
  run(KEPT_TO_PICTURE.slice(0, -1), ['screenshot K-chooser2.png']);
  run(KEPT_TO_PICTURE, ['screenshot K-reopened.png']);
  return fs.readFileSync(path.join(dataDir, KEPT_NAME));
}

// The bytes the page's database holds under the name, or null.
function keptInPage(page, name) {
  return page.evaluate((name) => new Promise((resolve, reject) => {
    const open = indexedDB.open('chromalo');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('work')) { db.close(); resolve(null); return; }
      const get = db.transaction('work').objectStore('work').get(name);
      get.onerror = () => reject(get.error);
      get.onsuccess = () => {
        db.close();
        resolve(get.result ? btoa(String.fromCharCode(...new Uint8Array(get.result))) : null);
      };
    };
  }), name).then((b64) => (b64 === null ? null : Buffer.from(b64, 'base64')));
}

// A PNG file's header and decompressed picture data, which two writers compressing
// alike pixels differently still agree on.
function pngData(bytes) {
  const parts = [];
  let header = null;
  for (let at = 8; at + 12 <= bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const data = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') header = Buffer.from(data);
    if (type === 'IDAT') parts.push(data);
    at += 12 + length;
  }
  try {
    return header && Buffer.concat([header, zlib.inflateSync(Buffer.concat(parts))]);
  } catch (e) {
    return null;
  }
}

// Waits (at most 10 seconds) until the canvas's surface pixels pass `done`.
async function waitForCanvas(page, what, done) {
  const end = Date.now() + 10000;
  let ok = false;
  while (!(ok = done((await readCanvas(page)).pixels)) && Date.now() < end) await page.waitForTimeout(250);
  return check(ok, what);
}

async function keptFlow(browser, url, keptFile) {
  const sky = 60 * W + 250;
  const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  const reports = [];
  page.on('console', (m) => {
    if (/^chromalo:/.test(m.text())) reports.push(m.text());
    else if (m.type() === 'error') errors.push(m.text());
  });
  const { click, expectScreen, play } = mouseDriver(page);
  // Page 2 shows the kept colouring in the picture's cell, or its thumbnail when
  // nothing usable is kept.
  const reopen = async (name, chooser = 'K-chooser2') => {
    await play(KEPT_TO_PICTURE.slice(0, -2));
    const turn = STEPS.find((s) => s.name === '3-chooser2');
    await click(...turn.click);
    await expectScreen(chooser, turn.seconds, { pointer: true, near: turn.click });
    await click(...STEPS.find((s) => s.name === '4-picture').click);
    return expectScreen(name, 10, { pointer: true, near: [344, 85] });
  };

  await page.goto(url);
  await play(KEPT_COLOURED);
  // Kept within seconds, compressed by the page: a few KB, not the 70 KB of its pixels.
  let keptSize = 0;
  for (const end = Date.now() + 10000; Date.now() < end; await page.waitForTimeout(250)) {
    const bytes = await keptInPage(page, KEPT_NAME);
    if ((keptSize = bytes ? bytes.length : 0) > 0) break;
  }
  check(keptSize > 0 && keptSize < 10000, `the page keeps ${KEPT_NAME} compressed (${keptSize} bytes)`);
  await page.reload();
  await reopen('K-reopened');
  const kept = await keptInPage(page, KEPT_NAME);
  const keptData = kept && pngData(kept);
  check(keptData && keptData.equals(pngData(keptFile)),
        `the page keeps ${KEPT_NAME} with the headless mode's pixels (${kept ? kept.length : 'no'} bytes, ` +
        `headless ${keptFile.length})`);

  // Keeping off: the picture opens fresh; another crayon's fill then, and a reload
  // with keeping on again, still shows what was kept before.
  await page.goto(url + '?nosave');
  await reopen('4-picture', '3-chooser2');
  await click(537, 114);
  await click(250, 60);
  const fresh = expectedScreen('4-picture');
  await waitForCanvas(page, 'with ?nosave a fill still colours', (pixels) => rgbKey(pixels, sky) !== rgbKey(fresh.rgb, sky));
  await page.goto(url);
  await reopen('K-reopened');
  check(reports.length === 0, `nothing reported while keeping works${reports.length ? ': ' + reports.join('; ') : ''}`);

  // A kept value that is no picture: the picture opens fresh, the value is renamed
  // aside (with its bytes) and the page says so once.
  const junk = 'not a picture';
  await page.evaluate(({ name, junk }) => new Promise((resolve, reject) => {
    const open = indexedDB.open('chromalo');
    open.onsuccess = () => {
      const tx = open.result.transaction('work', 'readwrite');
      tx.objectStore('work').put(new TextEncoder().encode(junk), name);
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), { name: KEPT_NAME, junk });
  await page.reload();
  await reopen('4-picture', '3-chooser2');
  const aside = await keptInPage(page, KEPT_NAME + '.bad-1');
  check(aside && aside.toString() === junk && (await keptInPage(page, KEPT_NAME)) === null,
        `the unusable value is renamed ${KEPT_NAME}.bad-1 with its bytes`);
  check(reports.length === 1 && reports[0].includes(KEPT_NAME + '.bad-1'),
        `the page reports it once (${JSON.stringify(reports)})`);

  // Hidden (as when the child switches away, and the browser may then discard the
  // page), the page keeps a change at once, before the seconds that keeping waits.
  await click(537, 114);
  await click(250, 60);
  const picture = expectedScreen('4-picture');
  await waitForCanvas(page, 'a fill colours the fresh picture', (pixels) => rgbKey(pixels, sky) !== rgbKey(picture.rgb, sky));
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const keptWhenHidden = await keptInPage(page, KEPT_NAME);
  check(keptWhenHidden && keptWhenHidden.length > 0, 'hiding the page keeps the change at once');
  check(errors.length === 0, `no errors on the kept-work page${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
}

// The canvas pixels of an open Arrow Draw: nothing inside its frame yet but the
// pointer, still on the chooser's cell 15.
function arrowDrawOpen(pixels) {
  for (let y = 35; y < 290; ++y) {
    for (let x = 20; x < 490; ++x) {
      if (x >= 400 && x <= 470 && y >= 220 && y <= 275) continue;
      if (rgbKey(pixels, y * W + x) !== rgbKey(pixels, 150 * W + 30)) return false;
    }
  }
  return true;
}

// The names the page's database holds, read in the page.
function keptNames(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('chromalo');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction('work').objectStore('work').getAllKeys();
      get.onsuccess = () => { open.result.close(); resolve(get.result); };
      get.onerror = () => reject(get.error);
    };
  }));
}

// Waits (at most 10 seconds) until the database's names pass `done`.
async function waitForNames(page, what, done) {
  const end = Date.now() + 10000;
  let names = [];
  while (!done(names = await keptNames(page)) && Date.now() < end) await page.waitForTimeout(250);
  return check(done(names), `${what} (${JSON.stringify(names)})`);
}

// Two tabs of one site share its store: a tab opened earlier shows what the other
// kept since, and drawings finished in both are both kept, under two names.
async function tabsFlow(browser, url) {
  const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: 1 });
  const errors = [];
  const open = async () => {
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(url);
    const driver = mouseDriver(page);
    await driver.play(['1-title', '2-chooser1']);
    return { page, ...driver };
  };
  const a = await open();
  const b = await open();
  const sky = 60 * W + 250;
  const fresh = expectedScreen('4-picture');

  // Both tabs draw: B's drawing is kept first, and A, whose store was read before
  // it, never takes its name.
  const draw = async (tab) => {
    await tab.click(430, 240);
    await waitForCanvas(tab.page, 'Arrow Draw opens', arrowDrawOpen);
    await tab.click(200, 150);
    for (let i = 0; i < 12; ++i) await tab.page.keyboard.press('ArrowRight');
    await tab.page.keyboard.press('q');
  };
  await draw(b);
  await waitForNames(b.page, 'tab B keeps its drawing', (names) => names.includes('drawing-0001.png'));
  const first = await keptInPage(b.page, 'drawing-0001.png');
  await draw(a);
  await waitForNames(a.page, 'tab A keeps its drawing under the next name',
                     (names) => names.includes('drawing-0001.png') && names.includes('drawing-0002.png'));
  const still = await keptInPage(a.page, 'drawing-0001.png');
  check(first && still && first.equals(still), 'tab B\'s drawing is still its own');

  // Both back at the chooser, A first; B colours page 2's picture 4, then A opens it
  // and shows B's colouring.
  for (const tab of [a, b]) {
    await tab.page.reload();
    await tab.play(['1-title', '2-chooser1']);
  }
  await b.play(['3-chooser2', '4-picture']);
  await b.click(537, 114);
  await b.click(250, 60);
  await waitForCanvas(b.page, 'tab B colours the picture', (px) => rgbKey(px, sky) !== rgbKey(fresh.rgb, sky));
  await waitForNames(b.page, 'tab B keeps its colouring', (names) => names.includes(KEPT_NAME));
  const shownInB = (await readCanvas(b.page)).pixels;
  // The same canvas in both, but where each tab's pointer stands.
  const sameAsB = (px) => {
    for (let y = 29; y <= 300; ++y) {
      for (let x = 16; x <= 499; ++x) {
        if ((Math.abs(x - 250) < 24 && Math.abs(y - 60) < 24) || (Math.abs(x - 344) < 24 && Math.abs(y - 85) < 24)) continue;
        if (rgbKey(px, y * W + x) !== rgbKey(shownInB, y * W + x)) return false;
      }
    }
    return true;
  };
  check(!sameAsB(fresh.rgb), 'the colouring differs from the fresh picture outside the pointers');
  // A's page 2 shows B's colouring, made small, in the picture's cell. Page 1 differs
  // there too, so the rest of the screen must show page 2 first: a click made while
  // the Page 2 button is still down would be let go unheard.
  const page2 = expectedScreen('3-chooser2').rgb;
  await a.click(470, 312);
  await waitForCanvas(a.page, 'tab A\'s chooser shows tab B\'s colouring in the cell', (px) => {
    let changed = 0, elsewhere = 0;
    for (let y = 0; y < H; ++y) {
      for (let x = 0; x < W; ++x) {
        const inCell = x >= 306 && x <= 383 && y >= 51 && y <= 119;  // the cell and its frame
        if (!inCell && Math.abs(x - 470) < 24 && Math.abs(y - 312) < 24) continue;  // A's pointer
        const differs = rgbKey(px, y * W + x) !== rgbKey(page2, y * W + x);
        if (inCell) changed += differs;
        else elsewhere += differs;
      }
    }
    return changed > 50 && elsewhere === 0;
  });
  await a.click(344, 85);
  await waitForCanvas(a.page, 'tab A opens the picture with tab B\'s colouring', sameAsB);
  check(errors.length === 0, `no errors in the two tabs${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
}

// Work the page cannot keep (its quota is full) is said on the page, until keeping
// works again.
async function noticeFlow(browser, url) {
  const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  const { click, expectScreen, play } = mouseDriver(page);
  const cdp = await context.newCDPSession(page);
  const origin = new URL(url).origin;
  await page.goto(url);
  await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1024 });
  const notice = () => page.evaluate(() => {
    const n = document.getElementById('keep-notice');
    return n && !n.hidden ? n.textContent : '';
  });
  const waitForNotice = async (what, done) => {
    const end = Date.now() + 10000;
    let text = '';
    while (!done(text = await notice()) && Date.now() < end) await page.waitForTimeout(250);
    return check(done(text), `${what} (${JSON.stringify(text)})`);
  };
  await play(KEPT_COLOURED.slice(0, -2));
  check((await notice()) === '', 'no notice while nothing failed');
  await click(537, 114);
  await click(250, 60);
  await waitForNotice('a full quota is said on the page', (text) => /not being kept/.test(text));
  await cdp.send('Storage.overrideQuotaForOrigin', { origin });
  await click(545, 150);
  await click(250, 60);
  await waitForNotice('the notice goes once keeping works again', (text) => text === '');
  check((await keptInPage(page, KEPT_NAME)) !== null, 'the picture is kept once there is room');
  check(errors.length === 0, `no errors on the notice page${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
}

// The parents' part of the help panel: its choices survive a reload, and sound off
// starts no audio even after a user gesture. Ctrl+P and Ctrl+Shift+P while colouring
// put the picture and its outline in the print box; Chromium's print of the page to
// PDF, rendered back to pixels by pdftoppm, shows that picture alone: the headless
// screen's canvas at its shown shape, uncoloured parts as paper and outlines dark.
const PRINTED = { x1: 15, x2: 497, y1: 29, y2: 297 };  // the canvas inside its frame
function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.toString('latin1', 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header) throw new Error(`${file}: no PPM`);
  return { width: +header[1], height: +header[2], rgb: bytes.subarray(header[0].length) };
}
async function printedPage(cdp, name) {
  const { data } = await cdp.send('Page.printToPDF', { preferCSSPageSize: true, printBackground: true });
  const pdf = path.join(outDir, name + '.pdf');
  fs.writeFileSync(pdf, Buffer.from(data, 'base64'));
  childProcess.execFileSync('pdftoppm', ['-r', '150', '-singlefile', pdf, path.join(outDir, name)]);
  return readPpm(path.join(outDir, name + '.ppm'));
}
// The printed colour of a screen pixel: paper where nothing is coloured (and
// everywhere but the lines in the outline), dark lines, else its own colour.
function printedColour(screen, x, y, outline) {
  const index = screen.indices[(PRINTED.y1 + y) * W + PRINTED.x1 + x];
  return index === 7 ? [0x20, 0x20, 0x20] : index === 0 || outline ? [255, 255, 255] : screen.palette[index];
}
// The bounding box of the non-white pixels of `width` x `height` colours.
function inkBox(width, height, at) {
  let x1 = width, y1 = height, x2 = -1, y2 = -1;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const c = at(x, y);
      if (c[0] !== 255 || c[1] !== 255 || c[2] !== 255) {
        x1 = Math.min(x1, x); x2 = Math.max(x2, x); y1 = Math.min(y1, y); y2 = Math.max(y2, y);
      }
    }
  }
  return { x1, y1, x2, y2 };
}
// How the canvas lies on the page: its ink's box there against the same ink's box
// in the canvas gives the scale across and down and the place of the canvas.
function placeOnPage(page, screen, outline) {
  const cw = PRINTED.x2 - PRINTED.x1 + 1, ch = PRINTED.y2 - PRINTED.y1 + 1;
  const c = inkBox(cw, ch, (x, y) => printedColour(screen, x, y, outline));
  const p = inkBox(page.width, page.height, (x, y) => page.rgb.subarray(3 * (y * page.width + x), 3 * (y * page.width + x) + 3));
  const sx = (p.x2 - p.x1 + 1) / (c.x2 - c.x1 + 1), sy = (p.y2 - p.y1 + 1) / (c.y2 - c.y1 + 1);
  return { sx, sy, x: p.x1 - c.x1 * sx, y: p.y1 - c.y1 * sy, w: cw * sx, h: ch * sy };
}
// The share of canvas pixels that the page does not show as printed, sampled at
// each pixel's centre.
function printMismatch(page, box, screen, outline) {
  const cw = PRINTED.x2 - PRINTED.x1 + 1, ch = PRINTED.y2 - PRINTED.y1 + 1;
  let wrong = 0;
  for (let y = 0; y < ch; ++y) {
    for (let x = 0; x < cw; ++x) {
      const want = printedColour(screen, x, y, outline);
      const px = Math.floor(box.x + (x + 0.5) * box.sx), py = Math.floor(box.y + (y + 0.5) * box.sy);
      const i = 3 * (py * page.width + px);
      if (Math.abs(page.rgb[i] - want[0]) + Math.abs(page.rgb[i + 1] - want[1]) + Math.abs(page.rgb[i + 2] - want[2]) > 24) ++wrong;
    }
  }
  return wrong / (cw * ch);
}
async function parentsFlow(browser, url) {
  const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  const choices = () => page.evaluate(() => Object.fromEntries(
    [...document.querySelectorAll('#parents input[type=checkbox]')].map((b) => [b.name, b.checked])));
  await page.goto(url);
  await page.click('#help-toggle');
  const first = await choices();
  check(JSON.stringify(first) === JSON.stringify({ sound: true, undo: true, help: true, print: true, quitLock: false }),
        `the help panel's parents' part offers its choices, on as the program is by default (${JSON.stringify(first)})`);
  await page.uncheck('#parents input[name=sound]');
  await page.check('#parents input[name=quitLock]');
  await page.reload();
  const again = await choices();
  check(again.sound === false && again.quitLock === true && again.print === true,
        `the choices survive a reload (${JSON.stringify(again)})`);
  const { click, play } = mouseDriver(page);
  await play(KEPT_COLOURED);
  const audio = await page.evaluate(() => ({ allowed: Module.chromaloWeb.audioAllowed, audio: !!Module.chromaloWeb.audio }));
  check(!audio.allowed && !audio.audio, `with sound off no audio starts after the keys and clicks (${JSON.stringify(audio)})`);
  if (!findOnPath('pdftoppm')) {
    check(!process.env.CI, 'pdftoppm (poppler-utils) is installed to read the printed page back');
    await context.close();
    return;
  }
  const cdp = await context.newCDPSession(page);
  await page.evaluate(() => { window.chromaloNoPrintDialog = true; });
  const screen = expectedScreen('6-filled');
  for (const [keys, name, outline] of [['Control+p', 'print-picture', false], ['Control+Shift+P', 'print-outline', true]]) {
    await page.keyboard.press(keys);
    const ready = await page.waitForFunction((want) => document.body.dataset.printReady === want,
                                             outline ? 'outline' : 'picture', { timeout: 10000 }).then(() => true, () => false);
    if (!check(ready, `${keys} while colouring puts the ${outline ? 'outline' : 'picture'} in the print box`)) continue;
    const printed = await printedPage(cdp, name);
    const box = placeOnPage(printed, screen, outline);
    // The screen's pixels were shown 350/480 as tall as wide at 4:3.
    const aspect = (3 / 350) / (4 / 640);
    check(printed.width > printed.height && Math.abs(box.sy / box.sx - aspect) < 0.02 && box.w > printed.width * 0.6 &&
          box.x >= 0 && box.y >= 0 && box.x + box.w <= printed.width && box.y + box.h <= printed.height,
          `${name}: a landscape page with the picture large at its shown shape ` +
          `(page ${printed.width} x ${printed.height}, picture ${box.w.toFixed(0)} x ${box.h.toFixed(0)}, ` +
          `pixel shape ${(box.sy / box.sx).toFixed(3)}, shown ${aspect.toFixed(3)})`);
    const wrong = printMismatch(printed, box, screen, outline);
    check(wrong < 0.005, `${name}: the page shows the canvas alone as printed (${(100 * wrong).toFixed(2)}% of its pixels differ)`);
  }
  // Locked, YES of the exit question ends the program only with Shift held.
  const state = () => page.evaluate(() => document.getElementById('screen').dataset.state);
  await click(40, 319);
  await page.waitForTimeout(1000);
  await click(200, 200);
  await page.waitForTimeout(1500);
  check(await state() === 'running', `with the quit lock YES without Shift does not end the program (${await state()})`);
  await page.keyboard.down('Shift');
  await click(200, 200);
  const ended = await page.waitForFunction(() => document.getElementById('screen').dataset.state === 'ended',
                                           null, { timeout: 10000 }).then(() => true, () => false);
  await page.keyboard.up('Shift');
  check(ended, 'with the quit lock YES with Shift held ends the program');
  check(errors.length === 0, `no errors on the parents' page${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
}

// Without a mouse (?nomouse): the headless mode's screens with --no-mouse, the title's
// prompt and the chooser after a key.
function makeNoMouseScreens() {
  const script = path.join(expectedDir, 'no-mouse-steps.txt');
  fs.writeFileSync(script, 'wait 15\nscreenshot N1-title.png\nkey a\nwait 3\nscreenshot N2-chooser.png\n');
  childProcess.execFileSync(chromaloBinary, ['--headless', '--no-mouse', '--script', script],
                            { cwd: expectedDir, stdio: ['ignore', 'ignore', 'inherit'] });
}

// With ?nomouse a click on the title's prompt (which leaves the title with a mouse)
// leaves the prompt standing for seconds; a key goes on to the chooser.
async function noMouseFlow(browser, url) {
  const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  const { click, expectScreen } = mouseDriver(page);
  const prompt = { skipRows: STEPS[0].skipRows };
  await page.goto(url + '?nomouse');
  if (await expectScreen('N1-title', 40, prompt)) {
    await click(320, 175);
    const expected = expectedScreen('N1-title');
    const end = Date.now() + 3000;
    let problem = '';
    while (!problem && Date.now() < end) {
      problem = compare((await readCanvas(page)).pixels, expected, prompt);
      await page.waitForTimeout(250);
    }
    check(!problem, `with ?nomouse a click leaves the title standing${problem ? ' (' + problem + ')' : ''}`);
    await page.keyboard.press('a');
    await expectScreen('N2-chooser', 20);
  }
  check(errors.length === 0, `no errors on the page without a mouse${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
}

let failures = 0;
let passes = 0;
// ---- Pictures of one's own ----

// The page turns from the first chooser page to "Mine 1", then its first cell opens.
const TO_MINE = ['click 470 312', 'wait 1.5', 'click 470 312', 'wait 1.5', 'click 470 312', 'wait 1.5',
                 'click 470 312', 'wait 1.5'];
const OWN_CELL = [80, 85];

// The headless mode adds the drawing from the first chooser page (O-mine) and again
// (O-mine2), and in a second run turns to "Mine 1" (O-mine-again) and opens the
// newest (O-opened); returns the drawing and the first outline it kept.
function makeOwnScreens() {
  const dataDir = path.join(expectedDir, 'own-data');
  fs.rmSync(dataDir, { recursive: true, force: true });
  const drawing = drawingPng(400, 300);
  fs.writeFileSync(path.join(expectedDir, 'drawing.png'), drawing);
  const run = (lines) => {
    const script = path.join(expectedDir, 'own-steps.txt');
    fs.writeFileSync(script, ['wait 15', 'key a', 'wait 3', ...lines].join('\n') + '\n');
    childProcess.execFileSync(chromaloBinary, ['--headless', '--data-dir', dataDir, '--script', script],
                              { cwd: expectedDir, stdio: ['ignore', 'ignore', 'ignore'] });
  };
  run(['give drawing.png', 'wait 3', 'screenshot O-mine.png', 'give drawing.png', 'wait 3', 'screenshot O-mine2.png']);
  run([...TO_MINE, 'screenshot O-mine-again.png', `click ${OWN_CELL[0]} ${OWN_CELL[1]}`, 'wait 2',
       'screenshot O-opened.png']);
  // A photo stored a quarter turn anticlockwise, with the EXIF orientation (6) that
  // says it is to be turned clockwise to be seen; the page's decoder turns it itself.
  const stored = childProcess.execFileSync('convert', ['drawing.png', '-rotate', '-90', 'jpg:-'], { cwd: expectedDir });
  const exif = Buffer.from('457869660000' + '4d4d002a00000008' + '0001' + '011200030000000100060000' + '00000000', 'hex');
  const app1 = Buffer.alloc(4);
  app1.writeUInt16BE(0xffe1, 0);
  app1.writeUInt16BE(exif.length + 2, 2);
  const turned = Buffer.concat([stored.subarray(0, 2), app1, exif, stored.subarray(2)]);
  fs.writeFileSync(path.join(expectedDir, 'turned.jpg'), turned);
  // An animated GIF, of which the first frame is taken: the drawing, then a blank page.
  childProcess.execFileSync('convert', ['-delay', '10', 'drawing.png', '-size', '400x300', 'xc:white', 'anim.gif'],
                            { cwd: expectedDir });
  const animated = fs.readFileSync(path.join(expectedDir, 'anim.gif'));
  const turnedDir = path.join(expectedDir, 'own-turned');
  fs.rmSync(turnedDir, { recursive: true, force: true });
  childProcess.execFileSync(chromaloBinary, ['--data-dir', turnedDir, '--add-picture', 'turned.jpg', 'anim.gif'],
                            { cwd: expectedDir, stdio: ['ignore', 'ignore', 'ignore'] });
  return { drawing, outline: fs.readFileSync(path.join(dataDir, 'outline-0001.png')),
           turned, turnedOutline: fs.readFileSync(path.join(turnedDir, 'outline-0001.png')),
           animated, animatedOutline: fs.readFileSync(path.join(turnedDir, 'outline-0002.png')) };
}

// The RGB of every pixel of a PNG file, with its size, as one key.
function pngRgb(bytes) {
  const png = decodePng(bytes);
  const rgb = [];
  if (!png.palette) throw new Error('not an indexed PNG');
  for (let i = 0; i < png.width * png.height; ++i) rgb.push(png.palette[png.pixels[i]].join());
  return `${png.width}x${png.height}:${rgb.join(';')}`;
}

// The page's message line, once it has shown text matching `pattern` (10 s at most).
async function toldInPage(page, pattern) {
  const end = Date.now() + 10000;
  let told = null;
  while (Date.now() < end) {
    told = await page.evaluate(() => {
      const line = document.getElementById('tell');
      return line && !line.hidden && line.getBoundingClientRect().height > 0 ? line.textContent : null;
    });
    if (told && pattern.test(told)) break;
    await page.waitForTimeout(200);
  }
  return told;
}

// The file control and a drop each add a picture, which the page keeps with the
// headless mode's outline for the same file; after a reload it is still on "Mine 1"
// and opens; a file that is no image is refused in a visible line and nothing is kept.
async function ownFlow(browser, url, own) {
  const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  const { click, expectScreen, play } = mouseDriver(page);
  await page.goto(url);

  const control = await page.evaluate(() => {
    const b = document.getElementById('add-picture'), r = b.getBoundingClientRect();
    const others = Array.from(document.querySelectorAll('button')).filter((o) => o !== b && o.offsetParent)
      .map((o) => o.getBoundingClientRect())
      .filter((o) => o.left < r.right && r.left < o.right && o.top < r.bottom && r.top < o.bottom);
    return { name: b.getAttribute('aria-label'), w: r.width, h: r.height, overlaps: others.length };
  });
  check(control.name === 'add a picture' && control.w >= 44 && control.h >= 44 && control.overlaps === 0,
        `the page has an "add a picture" control of at least 44 x 44 px over no other (${JSON.stringify(control)})`);
  await play(['1-title', '2-chooser1']);
  const added = Date.now();
  await page.setInputFiles('#add-picture-file', { name: 'drawing.png', mimeType: 'image/png', buffer: own.drawing });
  await expectScreen('O-mine', 20, { pointer: true });
  console.log(`own picture: added and shown in ${Date.now() - added} ms`);
  const told = await toldInPage(page, /is your picture 1/);
  check(told && /drawing\.png/.test(told), `the page says what it kept (${told})`);
  const outline = await keptInPage(page, 'outline-0001.png');
  check(outline && pngRgb(outline) === pngRgb(own.outline),
        `the page keeps outline-0001.png with the headless mode's pixels for the same file (${outline ? outline.length : 'no'} bytes)`);

  // A drop onto the page adds the same drawing again.
  await page.evaluate((b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const data = new DataTransfer();
    data.items.add(new File([bytes], 'dropped.png', { type: 'image/png' }));
    document.getElementById('screen').dispatchEvent(new DragEvent('dragover', { dataTransfer: data, bubbles: true, cancelable: true }));
    document.getElementById('screen').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, own.drawing.toString('base64'));
  const dropped = await toldInPage(page, /dropped\.png' is your picture 2/);
  check(dropped && /dropped\.png' is your picture 2/.test(dropped), `a dropped file is added (${dropped})`);
  await expectScreen('O-mine2', 20, { pointer: true });
  await waitForNames(page, 'the drop keeps outline-0002.png', (names) => names.includes('outline-0002.png'));
  const second = await keptInPage(page, 'outline-0002.png');
  check(second && outline && pngRgb(second) === pngRgb(outline), 'the dropped file gives the same outline');

  // Bad files: one visible line each, nothing kept. The header is judged before
  // decoding (the huge one is never decoded); a file cut short fails in the decoding.
  const huge = Buffer.from(own.drawing);
  huge.writeUInt32BE(20000, 16);  // the header's width
  const bad = [
    { name: 'notes.txt', bytes: Buffer.from('not a picture\n'), says: 'it is not a PNG, JPEG, GIF or WebP image' },
    { name: 'empty.png', bytes: Buffer.alloc(0), says: 'the file is empty' },
    { name: 'huge.png', bytes: huge, says: 'it is 20000 x 300 pixels, more than the 50 million' },
    { name: 'cut.png', bytes: own.drawing.subarray(0, own.drawing.length >> 1), says: 'it is not an image that can be read' },
  ];
  for (const { name, bytes, says } of bad) {
    await page.setInputFiles('#add-picture-file', { name, mimeType: name.endsWith('.txt') ? 'text/plain' : 'image/png', buffer: bytes });
    const refused = await toldInPage(page, new RegExp(`${name}' was not kept`));
    check(refused && refused.includes(`${name}' was not kept: ${says}`), `${name} is refused in a visible line (${refused})`);
  }
  const names = await keptNames(page);
  check(names.filter((n) => /^outline-/.test(n)).length === 2 && !names.includes('outline-0003.png'),
        `the bad files keep nothing (${JSON.stringify(names)})`);

  // The control opens the file picker, by mouse and by keyboard.
  const chooser = page.waitForEvent('filechooser', { timeout: 10000 });
  await page.click('#add-picture');
  check(!!(await chooser.catch(() => null)), 'a click on the control opens the file picker');
  const byKey = page.waitForEvent('filechooser', { timeout: 10000 });
  await page.focus('#add-picture');
  await page.keyboard.press('Enter');
  check(!!(await byKey.catch(() => null)), 'Enter on the control opens the file picker');
  await page.focus('#screen');

  // After a reload the pictures are on "Mine 1", and the newest opens.
  await page.reload();
  await play(['1-title', '2-chooser1']);
  for (let i = 0; i < 4; ++i) {
    await click(470, 312);
    await page.waitForTimeout(1500);
  }
  await expectScreen('O-mine-again', 20, { pointer: true, near: [470, 312] });
  await click(...OWN_CELL);
  await expectScreen('O-opened', 20, { pointer: true, near: OWN_CELL });
  check(errors.length === 0, `no errors on the own-pictures page${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();

  // A photo stored sideways is turned upright by its EXIF orientation as on the
  // desktop: both decoders give the same pixels here, so the same outline.
  const fresh = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: 1 });
  const turnedPage = await fresh.newPage();
  await turnedPage.goto(url);
  await mouseDriver(turnedPage).play(['1-title', '2-chooser1']);
  await turnedPage.setInputFiles('#add-picture-file', { name: 'turned.jpg', mimeType: 'image/jpeg', buffer: own.turned });
  const turnedTold = await toldInPage(turnedPage, /turned\.jpg' (is your picture|was not kept)/);
  const turnedOutline = await keptInPage(turnedPage, 'outline-0001.png');
  check(turnedOutline && pngRgb(turnedOutline) === pngRgb(own.turnedOutline),
        `a photo with an EXIF orientation is turned upright as headless turns it (${turnedTold})`);
  await turnedPage.setInputFiles('#add-picture-file', { name: 'anim.gif', mimeType: 'image/gif', buffer: own.animated });
  const animatedTold = await toldInPage(turnedPage, /anim\.gif' (is your picture|was not kept)/);
  const animatedOutline = await keptInPage(turnedPage, 'outline-0002.png');
  check(animatedOutline && pngRgb(animatedOutline) === pngRgb(own.animatedOutline),
        `an animated GIF gives its first frame's outline as headless does (${animatedTold})`);
  await fresh.close();
}

// The help panel's part for one's own pictures, on the headless side: the photo made
// at detail 1, 5 and 3 as pictures 1, 2 and 3 (--add-picture with --detail), then
// copies of that folder with picture 2 and with picture 3 taken out by
// --remove-picture, each with "Mine 1" as it then shows and the names left.
function makeOwnPanelScreens() {
  const photo = photoPng(400, 300);
  fs.writeFileSync(path.join(expectedDir, 'photo.png'), photo);
  const script = path.join(expectedDir, 'panel-steps.txt');
  const headless = (args, lines) => {
    fs.writeFileSync(script, lines.join('\n') + '\n');
    childProcess.execFileSync(chromaloBinary, ['--headless', ...args, '--script', script],
                              { cwd: expectedDir, stdio: ['ignore', 'ignore', 'ignore'] });
  };
  const all = path.join(expectedDir, 'panel-data');
  fs.rmSync(all, { recursive: true, force: true });
  for (const detail of [1, 5, 3]) {
    headless(['--data-dir', all, '--detail', String(detail), '--add-picture', 'photo.png'], ['wait 1']);
  }
  const outlines = [1, 2, 3].map((n) => fs.readFileSync(path.join(all, `outline-000${n}.png`)));
  const left = {};
  for (const n of [2, 3]) {
    const dir = path.join(expectedDir, `panel-without-${n}`);
    fs.rmSync(dir, { recursive: true, force: true });
    fs.cpSync(all, dir, { recursive: true });
    childProcess.execFileSync(chromaloBinary, ['--data-dir', dir, '--remove-picture', String(n)],
                              { stdio: ['ignore', 'ignore', 'inherit'] });
    headless(['--data-dir', dir], ['wait 15', 'key a', 'wait 3', ...TO_MINE, `screenshot O-without-${n}.png`]);
    left[n] = ownNames(fs.readdirSync(dir));
  }
  return { photo, outlines, left };
}

// The names of one's own pictures and their colourings among `names`, sorted.
const ownNames = (names) => names.filter((n) => /^(outline|own)-/.test(n)).sort();

// Keeps the bytes under the name in the page's database, as another tab would.
function putInPage(page, name, bytes) {
  return page.evaluate(([name, b64]) => new Promise((resolve, reject) => {
    const open = indexedDB.open('chromalo');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('work', 'readwrite');
      tx.objectStore('work').put(Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)), name);
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), [name, bytes.toString('base64')]);
}

// Waits (20 s at most) until the program's own screen is the headless mode's, with
// or without its pointer drawn on it.
async function programShows(page, name) {
  const expected = expectedScreen(name);
  const end = Date.now() + 20000;
  let problem = '';
  for (;;) {
    const seen = await programScreen(page);
    problem = compare(seen, expected);
    if (problem && !compare(seen, expected, { pointer: true })) problem = '';
    if (!problem || Date.now() > end) break;
    await page.waitForTimeout(250);
  }
  return check(!problem, `${name}: the program's screen is the headless mode's${problem ? ' (' + problem + ')' : ''}`);
}

// The help panel's part for one's own pictures, by mouse in the page as it is and by
// taps on a phone in the finger layout: the detail chosen there (kept over a reload)
// makes the photo's outline at detail 1, 5 and 3 with the headless mode's pixels for
// --detail 1, 5 and 3; the panel lists the pictures newest first with thumbnails; a
// removal declined removes nothing, one the database stops half way removes nothing
// and says why, and one confirmed takes the picture and its colouring out of the
// store as --remove-picture does, and "Mine 1" on screen then
// shows what the headless mode shows (picture 2 by mouse, picture 3 by taps).
async function ownPanelFlow(browser, url, panel) {
  check(new Set(panel.outlines.map(pngRgb)).size === 3, 'the photo gives three different outlines at detail 1, 5 and 3');
  for (const touch of [false, true]) {
    const tag = touch ? 'by taps' : 'by mouse';
    const context = await browser.newContext(touch ? { viewport: PHONE, deviceScaleFactor: 1, hasTouch: true, isMobile: true }
                                                   : { viewport: VIEWPORT, deviceScaleFactor: 1 });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    const button = (name) => page.getByRole('button', { name, exact: true });
    const press = async (name) => {
      const b = button(name);
      if (!touch) return b.click();
      await b.scrollIntoViewIfNeeded();
      const box = await b.boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    };
    const helpShown = () => page.evaluate(() => !document.getElementById('help').hidden);
    const level = () => page.evaluate(() => document.getElementById('detail-level').dataset.level);
    // The title, then the chooser.
    const start = async (reload) => {
      if (reload) await page.reload(); else await page.goto(url);
      const end = Date.now() + 60000;
      while (Date.now() < end && await page.evaluate(() => window.ChromaloTouch.activity) !== 'chooser') {
        await page.keyboard.press('a');
        await page.waitForTimeout(1000);
      }
      await press('help');
      return check(await helpShown(), `${tag}: the chooser, then the help panel`);
    };
    const add = async (number, detail) => {
      for (let n = Number(await level()); n !== detail; n += n < detail ? 1 : -1) await press(n < detail ? 'more detail' : 'simpler');
      await page.setInputFiles('#add-picture-file', { name: 'photo.png', mimeType: 'image/png', buffer: panel.photo });
      const told = await toldInPage(page, new RegExp(`is your picture ${number}\\b`));
      const outline = await keptInPage(page, `outline-000${number}.png`);
      check(await level() === String(detail) && outline && pngRgb(outline) === pngRgb(panel.outlines[number - 1]),
            `${tag}: at detail ${detail} the photo's outline, picture ${number}, is the headless mode's for --detail ${detail} (${told})`);
    };
    const rows = () => page.evaluate(() => [...document.querySelectorAll('#own-list .own-picture')].map((r) => {
      const img = r.querySelector('img');
      return `${r.dataset.number}:${img && img.complete && img.naturalWidth > 0 ? 'thumbnail' : 'none'}`;
    }).join(' '));
    if (!await start()) { await context.close(); continue; }

    check(await level() === '3', `${tag}: the detail starts at 3`);
    await add(1, 1);
    check(await button('simpler').isDisabled(), `${tag}: at detail 1 "simpler" does nothing more`);
    await start(true);
    check(await level() === '1', `${tag}: detail 1 survives a reload (${await level()})`);
    await add(2, 5);
    check(await button('more detail').isDisabled(), `${tag}: at detail 5 "more detail" does nothing more`);
    await add(3, 3);
    await page.waitForFunction(() => [...document.querySelectorAll('#own-list img')].every((i) => i.complete), null,
                               { timeout: 10000 }).catch(() => {});
    const listed = await rows();
    check(listed === '3:thumbnail 2:thumbnail 1:thumbnail', `${tag}: the panel lists the pictures newest first with their outlines (${listed})`);

    // The picture to remove has a colouring too.
    const gone = touch ? 3 : 2, still = touch ? [2, 1] : [3, 1];
    const colouring = `own-000${gone}.png`;
    await putInPage(page, colouring, panel.outlines[gone - 1]);
    const before = ownNames(await keptNames(page));
    if (touch) {
      await page.evaluate(() => document.getElementById('own-list').scrollIntoView({ block: 'center' }));
      await page.screenshot({ path: path.join(outDir, 'panel-phone.png') });
    }
    await press(`remove picture ${gone}`);
    check(await button(`yes, remove picture ${gone}`).count() === 1 && await button(`keep picture ${gone}`).count() === 1,
          `${tag}: "remove picture ${gone}" asks first`);
    if (touch) {
      await page.screenshot({ path: path.join(outDir, 'panel-phone-confirm.png') });
      const { problems, names } = await controlProblems(page, PHONE);
      check(problems.length === 0 && names.includes(`yes, remove picture ${gone}`) && names.includes(`keep picture ${gone}`),
            `${tag}: the panel's controls are at least 44 x 44 CSS px, apart, in the window${problems.length ? ': ' + problems.join('; ') : ''}`);
    }
    await press(`keep picture ${gone}`);
    await page.waitForTimeout(1500);
    const declined = ownNames(await keptNames(page));
    check(JSON.stringify(declined) === JSON.stringify(before) && before.includes(colouring) && await button(`remove picture ${gone}`).count() === 1,
          `${tag}: declined, nothing is removed (${JSON.stringify(declined)})`);
    if (!touch) {
      // A database that stops the removal half way keeps both files, and the page says why.
      await page.evaluate(() => {
        const remove = IDBObjectStore.prototype.delete;
        let deletes = 0;
        IDBObjectStore.prototype.delete = function (key) {
          const request = remove.call(this, key);
          if (++deletes === 2) { this.transaction.abort(); IDBObjectStore.prototype.delete = remove; }
          return request;
        };
      });
      await press(`remove picture ${gone}`);
      await press(`yes, remove picture ${gone}`);
      const refused = await toldInPage(page, new RegExp(`your picture ${gone} was not removed`));
      check(refused && refused.includes(`your picture ${gone} was not removed: this browser did not let it be removed (`),
            `${tag}: a removal the database stops is said in a visible line (${refused})`);
      const kept = ownNames(await keptNames(page));
      check(JSON.stringify(kept) === JSON.stringify(before), `${tag}: and nothing of it is removed (${JSON.stringify(kept)})`);
    }
    await press(`remove picture ${gone}`);
    await press(`yes, remove picture ${gone}`);
    const told = await toldInPage(page, new RegExp(`your picture ${gone} is removed`));
    check(told && told.includes(`your picture ${gone} is removed`), `${tag}: the page says picture ${gone} is removed (${told})`);
    await waitForNames(page, `${tag}: picture ${gone} and its colouring leave the store as with --remove-picture ${gone}`,
                       (names) => JSON.stringify(ownNames(names)) === JSON.stringify(panel.left[gone]));
    const after = await rows();
    check(after === still.map((n) => `${n}:thumbnail`).join(' '), `${tag}: the panel no longer lists picture ${gone} (${after})`);
    if (!touch) await press('help');
    await programShows(page, `O-without-${gone}`);
    check(errors.length === 0, `${tag}: no errors on the page${errors.length ? ': ' + errors.join('; ') : ''}`);
    await context.close();
  }
}

function check(ok, what) {
  if (ok) {
    ++passes;
    console.log(`ok: ${what}`);
  } else {
    ++failures;
    console.log(`FAIL: ${what}`);
  }
  return ok;
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  fs.rmSync(expectedDir, { recursive: true, force: true });
  fs.mkdirSync(expectedDir, { recursive: true });
  makeExpectedScreens(STEPS);
  makeExpectedScreens(TOUCH_STEPS, path.join(expectedDir, 'touch-data'));
  makeCrayonScreens();
  const keptFile = makeKeptScreens();
  makeNoMouseScreens();
  const own = makeOwnScreens();
  const panel = makeOwnPanelScreens();
  const server = await serve(siteDir);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await launchChromium(chromium);
  try {
    const page = await browser.newPage({ viewport: VIEWPORT, deviceScaleFactor: 1 });
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    await page.goto(url);
    const { click, expectScreen } = mouseDriver(page);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    // The share of `ms` milliseconds during which the page's main thread ran tasks.
    const mainThreadBusy = async (ms) => {
      const sample = async () => {
        const { metrics } = await cdp.send('Performance.getMetrics');
        const get = (n) => metrics.find((m) => m.name === n).value;
        return { task: get('TaskDuration'), time: get('Timestamp') };
      };
      const a = await sample();
      await page.waitForTimeout(ms);
      const b = await sample();
      return 100 * (b.task - a.task) / (b.time - a.time);
    };
    const audio = () => page.evaluate(() => {
      const web = window.Module.chromaloWeb;
      return { allowed: web.audioAllowed, state: web.audio ? web.audio.state : 'none', sounds: web.sounds };
    });

    // Audio starts with the first user gesture, and the PageButton's press plays its
    // rests through it; while the program waits in the dialog the page is nearly idle.
    const before = {
      '2-chooser1': async () => {
        const a = await audio();
        check(!a.allowed && a.state !== 'running', 'no audio runs before the first user gesture');
        check(await page.evaluate(() => getComputedStyle(document.getElementById('screen')).cursor) === 'none',
              'the system pointer is hidden over the canvas');
      },
      '8-closing': async () => {
        // Nothing changes while the dialog waits: nothing is drawn again either.
        const presents = await page.evaluate(() => new Promise((resolve) => {
          let count = 0;
          const present = ChromaloCanvas.present;
          ChromaloCanvas.present = function () { ++count; return present.apply(this, arguments); };
          setTimeout(() => { ChromaloCanvas.present = present; resolve(count); }, 2000);
        }));
        check(presents === 0, `the waiting dialog sends nothing to the canvas (${presents} presents in 2 s)`);
        const percent = await mainThreadBusy(3000);
        console.log(`idle: the page's main thread was busy ${percent.toFixed(1)}% of the time`);
        check(percent < 25, `idle processor use is low (${percent.toFixed(1)}% of one core)`);
      },
    };
    const after = {
      '2-chooser1': async () => check((await audio()).allowed, 'the first key allows audio'),
      '3-chooser2': async () => check((await audio()).sounds > 0, 'the press animation queued its sound'),
    };
    for (const step of STEPS) {
      if (before[step.name]) await before[step.name]();
      if (step.key) await page.keyboard.press(step.key);
      if (step.click) await click(...step.click);
      await expectScreen(step.name, step.seconds,
                         { pointer: !!step.pointer, near: step.click || null, skipRows: step.skipRows || null });
      if (after[step.name]) await after[step.name]();
    }
    const state = await page.evaluate(() => ({ ...document.getElementById('screen').dataset }));
    check(state.state === 'ended' && state.status === '0', `the page marks the program as ended with status 0 (${JSON.stringify(state)})`);
    await page.screenshot({ path: path.join(outDir, 'closing.png') });

    // An installable web app: a manifest with its icons, a title and a description.
    const head = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const manifest = link ? await (await fetch(link.href)).json() : null;
      const icons = [];
      for (const icon of (manifest && manifest.icons) || []) {
        const response = await fetch(new URL(icon.src, link.href));
        const bitmap = response.ok ? await createImageBitmap(await response.blob()) : null;
        icons.push({ sizes: icon.sizes, got: bitmap ? `${bitmap.width}x${bitmap.height}` : `HTTP ${response.status}` });
      }
      const description = document.querySelector('meta[name="description"]');
      return { manifest, icons, title: document.title, description: description && description.content,
               noscript: (document.querySelector('noscript') || {}).textContent || '' };
    });
    check(head.manifest && head.manifest.name === 'Chromalo' && head.manifest.start_url && head.manifest.display,
          'the page links a web app manifest with a name, a start address and a display mode');
    check(head.icons.some((i) => i.sizes === '192x192' && i.got === '192x192') &&
          head.icons.some((i) => i.sizes === '512x512' && i.got === '512x512'),
          `the manifest's icons load at their sizes (${JSON.stringify(head.icons)})`);
    check(/Chromalo/.test(head.title) && (head.description || '').length > 20 && /JavaScript/.test(head.noscript),
          'the page has a title, a description and a line for browsers without JavaScript');

    // The service worker has kept the files: with the network off and the server
    // gone, a reload plays the title and the chooser again.
    const active = await page.evaluate(() => Promise.race([
      navigator.serviceWorker.ready.then(() => true),
      new Promise((resolve) => setTimeout(() => resolve(false), 60000))]));
    check(active, 'a service worker is active');
    server.close();
    server.closeAllConnections();
    await page.context().setOffline(true);
    const requestsBefore = server.requests;
    let reloaded = '';
    await page.reload().catch((e) => { reloaded = String(e).split('\n')[0]; });
    if (check(!reloaded, `the page loads again with the network off${reloaded ? ' (' + reloaded + ')' : ''}`)) {
      await expectScreen('1-title', 40, { skipRows: STEPS[0].skipRows });
      await page.keyboard.press('a');
      await expectScreen('2-chooser1', 20, { pointer: true });
    }
    check(server.requests === requestsBefore, 'the offline load asked the server for nothing');
    check(errors.length === 0, `no errors on the page${errors.length ? ': ' + errors.join('; ') : ''}`);
    await page.close();
    const touchServer = await serve(siteDir);
    try {
      // The keypad page as it is without the finger layout.
      await touchFlow(browser, `http://127.0.0.1:${touchServer.address().port}/index.html?fingers=off`);
      await fingersFlow(browser, `http://127.0.0.1:${touchServer.address().port}/index.html`);
      await keptFlow(browser, `http://127.0.0.1:${touchServer.address().port}/index.html`, keptFile);
      await tabsFlow(browser, `http://127.0.0.1:${touchServer.address().port}/index.html`);
      await noticeFlow(browser, `http://127.0.0.1:${touchServer.address().port}/index.html`);
      await parentsFlow(browser, `http://127.0.0.1:${touchServer.address().port}/index.html`);
      await noMouseFlow(browser, `http://127.0.0.1:${touchServer.address().port}/index.html`);
      await ownFlow(browser, `http://127.0.0.1:${touchServer.address().port}/index.html`, own);
      await ownPanelFlow(browser, `http://127.0.0.1:${touchServer.address().port}/index.html`, panel);
    } finally {
      touchServer.close();
    }
  } finally {
    await browser.close();
    if (server.listening) server.close();
  }
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
