// Screenshots of the page arranged for fingers at a phone's and a tablet's sizes, in
// both orientations: colouring, zoomed in, and drawing in Arrow Draw with a finger.
// Usage: NODE_PATH=.../node_modules node scripts/touch_screenshots.js SITE_DIR OUT_DIR
//   (writes OUT_DIR/touch-WxH-colouring.png, -zoomed.png and -drawing.png)
'use strict';

const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve, launchChromium } = require(path.join(__dirname, '../tests/backends/web/page_server'));

const [siteDir, outDir] = process.argv.slice(2);
if (!siteDir || !outDir) {
  console.error('usage: node scripts/touch_screenshots.js SITE_DIR OUT_DIR');
  process.exit(2);
}
const SIZES = [[390, 844], [844, 390], [1024, 768], [768, 1024]];

async function shoot(browser, url, [width, height]) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  await page.goto(url);
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  const waitFor = async (want) => {
    const end = Date.now() + 60000;
    while ((await page.evaluate(() => window.ChromaloTouch.activity)) !== want) {
      if (Date.now() > end) throw new Error(`${width}x${height}: the page never reached ${want}`);
      await page.waitForTimeout(100);
    }
  };
  const point = (x, y) => page.evaluate(([x, y]) => window.ChromaloTouch.pagePoint(x, y), [x, y]);
  const tapAt = async (x, y) => { const p = await point(x, y); await page.touchscreen.tap(p[0], p[1]); };
  const tapName = async (name) => {
    const b = await page.getByRole('button', { name, exact: true }).boundingBox();
    await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
    await page.waitForTimeout(300);
  };
  const file = (what) => path.join(outDir, `touch-${width}x${height}-${what}.png`);
  await page.waitForTimeout(16000);
  await tapAt(300, 200);
  await waitFor('chooser');
  await tapAt(344, 85);
  await waitFor('colouring');
  for (const [crayon, at] of [[12, [250, 60]], [3, [200, 280]], [30, [100, 150]], [40, [430, 220]]]) {
    await tapName(`crayon ${crayon}`);
    await tapAt(...at);
    await page.waitForTimeout(500);
  }
  await page.screenshot({ path: file('colouring') });
  const hub = await point(159, 238);
  await touch('touchStart', [[hub[0] - 20, hub[1]], [hub[0] + 20, hub[1]]]);
  for (let i = 1; i <= 10; ++i) await touch('touchMove', [[hub[0] - 20 - 10 * i, hub[1]], [hub[0] + 20 + 10 * i, hub[1]]]);
  await touch('touchEnd', []);
  await tapName('crayon 22');
  await tapAt(159, 238);
  await page.waitForTimeout(800);
  await page.screenshot({ path: file('zoomed') });
  await tapName('New Picture');
  await waitFor('dialog');
  await tapName('YES');
  await waitFor('chooser');
  await tapAt(432, 244);
  await waitFor('penStart');
  await tapAt(150, 120);
  await waitFor('arrowKeys');
  // A house: a square and its roof, drawn with one finger.
  const corners = [[150, 120], [250, 120], [250, 220], [150, 220], [150, 120], [200, 70], [250, 120]];
  const points = [];
  for (const c of corners) points.push(await point(...c));
  await touch('touchStart', [points[0]]);
  for (let side = 0; side + 1 < points.length; ++side) {
    const [a, b] = [points[side], points[side + 1]];
    for (let i = 1; i <= 20; ++i) await touch('touchMove', [[a[0] + (b[0] - a[0]) * i / 20, a[1] + (b[1] - a[1]) * i / 20]]);
  }
  await touch('touchEnd', []);
  await page.waitForTimeout(3000);
  await page.screenshot({ path: file('drawing') });
  await context.close();
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const browser = await launchChromium(chromium);
  const server = await serve(siteDir);
  try {
    const url = `http://127.0.0.1:${server.address().port}/index.html?nosave`;
    await Promise.all(SIZES.map((size) => shoot(browser, url, size)));
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => { console.error(`touch_screenshots.js: ${e.message}`); process.exit(1); });
