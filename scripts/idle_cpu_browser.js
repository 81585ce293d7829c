// The browser half of idle_cpu.sh: the processor time of headless Chromium (all its
// processes) while the browser version waits in the chooser and at the title's
// prompt, beside the same browser showing an empty page, over the same seconds.
// Each is measured after the page has stood SETTLE seconds in its state (default 45):
// in its first half minute the browser still compiles the program's hot code into
// faster code in the background, which is a cost of loading, not of waiting.
// Usage: NODE_PATH=.../node_modules node idle_cpu_browser.js SITE_DIR SECONDS [SETTLE]
'use strict';
const fs = require('fs');
const { chromium } = require('playwright-core');
const { serve, findOnPath } = require('../tests/backends/web/page_server');

const [siteDir, secondsText] = process.argv.slice(2);
const seconds = Number(secondsText || 20);
const settle = Number(process.argv[4] || 45);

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

async function measure(open) {
  const root = process.getuid?.() === 0;
  const browser = await chromium.launch({
    executablePath: findOnPath('chromium') || findOnPath('chromium-browser'),
    headless: true,
    chromiumSandbox: !root,
    args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', ...(root ? ['--no-sandbox'] : [])],
  });
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 960 }, deviceScaleFactor: 1 });
    await open(page);
    await page.waitForTimeout(settle * 1000);
    const pid = process.pid;
    const t0 = Date.now(), c0 = treeTicks(pid);
    await page.waitForTimeout(seconds * 1000);
    const t1 = Date.now(), c1 = treeTicks(pid);
    return (100 * (c1 - c0) / TICKS) / ((t1 - t0) / 1000);
  } finally {
    await browser.close();
  }
}

(async () => {
  const server = await serve(siteDir);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const load = async (page) => {
    await page.goto(url);
    await page.waitForFunction(() => document.getElementById('screen')?.dataset.state === 'running', null,
                               { timeout: 60000 });
    // The title's show takes some seconds before its prompt.
    await page.waitForTimeout(15000);
  };
  const title = await measure(load);
  const chooser = await measure(async (page) => {
    await load(page);
    await page.keyboard.press('Space');
    await page.waitForTimeout(3000);
  });
  const empty = await measure(async (page) => { await page.goto('about:blank'); });
  server.close();
  console.log(`browser    chooser page ${chooser.toFixed(2)} %   title prompt ${title.toFixed(2)} %   ` +
              `empty page ${empty.toFixed(2)} %   ` +
              `(all Chromium processes, of one core, over ${seconds} s after ${settle} s in the state)`);
})().catch((e) => {
  console.log(String(e));
  process.exit(1);
});
