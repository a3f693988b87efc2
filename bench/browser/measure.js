// One measurement of a program's page in Debian's chromium:
//   node measure.js SITE_FOLDER console|first-frame|copy-page|copy-offscreen
// console: the seconds the program printed ("seconds S"); first-frame: from
// the page's start to its first frame on a canvas; copy-*: a frame's copy
// to a canvas (copy/index.html). Prints the seconds. The
// server (with the isolation headers) and the browser are started here and
// stopped by their process ids.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require(path.join(__dirname, '../../scripts/browser/node_modules/puppeteer-core'));

const [site, what] = process.argv.slice(2);
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};

async function main() {
  const server = http.createServer((req, res) => {
    const name = req.url.split('?')[0];
    const file = path.join(site, name === '/' ? 'index.html' : path.normalize(name));
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                          'Cross-Origin-Opener-Policy': 'same-origin',
                          'Cross-Origin-Embedder-Policy': 'require-corp'});
      res.end(data);
    });
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tw-bench-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: false,
                                          args, pipe: true});
  const pid = browser.process().pid;
  try {
    const page = await browser.newPage();
    await page.goto('http://127.0.0.1:' + server.address().port + '/' + (process.argv[4] || ''));
    let seconds;
    if (what === 'console') {
      await page.waitForFunction(() => /seconds [0-9.]+/.test(
          (document.getElementById('tw-console') || {}).textContent || ''), {timeout: 120000});
      const text = await page.$eval('#tw-console', (e) => e.textContent);
      seconds = +text.match(/seconds ([0-9.]+)/)[1];
    } else if (what.startsWith('copy-')) {
      await page.waitForFunction(() => window.result, {timeout: 60000});
      const r = await page.evaluate(() => window.result);
      seconds = r[what.slice(5)] / 1000;
    } else {
      await page.waitForFunction(
          () => window.firstFrame || (window.Module && Module.tarnwick && Module.tarnwick.firstFrame),
          {timeout: 60000, polling: 5});
      seconds = (await page.evaluate(() => window.firstFrame || Module.tarnwick.firstFrame)) / 1000;
    }
    console.log(seconds.toFixed(9));
  } finally {
    await browser.close().catch(() => {});
    try {
      process.kill(pid);
    } catch (e) {
      // already gone
    }
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
