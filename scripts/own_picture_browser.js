// How long the page takes to add a picture of one's own: headless Chromium on the
// chooser is given a 12-megapixel photo-like PNG (4000 x 3000) through the page's
// file control, three times; reported are the time from handing over the file to
// the page's line saying what it kept, and the browser's decoding alone
// (createImageBitmap and getImageData) of the same file, and the program's memory
// (the WebAssembly heap, which never shrinks) afterwards.
// Usage: NODE_PATH=.../node_modules node scripts/own_picture_browser.js SITE_DIR
//   (scripts/build_web.sh builds SITE_DIR; tests/backends/web/browser_test.sh
//   installs playwright-core at its locked version)
'use strict';

const path = require('path');
const { chromium } = require('playwright-core');
const { serve, launchChromium } = require(path.join(__dirname, '../tests/backends/web/page_server'));
const { photoPng } = require(path.join(__dirname, '../tests/backends/web/drawing_png'));

const [siteDir] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node scripts/own_picture_browser.js SITE_DIR');
  process.exit(2);
}

async function main() {
  const photo = photoPng(4000, 3000);
  console.log(`photo: 4000 x 3000, ${(photo.length / 1e6).toFixed(1)} MB PNG`);
  const server = await serve(path.resolve(siteDir));
  const browser = await launchChromium(chromium);
  try {
    const page = await browser.newPage({ viewport: { width: 1400, height: 960 } });
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    page.on('console', (m) => { if (m.type() === 'error') console.log(`page: ${m.text()}`); });
    page.on('pageerror', (e) => console.log(`page error: ${e}`));
    // The title gives way to the chooser on a key once it has been drawn.
    await page.waitForTimeout(16000);
    await page.keyboard.press('a');
    await page.waitForTimeout(3000);
    for (let i = 1; i <= 3; ++i) {
      const start = Date.now();
      await page.setInputFiles('#add-picture-file', { name: `photo-${i}.png`, mimeType: 'image/png', buffer: photo });
      const told = await page.waitForFunction((name) => {
        const line = document.getElementById('tell');
        return !line.hidden && line.textContent.includes(name) && line.textContent;
      }, `photo-${i}.png`, { timeout: 120000, polling: 10 });
      console.log(`add ${i}: ${Date.now() - start} ms (${await told.jsonValue()})`);
    }
    const heap = await page.evaluate(() => (typeof HEAPU8 === 'undefined' ? 0 : HEAPU8.length));
    console.log(`the program's memory after the adds: ${(heap / 1048576).toFixed(0)} MB`);
    const decode = await page.evaluate(async (b64) => {
      const file = new Blob([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], { type: 'image/png' });
      const start = performance.now();
      const bitmap = await createImageBitmap(file, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const canvas = document.createElement('canvas');
      canvas.width = bitmap.width;
      canvas.height = bitmap.height;
      const context = canvas.getContext('2d', { willReadFrequently: true });
      context.drawImage(bitmap, 0, 0);
      context.getImageData(0, 0, bitmap.width, bitmap.height);
      return performance.now() - start;
    }, photo.toString('base64'));
    console.log(`decoding alone: ${decode.toFixed(0)} ms`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
