// The browser version on a phone's processor: headless Chromium with its CPU
// throttled RATE times (and, for comparison, not throttled), measuring whether the
// program keeps its pace: the title's letter-cycle passes a second, the screen
// saver's sparkles a second, and how long a click on a crayon and on a region takes
// to reach the canvas (from the input event to the program's present of its
// result, and to the start of the animation frame that draws it).
// Usage: NODE_PATH=.../node_modules node throttled_browser.js SITE_DIR [SECONDS] [RATE]
//   (the browser test installs playwright-core in build/web/node/node_modules)
'use strict';
const path = require('path');
const { chromium } = require('playwright-core');
const { serve, launchChromium } = require('../tests/backends/web/page_server');

const [siteDir, secondsText, rateText] = process.argv.slice(2);
const seconds = Number(secondsText || 10);
const throttle = Number(rateText || 4);

// The page shows surface pixel (x, y) of a 1280 x 960 page at (2x + 1, (y + 0.5) * 960 / 350).
const at = (x, y) => [2 * x + 1, (y + 0.5) * 960 / 350];

// In the page: colours read from the canvas that holds the picture: the picture
// canvas over the page's canvas (or the page's canvas, when it draws the picture
// itself, filling it), whose surface pixel (x, y) is whole at its centre.
function installReader() {
  const palette = [0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F];
  const rgb = (v) => [((v >> 2) & 1) * 0xAA + ((v >> 5) & 1) * 0x55, ((v >> 1) & 1) * 0xAA + ((v >> 4) & 1) * 0x55,
                      (v & 1) * 0xAA + ((v >> 3) & 1) * 0x55];
  const colour = new Map(palette.map((v, n) => [rgb(v).join(','), n]));
  const picture = document.getElementById('picture');
  const shown = () => (picture && getComputedStyle(picture).display !== 'none' ? picture : document.getElementById('screen'));
  // The RGB of surface pixels x..x+w-1, y..y+h-1, row by row.
  const read = (x, y, w, h) => {
    const canvas = shown();
    const kx = canvas.width / 640, ky = canvas.height / 350;
    const cx = (i) => Math.floor((x + i + 0.5) * kx), cy = (j) => Math.floor((y + j + 0.5) * ky);
    const x0 = cx(0), y0 = cy(0), dw = cx(w - 1) - x0 + 1, dh = cy(h - 1) - y0 + 1;
    const data = canvas.getContext('2d').getImageData(x0, y0, dw, dh).data;
    const out = [];
    for (let j = 0; j < h; ++j) {
      for (let i = 0; i < w; ++i) {
        const s = 4 * ((cy(j) - y0) * dw + cx(i) - x0);
        out.push([data[s], data[s + 1], data[s + 2]]);
      }
    }
    return out;
  };
  window.chromaloMeasure = {
    // The colour the Q of the title's name (surface 240..247, 40..47) shows most.
    qColour() {
      const counts = new Map();
      for (const p of read(240, 40, 8, 8)) {
        const c = colour.get(p.join(','));
        if (c) counts.set(c, (counts.get(c) || 0) + 1);
      }
      let best = null;
      for (const [c, n] of counts) if (best === null || n > counts.get(best)) best = c;
      return best;
    },
    lit() {
      return read(0, 0, 640, 350).filter((p) => p[0] || p[1] || p[2]).length;
    },
    // Samples the Q's colour every 20 ms for `ms` milliseconds.
    sampleQ(ms) {
      return new Promise((resolve) => {
        const samples = [];
        const end = performance.now() + ms;
        const step = () => {
          samples.push([performance.now(), window.chromaloMeasure.qColour()]);
          if (performance.now() < end) setTimeout(step, 20); else resolve(samples);
        };
        step();
      });
    },
    // The time from the next pointer press to the program's next present after it,
    // and to the animation frame that follows it (the frame whose picture the
    // compositor draws with the change in it).
    pressToPresent() {
      return new Promise((resolve) => {
        let pressed = -1;
        // The program sends its changes by either function (see web_canvas.js).
        const names = ['present', 'presentScaled'], originals = names.map((name) => ChromaloCanvas[name]);
        names.forEach((name, i) => {
          ChromaloCanvas[name] = function () {
            const result = originals[i].apply(this, arguments);
            if (pressed >= 0) {
              names.forEach((n, j) => { ChromaloCanvas[n] = originals[j]; });
              const shown = performance.now() - pressed;
              requestAnimationFrame(() => resolve({ present: shown, frame: performance.now() - pressed }));
            }
            return result;
          };
        });
        window.addEventListener('pointerdown', (e) => { pressed = e.timeStamp; }, { capture: true, once: true });
      });
    },
  };
}

async function run(browser, url, rate) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 960 }, deviceScaleFactor: 1 });
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById('screen')?.dataset.state === 'running', null,
                             { timeout: 120000 });
  await page.evaluate(installReader);
  await page.waitForTimeout(16000);  // the title's show before its prompt
  // Each pass moves every letter's colour on by 9 of 13, so the colour of Q between two
  // samples less than 13 passes apart gives their number.
  const samples = (await page.evaluate((ms) => window.chromaloMeasure.sampleQ(ms), seconds * 1000))
    .filter((s) => s[1] !== null);
  let passes = 0, gap = 0;
  for (let i = 1; i < samples.length; ++i) {
    passes += (((samples[i][1] - samples[i - 1][1]) * 3) % 13 + 13) % 13;  // 9 * 3 = 1 (mod 13)
    gap = Math.max(gap, samples[i][0] - samples[i - 1][0]);
  }
  const span = (samples[samples.length - 1][0] - samples[0][0]) / 1000;
  const letterRate = passes / span;

  await page.keyboard.press('Space');
  await page.waitForTimeout(3000);
  // The pointer moves there first and is shown, so that the present after the press
  // is the press's own.
  const click = async (x, y) => {
    await page.mouse.move(...at(x, y));
    await page.waitForTimeout(300);
    const latency = page.evaluate(() => window.chromaloMeasure.pressToPresent());
    await page.waitForTimeout(50);
    await page.mouse.down();
    await page.waitForTimeout(80);
    await page.mouse.up();
    return latency;
  };
  await click(344, 85);  // a picture
  await page.waitForTimeout(2000);
  const crayon = await click(567, 200);
  await page.waitForTimeout(1000);
  const region = await click(250, 60);
  await page.waitForTimeout(1000);

  // The saver's first sparkle phase lasts its 7 s when begun early enough in a minute.
  while (new Date().getSeconds() < 2 || new Date().getSeconds() > 38) await page.waitForTimeout(500);
  await page.mouse.move(...at(12, 12));
  await page.mouse.down();
  await page.waitForTimeout(80);
  await page.mouse.up();
  await page.waitForTimeout(1000);
  const a = await page.evaluate(() => [performance.now(), window.chromaloMeasure.lit()]);
  await page.waitForTimeout(4000);
  const b = await page.evaluate(() => [performance.now(), window.chromaloMeasure.lit()]);
  // A sparkle lights 9 pixels; on average 6.84 of them fall on the screen.
  const sparkles = (b[1] - a[1]) / ((b[0] - a[0]) / 1000) / 6.84;
  await page.close();
  return { letterRate, gap, samples: samples.length, crayon, region, sparkles };
}

(async () => {
  const server = await serve(path.resolve(siteDir));
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await launchChromium(chromium);
  try {
    for (const rate of [1, throttle]) {
      const r = await run(browser, url, rate);
      console.log(`CPU ${rate}x slower: title ${r.letterRate.toFixed(1)} letter-cycle passes a second ` +
                  `(${r.samples} samples, longest gap ${r.gap.toFixed(0)} ms); saver about ` +
                  `${r.sparkles.toFixed(0)} sparkles a second; press to present (to its frame): crayon ${r.crayon.present.toFixed(1)} ` +
                  `(${r.crayon.frame.toFixed(1)}) ms, region ${r.region.present.toFixed(1)} (${r.region.frame.toFixed(1)}) ms`);
    }
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => {
  console.log(String(e));
  process.exit(1);
});
