// Serves the browser build's folder on a local port for the browser test and the
// browser measurements (scripts/idle_cpu_browser.js, scripts/throttled_browser.js),
// and finds and starts the browser to drive.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

function serve(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
                  '.webmanifest': 'application/manifest+json' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(path.resolve(dir)) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  server.on('request', () => ++server.requests);
  server.requests = 0;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(dir, name);
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return file;
    } catch (e) { /* not here */ }
  }
  return null;
}

// Starts headless Chromium (playwright-core's `chromium`) as the browser test and the
// measurements drive it: software rendering, no background traffic, and without the
// sandbox only when running as root (where it cannot work).
function launchChromium(chromium) {
  const executablePath = findOnPath('chromium') || findOnPath('chromium-browser');
  if (!executablePath) throw new Error('chromium is not on PATH');
  const root = process.getuid?.() === 0;
  return chromium.launch({
    executablePath,
    headless: true,
    chromiumSandbox: !root,
    args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', ...(root ? ['--no-sandbox'] : [])],
  });
}

module.exports = { serve, findOnPath, launchChromium };
