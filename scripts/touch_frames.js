// Frame times of the page arranged for fingers on a phone's processor: headless
// Chromium at 390 x 844 with touch, its CPU slowed 4x (CDP
// Emulation.setCPUThrottlingRate), opens a picture, then pinches in and out and pans
// with two fingers through real touch events. It reports the page's own frame
// timing during the gestures (the intervals between animation frames, and the time
// each repaint of the view took), then how busy the untouched page is.
// Usage: NODE_PATH=.../node_modules node scripts/touch_frames.js SITE_DIR
//   (scripts/build_web.sh builds SITE_DIR; tests/backends/web/browser_test.sh
//   installs playwright-core at its locked version)
'use strict';

const path = require('path');
const { chromium } = require('playwright-core');
const { serve, launchChromium } = require(path.join(__dirname, '../tests/backends/web/page_server'));

const [siteDir] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node scripts/touch_frames.js SITE_DIR');
  process.exit(2);
}
const THROTTLE = 4;

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = sorted.reduce((s, v) => s + v, 0) / Math.max(1, sorted.length);
  return `${sorted.length} frames, mean ${mean.toFixed(2)} ms, median ${at(0.5).toFixed(2)}, ` +
         `95% ${at(0.95).toFixed(2)}, max ${sorted[sorted.length - 1].toFixed(2)} ms`;
}

async function main() {
  const browser = await launchChromium(chromium);
  const server = await serve(siteDir);
  try {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 1,
                                               hasTouch: true, isMobile: true });
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html?nosave`);
    const cdp = await context.newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
    const activity = () => page.evaluate(() => window.ChromaloTouch.activity);
    const waitFor = async (want) => {
      const end = Date.now() + 60000;
      while ((await activity()) !== want) {
        if (Date.now() > end) throw new Error(`the page never reached ${want}`);
        await page.waitForTimeout(100);
      }
    };
    const tapAt = async (x, y) => {
      const p = await page.evaluate(([x, y]) => window.ChromaloTouch.pagePoint(x, y), [x, y]);
      await page.touchscreen.tap(p[0], p[1]);
    };
    // The title, then picture 4 of page 1, before the processor is slowed.
    await page.waitForTimeout(16000);
    await tapAt(300, 200);
    await waitFor('chooser');
    await tapAt(344, 85);
    await waitFor('colouring');
    await page.waitForTimeout(1000);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLE });

    // The page's frames: intervals between animation frames while the fingers move.
    await page.evaluate(() => {
      window.frameLog = [];
      let last = 0;
      const tick = (t) => { if (last) window.frameLog.push(t - last); last = t; window.frameRaf = requestAnimationFrame(tick); };
      window.frameRaf = requestAnimationFrame(tick);
      window.ChromaloTouch.frames.length = 0;
    });
    const box = await page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    for (let round = 0; round < 3; ++round) {
      // Pinch in to the largest zoom, pan about, pinch out again.
      await touch('touchStart', [[box.x - 20, box.y], [box.x + 20, box.y]]);
      for (let i = 1; i <= 40; ++i) await touch('touchMove', [[box.x - 20 - 4 * i, box.y], [box.x + 20 + 4 * i, box.y]]);
      for (let i = 1; i <= 40; ++i) {
        const dx = 60 * Math.sin(i / 6), dy = 40 * Math.cos(i / 6);
        await touch('touchMove', [[box.x - 180 + dx, box.y + dy], [box.x + 180 + dx, box.y + dy]]);
      }
      for (let i = 40; i >= 0; --i) await touch('touchMove', [[box.x - 20 - 4 * i, box.y], [box.x + 20 + 4 * i, box.y]]);
      await touch('touchEnd', []);
    }
    const { intervals, repaints } = await page.evaluate(() => {
      cancelAnimationFrame(window.frameRaf);
      return { intervals: window.frameLog, repaints: window.ChromaloTouch.frames.slice() };
    });
    console.log(`CPU slowed ${THROTTLE}x, 390 x 844, pinch and two-finger pan:`);
    console.log(`  frame intervals: ${summary(intervals)}`);
    console.log(`  view repaints:   ${summary(repaints)}`);
    // At 60 frames a second a frame comes every 16.7 ms; one that took longer than
    // its slot shows as an interval of two slots.
    console.log(`  frames that missed their slot (interval over 25 ms): ${intervals.filter((v) => v > 25).length} of ${intervals.length}`);

    // Untouched: the page's main thread busy time over 10 s.
    await page.waitForTimeout(2000);
    await cdp.send('Performance.enable');
    const sample = async () => {
      const { metrics } = await cdp.send('Performance.getMetrics');
      const get = (n) => metrics.find((m) => m.name === n).value;
      return { task: get('TaskDuration'), time: get('Timestamp') };
    };
    const a = await sample();
    await page.waitForTimeout(10000);
    const b = await sample();
    const busy = 100 * (b.task - a.task) / (b.time - a.time);
    console.log(`  untouched, colouring (CPU slowed ${THROTTLE}x): main thread busy ${busy.toFixed(2)}% of the time`);
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => { console.error(`touch_frames.js: ${e.message}`); process.exit(1); });
