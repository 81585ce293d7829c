// Plays the browser build in headless Chromium and checks every step's canvas pixels
// against the screens the headless mode gives for the same inputs: with the mouse
// (title, chooser, PageButton, a picture, a swatch, a fill, the quit dialog and the
// closing screen), and on a touch screen with the on-screen keypad (a tap on the
// title, a timer set on the keypad, tapped crayons and regions, a tap that ends the
// screen saver, an Arrow Draw picture drawn and ended on the keypad).
// Then checks what makes it an installable web app (manifest, icons, title,
// description), that a second load with the network off still plays, and that a
// colouring is kept over a reload (and not with ?nosave), and that with ?nomouse a
// click on the title does nothing while a key still goes on.
// Usage: node browser_test.js SITE_DIR PATH/TO/chromalo OUT_DIR
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');
const { serve, launchChromium } = require('./page_server');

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
  { name: 'T13-arrow', tap: [432, 244], wait: 1, seconds: 10, pointer: true, skipTimer: true },
  { name: 'T14-drawn', tap: [200, 150], wait: 0.5, seconds: 10, skipTimer: true,
    keypad: ['Right', 'Right', 'Right', 'Right', 'Right', 'Right', 'Down', 'Down', 'Down', 'Down',
             'Space', 'PgDn', 'PgDn', 'PgDn', 'Left', 'Left', 'Home', 'Up', 'PgUp', 'End'] },
  { name: 'T15-ended', hold: 'Right', keypad: ['Q'], wait: 1, seconds: 10, rows: [0, 27] },
];
const KEY_NAMES = { Home: 'home', Up: 'up', PgUp: 'pgup', Left: 'left', Right: 'right', End: 'end',
                    Down: 'down', PgDn: 'pgdn', Enter: 'enter', Space: 'space',
                    Undo: 'ctrl+z', Redo: 'ctrl+y', Help: 'f1' };

// Runs the steps in the headless mode; its screenshots are the expected screens.
function makeExpectedScreens(steps) {
  const lines = [];
  for (const step of steps) {
    if (step.key) lines.push(`key ${step.key}`);
    if (step.click) lines.push(`click ${step.click[0]} ${step.click[1]}`);
    if (step.tap) lines.push(`tap ${step.tap[0]} ${step.tap[1]}`, 'wait 0.3');
    // One at a time, as tapped (the key buffer holds 15).
    for (const k of step.keypad || []) lines.push(`key ${KEY_NAMES[k] || k}`, 'wait 0.03');
    lines.push(`wait ${step.wait}`, `screenshot ${step.name}.png`);
  }
  const script = path.join(expectedDir, `${steps[0].name}-steps.txt`);
  fs.writeFileSync(script, lines.join('\n') + '\n');
  childProcess.execFileSync(chromaloBinary, ['--headless', '--script', script],
                            { cwd: expectedDir, stdio: ['ignore', 'ignore', 'inherit'] });
}

const W = 640, H = 350;
// A window wider than 4:3, so the picture stands between black bars.
const VIEWPORT = { width: 1400, height: 960 };

// ---- PNG files (8-bit indexed or RGB, as the headless mode writes them) ----

function readPng(file) {
  const data = fs.readFileSync(file);
  let pos = 8, width = 0, height = 0, colourType = 0, palette = null;
  const idat = [];
  while (pos < data.length) {
    const length = data.readUInt32BE(pos);
    const type = data.toString('latin1', pos + 4, pos + 8);
    const body = data.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error(`${file}: unsupported PNG`);
      colourType = body[9];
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
  const stride = width * bpp;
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
  return { width, height, colourType, palette, pixels: out };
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

// Reads the canvas: the surface pixel (x, y) is the canvas pixel at its centre, in the
// 4:3 box of the canvas's size as it is at that moment (the page sizes its canvas when
// the program starts, and again when the keypad or the help panel comes and goes);
// also whether everything outside the box is black, and the box read.
async function readCanvas(page) {
  const result = await page.evaluate(({ letterboxSource, W, H }) => {
    const letterbox = new Function(`return ${letterboxSource}`)();
    const canvas = document.getElementById('screen');
    const box = letterbox(canvas.width, canvas.height);
    const ctx = canvas.getContext('2d');
    const all = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
    const out = new Uint8Array(W * H * 3);
    for (let y = 0; y < H; ++y) {
      const cy = Math.floor(box.y + (y + 0.5) * box.h / H);
      for (let x = 0; x < W; ++x) {
        const cx = Math.floor(box.x + (x + 0.5) * box.w / W);
        const s = 4 * (cy * canvas.width + cx), d = 3 * (y * W + x);
        out[d] = all[s]; out[d + 1] = all[s + 1]; out[d + 2] = all[s + 2];
      }
    }
    let barsBlack = true;
    for (let y = 0; y < canvas.height && barsBlack; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        if (x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h) continue;
        const s = 4 * (y * canvas.width + x);
        if (all[s] || all[s + 1] || all[s + 2]) { barsBlack = false; break; }
      }
    }
    let binary = '';
    for (let i = 0; i < out.length; i += 0x8000) binary += String.fromCharCode.apply(null, out.subarray(i, i + 0x8000));
    return { pixels: btoa(binary), barsBlack, width: canvas.width, height: canvas.height, box };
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
    const options = { pointer: !!step.pointer, near: step.near || step.tap || null,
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
  const reopen = async (name) => {
    await play(KEPT_TO_PICTURE.slice(0, -1));
    await click(...STEPS.find((s) => s.name === '4-picture').click);
    return expectScreen(name, 10, { pointer: true, near: [344, 85] });
  };

  await page.goto(url);
  await play(KEPT_COLOURED);
  await page.reload();
  await reopen('K-reopened');
  const kept = await keptInPage(page, KEPT_NAME);
  check(kept && kept.equals(keptFile),
        `the page keeps ${KEPT_NAME} with the headless mode's bytes (${kept ? kept.length : 'no'} bytes, ` +
        `headless ${keptFile.length})`);

  // Keeping off: the picture opens fresh; another crayon's fill then, and a reload
  // with keeping on again, still shows what was kept before.
  await page.goto(url + '?nosave');
  await reopen('4-picture');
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
  await reopen('4-picture');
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
  makeExpectedScreens(TOUCH_STEPS);
  const keptFile = makeKeptScreens();
  makeNoMouseScreens();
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
      await touchFlow(browser, `http://127.0.0.1:${touchServer.address().port}/index.html`);
      await keptFlow(browser, `http://127.0.0.1:${touchServer.address().port}/index.html`, keptFile);
      await noMouseFlow(browser, `http://127.0.0.1:${touchServer.address().port}/index.html`);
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
