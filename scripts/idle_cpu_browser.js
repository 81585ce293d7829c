// The browser half of idle_cpu.sh: the processor time of headless Chromium (all its
// processes) while the browser version waits in the chooser, at the title's prompt
// and in the colouring loop with a countdown running, and runs its screen saver, beside the same browser showing an empty page
// and the floor pages, over the same seconds. A floor page makes the same kind of
// changes at the same rate as a state, the cheapest way a page can: a 640 x 350
// canvas enlarged by the page with sharp pixels, changed by putImageData from a
// timer: a text line recoloured 18 times a second (the title's prompt), small tiles
// 60 times a second (the saver's sparkles) and the whole screen 60 times a second
// (the saver's palette phases).
// Each is measured after the page has stood SETTLE seconds in its state (default 45):
// in its first half minute the browser still compiles the program's hot code into
// faster code in the background, which is a cost of loading, not of waiting.
// The saver is also measured second by second, each phase beside its own floor.
// Its phases follow the clock's seconds: started just after a minute begins, it
// changes phase every 7 s until second 49; a phase running when the clock passes from
// 59 to 0 lasts until second 50, so a saver measured at any other moment may show
// one phase only. It is therefore started at the first full minute after settling
// and measured over that minute's first SAVER_SECONDS.
// Each floor page and the empty page are measured right after the state they stand
// beside (the text line after the title, the empty page after the chooser and after
// the countdown, the whole-screen and tiles floors after the saver), so that a change
// in what else the machine runs between minutes moves both sides of a ratio alike.
// Usage: NODE_PATH=.../node_modules node idle_cpu_browser.js SITE_DIR[,SITE_DIR2...] SECONDS [SETTLE]
'use strict';
const fs = require('fs');
const { chromium } = require('playwright-core');
const { serve, launchChromium } = require('../tests/backends/web/page_server');

const [siteDir_, secondsText] = process.argv.slice(2);
const seconds = Number(secondsText || 20);
const settle = Number(process.argv[4] || 45);
const SAVER_SECONDS = 46;

// User and system ticks of all descendants of the process (the browser's processes
// are this script's children and theirs).
function treeTicks(pid) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push({ pid: Number(entry), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch (e) { /* the process ended meanwhile */ }
  }
  let total = 0;
  const stack = [pid];
  while (stack.length) {
    for (const child of children.get(stack.pop()) || []) {
      total += child.ticks;
      stack.push(child.pid);
    }
  }
  return total;
}

const TICKS = 100;  // getconf CLK_TCK on Linux

// Measures the page after `open` and settling; `begin`, when given, then brings it
// into the state measured.
async function measure(open, settleSeconds = settle, phases = null, begin = null) {
  const browser = await launchChromium(chromium);
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 960 }, deviceScaleFactor: 1 });
    await open(page);
    await page.waitForTimeout(settleSeconds * 1000);
    if (begin) await begin(page);
    if (phases) await page.evaluate(countShownPixels);
    const pid = process.pid;
    const t0 = Date.now(), c0 = treeTicks(pid);
    const seconds_ = [];
    if (phases) {
      // Second by second, with the pixels the page was given in it.
      let t = t0, c = c0, shown = 0;
      for (let i = 0; i < SAVER_SECONDS; ++i) {
        await page.waitForTimeout(1000);
        const now = Date.now(), ticks = treeTicks(pid), total = await page.evaluate(() => window.shownPixels);
        seconds_.push({ percent: (100 * (ticks - c) / TICKS) / ((now - t) / 1000), pixels: total - shown });
        t = now; c = ticks; shown = total;
      }
    } else {
      await page.waitForTimeout(seconds * 1000);
    }
    const t1 = Date.now(), c1 = treeTicks(pid);
    const all = (100 * (c1 - c0) / TICKS) / ((t1 - t0) / 1000);
    if (phases) phases.push(...seconds_);
    return all;
  } finally {
    await browser.close();
  }
}

// Counts in window.shownPixels the pixels the program hands the page.
function countShownPixels() {
  window.shownPixels = 0;
  const canvas = window.ChromaloCanvas;
  for (const name of ['present', 'presentScaled']) {
    const present = canvas[name];
    if (!present) continue;
    canvas[name] = function (a, b) {
      for (const r of name === 'present' ? a : b) window.shownPixels += r[2] * r[3];
      return present(a, b);
    };
  }
}

// The mean of the seconds of one saver phase, leaving out those beside a change of
// phase (partly the other one): the palette phase changes most of the screen in
// every second (hundreds of thousands of pixels), the sparkle phase some 30,000.
function phaseMean(seconds_, palette) {
  const isPalette = (s) => s.pixels > 100000;
  const kept = seconds_.filter((s, i) => isPalette(s) === palette &&
    (i === 0 || isPalette(seconds_[i - 1]) === palette) && (i + 1 === seconds_.length || isPalette(seconds_[i + 1]) === palette));
  return kept.length ? { percent: kept.reduce((a, s) => a + s.percent, 0) / kept.length, n: kept.length } : null;
}

// A floor page: `change(n)` gives the rectangles (x, y, w, h) its n-th step changes.
function floorPage(rate, change) {
  return `<!doctype html><html><body style="margin:0;background:#000;overflow:hidden">
<canvas id="c" width="640" height="350"
  style="position:fixed;left:0;top:0;width:100vw;height:100vh;image-rendering:pixelated"></canvas>
<script>
const ctx = document.getElementById('c').getContext('2d', { alpha: false });
const change = ${change.toString()};
let n = 0;
setInterval(function () {
  ++n;
  for (const [x, y, w, h] of change(n)) {
    const image = ctx.createImageData(w, h);
    const v = (n * 37) & 255;
    for (let i = 0; i < image.data.length; i += 4) {
      image.data[i] = v; image.data[i + 1] = 255 - v; image.data[i + 2] = 85; image.data[i + 3] = 255;
    }
    ctx.putImageData(image, x, y);
  }
}, 1000 / ${rate});
</script></body></html>`;
}
const FLOORS = {
  textLine: floorPage(18, () => [[0, 40, 640, 8]]),
  tiles: floorPage(60, (n) => [0, 1, 2, 3, 4, 5].map((i) => [((n * 7 + i * 101) * 13) % 624, ((n * 3 + i * 53) * 11) % 334, 16, 16])),
  wholeScreen: floorPage(60, () => [[0, 0, 640, 350]]),
};
const FLOOR_SETTLE = 5;

// The empty page and the floor pages, measured when asked.
const measureEmpty = () => measure(async (page) => { await page.goto('about:blank'); });
const measureFloor = (name) => measure(async (page) => { await page.setContent(FLOORS[name]); }, FLOOR_SETTLE);

// The states of one build of the page, each followed by what it is set against.
async function measureSite(siteDir) {
  const server = await serve(siteDir);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const load = async (page) => {
    await page.goto(url);
    await page.waitForFunction(() => document.getElementById('screen')?.dataset.state === 'running', null,
                               { timeout: 60000 });
    // The title's show takes some seconds before its prompt.
    await page.waitForTimeout(15000);
  };
  // Clicks surface pixel (x, y) (the 1280 x 960 page shows it at (2x, y * 960 / 350)).
  const click = async (page, x, y) => {
    await page.mouse.click(2 * x + 1, (y + 0.5) * 960 / 350);
    await page.waitForTimeout(2000);
  };
  const toChooser = async (page) => {
    await load(page);
    await page.keyboard.press('Space');
    await page.waitForTimeout(3000);
  };
  const title = await measure(load);
  const floors = { textLine: await measureFloor('textLine') };
  const chooser = await measure(toChooser);
  const empty = [await measureEmpty()];
  // Colouring picture 4, with a countdown of 45 minutes set in the chooser running.
  const timer = await measure(async (page) => {
    await toChooser(page);
    await click(page, 580, 314);
    await page.keyboard.type('45');
    await page.waitForTimeout(1000);
    await click(page, 344, 85);
  });
  empty.push(await measureEmpty());
  // The saver, started on a picture's screen by a click on its box just after a
  // minute begins.
  const saverSeconds = [];
  const saver = await measure(async (page) => {
    await toChooser(page);
    await click(page, 344, 85);
  }, settle, saverSeconds, async (page) => {
    const now = new Date();
    await page.waitForTimeout((60 - now.getSeconds()) * 1000 - now.getMilliseconds() + 300);
    await page.mouse.click(2 * 12 + 1, 12.5 * 960 / 350);
    await page.waitForTimeout(1000);
  });
  floors.wholeScreen = await measureFloor('wholeScreen');
  floors.tiles = await measureFloor('tiles');
  server.close();
  return { siteDir, title, chooser, timer, saver, empty, floors,
           palette: phaseMean(saverSeconds, true), sparkle: phaseMean(saverSeconds, false) };
}

(async () => {
  // Several builds (SITE_DIR,SITE_DIR2,...) are measured one after the other, each
  // beside floor and empty pages of its own.
  const sites = [];
  for (const siteDir of siteDir_.split(',')) sites.push(await measureSite(siteDir));
  const ratio = (a, b) => (b > 0 ? `${(a / b).toFixed(2)}x` : 'n/a');
  const phase = (p, floor) => (p ? `${p.percent.toFixed(2)} % (${ratio(p.percent, floor)} its floor, ${p.n} s)` : 'not seen');
  for (const f of sites) {
    const which = sites.length > 1 ? ` [${f.siteDir}]` : '';
    const { floors } = f;
    console.log(`browser    chooser page ${f.chooser.toFixed(2)} %   title prompt ${f.title.toFixed(2)} %   ` +
                `colouring with a countdown ${f.timer.toFixed(2)} %   saver ${f.saver.toFixed(2)} %   ` +
                `empty page ${f.empty.map((e) => e.toFixed(2)).join(' / ')} %   ` +
                `(all Chromium processes, of one core, over ${seconds} s after ${settle} s in the state, ` +
                `the saver over its first ${SAVER_SECONDS} s from a minute's start)${which}`);
    console.log(`browser    title prompt ${ratio(f.title, floors.textLine)} its floor, saver ${ratio(f.saver, floors.wholeScreen)} ` +
                `the whole-screen floor; saver phases: palette ${phase(f.palette, floors.wholeScreen)}, ` +
                `sparkles ${phase(f.sparkle, floors.tiles)}${which}`);
    console.log(`browser    floors: text line ${floors.textLine.toFixed(2)} %   tiles ${floors.tiles.toFixed(2)} %   ` +
                `whole screen ${floors.wholeScreen.toFixed(2)} %   (after ${FLOOR_SETTLE} s)${which}`);
  }
})().catch((e) => {
  console.log(String(e));
  process.exit(1);
});
