// End-to-end tests of programs built for the browser, in Debian's chromium
// driven by puppeteer-core:
//   node e2e.js BGI DEMO_SITE INPUT_SITE CLOCK_SITE TEXT_SITES SOUND_SITE FILES_SITE FLIP_SITE
// BGI is the bgi command (its web --serve serves the demo's site, with the
// isolation headers); INPUT_SITE is served by a plain static server of this
// script, without them, so that the site's service worker must isolate the
// page. TEXT_SITES holds the text program's sites for the Windows and the
// DOS display (windows/, dos/) and the native build's pictures of them
// (windows.png, dos.png); FLIP_SITE a program swapping pages and the native
// build's picture of its end (flip.png). Every server and the browser are
// started here and stopped by their process ids. Exits non-zero when a test fails.
'use strict';

const {spawn} = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [bgi, demoSite, inputSite, clockSite, textSites, soundSite, filesSite, flipSite] =
    process.argv.slice(2);
const chromium = process.env.TW_CHROMIUM || '/usr/bin/chromium';
const failures = [];
const children = [];

function check(ok, what) {
  console.log((ok ? 'ok    ' : 'FAILED ') + what);
  if (!ok) failures.push(what);
}

// bgi web --serve on a port the system picks; resolves to its address.
function startBgiServer(site) {
  return new Promise((resolve, reject) => {
    const child = spawn(bgi, ['web', '--serve', site, '--port', '0'],
                        {stdio: ['ignore', 'pipe', 'inherit']});
    children.push(child.pid);
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve({pid: child.pid, url: m[0]});
    });
    child.on('exit', (code) => reject(new Error('bgi web --serve ended: ' + code)));
    setTimeout(() => reject(new Error('bgi web --serve printed no address')), 10000);
  });
}

// A host of plain files: no isolation headers at all.
function startPlainServer(site) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(req.url.split('?')[0]);
    const file = path.join(site, path.normalize(name.endsWith('/') ? name + 'index.html' : name));
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({server, url: 'http://127.0.0.1:' + server.address().port + '/'});
  }));
}

async function status(page) {
  return page.$eval('#tw-status', (e) => e.textContent);
}

async function consoleText(page) {
  return page.$eval('#tw-console', (e) => e.textContent);
}

async function waitForConsole(page, text, ms = 15000) {
  try {
    await page.waitForFunction((t) => document.getElementById('tw-console').textContent.includes(t),
                               {timeout: ms}, text);
    return true;
  } catch (e) {
    console.log('  console: ' + JSON.stringify(await consoleText(page)));
    console.log('  status: ' + (await status(page)));
    return false;
  }
}

async function waitForStatus(page, text, ms = 15000) {
  try {
    await page.waitForFunction((t) => document.getElementById('tw-status').textContent.includes(t),
                               {timeout: ms}, text);
    return true;
  } catch (e) {
    console.log('  status: ' + (await status(page)));
    return false;
  }
}

async function testDemo(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  check(await waitForStatus(page, 'Running'), 'the demo starts');
  const canvas = await page.waitForSelector('#tw-desktop canvas', {visible: true, timeout: 10000});
  await new Promise((r) => setTimeout(r, 300));
  const first = await canvas.screenshot();
  await new Promise((r) => setTimeout(r, 300));
  const second = await canvas.screenshot();
  check(!first.equals(second), 'the demo animates (two screenshots differ)');
  const title = await page.$eval('.tw-title span', (e) => e.textContent);
  check(title === 'Tarnwick', 'the window has its title (' + title + ')');
  await page.keyboard.press('Space');
  check(await waitForStatus(page, 'exit status 0'), 'a key ends the demo with status 0');
  await new Promise((r) => setTimeout(r, 200));
  check(!(await consoleText(page)).includes('worker sent an error'),
        'the demo\'s threads end with it, no error from a worker');
  await page.close();
}

async function testInput(browser, url, mode) {
  const page = await browser.newPage();
  await page.goto(url);
  // The service worker gives isolation, after one reload of the page.
  const ready = await waitForConsole(page, 'ready');
  check(ready, mode + ': the page isolates itself through its service worker and runs');
  if (!ready) return page.close();
  check(await page.evaluate(() => crossOriginIsolated), mode + ': the page is cross-origin isolated');
  check((await consoleText(page)).includes('threads 6'),
        mode + ': six threads run beyond the workers the page started with');
  check((await consoleText(page)).includes('asset: hello from the assets'),
        mode + ': the program reads a file of its --assets');
  const canvas = await page.$('#tw-desktop canvas');
  await canvas.focus();
  await page.keyboard.press('x');
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowUp');
  check(await waitForConsole(page, 'keys 120 13 0 72'),
        mode + ': keys reach the program (x, Enter, Up as 0 72)');
  const box = await canvas.boundingBox();
  await page.mouse.click(box.x + 50, box.y + 60);
  check(await waitForConsole(page, 'click 50 60'), mode + ': a click reaches the program at (50, 60)');
  await page.mouse.click(box.x + 70, box.y + 20, {button: 'right'});
  check(await waitForConsole(page, 'right click 70 20'), mode + ': a right click reaches it');
  await page.mouse.click(box.x + 30, box.y + 40, {count: 2});
  check(await waitForConsole(page, 'double click 30 40, mouse at 30 40'),
        mode + ': a double click and the mouse position reach it');
  // The wheel's message carries screen coordinates: the client point plus
  // the window's place, frame and caption.
  const screen = await page.$eval('.tw-window', (w) => {
    const c = w.querySelector('canvas').getBoundingClientRect();
    const r = w.getBoundingClientRect();
    return [c.left - r.left + parseInt(w.style.left), c.top - r.top + parseInt(w.style.top)];
  });
  await page.mouse.move(box.x + 80, box.y + 90);
  await page.mouse.wheel({deltaY: -100});
  check(await waitForConsole(page, 'wheel ' + (80 + screen[0]) + ' ' + (90 + screen[1])),
        mode + ': the wheel reaches it at its screen point');
  const yes = await page.waitForSelector('.tw-box button[data-id="6"]', {timeout: 10000})
      .catch(() => null);
  check(yes !== null, mode + ': the message box shows on the page with its buttons');
  if (yes) await yes.click();
  check(await waitForConsole(page, 'answer 6'), mode + ': the box answers Yes (6)');
  check(await waitForConsole(page, 'second window 1'), mode + ': a second window opens');
  const titles = await page.$$eval('.tw-title span', (s) => s.map((e) => e.textContent));
  check(titles.length === 2 && titles[1] === 'Second window',
        mode + ': two windows on the page (' + titles.join(', ') + ')');
  const place = await page.$$eval('.tw-window', (w) => w.map((e) => e.style.left + ' ' + e.style.top));
  check(place[1] === '400px 20px', mode + ': the second window is where the program put it (' +
        place[1] + ')');
  if (mode === 'exit') {
    // Keys typed after a click elsewhere on the page still reach it.
    await page.click('header');
    await page.keyboard.press('q');
    check(await waitForStatus(page, 'exit status 7'), mode + ': a key ends the program (status 7)');
  } else if (mode === 'crash') {
    await page.keyboard.press('c');
    check(await waitForStatus(page, 'stopped on an error'),
          mode + ': a crash shows on the page as the program\'s end');
    check(await page.evaluate(() => 1 + 1) === 2, mode + ': the page stays responsive');
  } else {
    await page.keyboard.press('l');
    await new Promise((r) => setTimeout(r, 300));
    // The page answers while the program loops.
    check(await page.evaluate(() => 1 + 1) === 2, mode + ': the page stays responsive');
    await page.click('#tw-stop');
    check(await waitForStatus(page, 'Stopped'), mode + ': the stop button stops the program');
  }
  await page.close();
}

// The window's system menu closes it (Alt+Space, Close), and so does the
// page's going away (pagehide): the program ends as on a closed window.
async function testClosing(browser, url, how) {
  const page = await browser.newPage();
  await page.goto(url);
  if (!(await waitForConsole(page, 'ready'))) return page.close();
  const canvas = await page.$('#tw-desktop canvas');
  await canvas.focus();
  if (how === 'menu') {
    await page.keyboard.down('Alt');
    await page.keyboard.press('Space');
    await page.keyboard.up('Alt');
    const close = await page.waitForSelector('xpath///div[@class="tw-menu"]/div[text()="Close"]',
                                             {timeout: 10000}).catch(() => null);
    check(close !== null, 'Alt+Space opens the system menu over the page');
    if (close) await close.click();
  } else {
    await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  }
  check(await waitForStatus(page, 'exit status 0'),
        how + ': the program ends as on its closed window (status 0)');
  await page.close();
}

// A Turbo C program (samples/CLOCK.C) runs on the DOS display.
async function testClock(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  check(await waitForStatus(page, 'Running'), 'a Turbo C program (CLOCK.C) starts');
  const canvas = await page.waitForSelector('#tw-desktop canvas', {visible: true, timeout: 10000})
      .catch(() => null);
  check(canvas !== null, 'CLOCK.C shows its window');
  // What it prints reaches the page's console through the text screen.
  check(await waitForConsole(page, "3 o'clock at 500,240\n"), 'CLOCK.C\'s printf reaches the console');
  await new Promise((r) => setTimeout(r, 500));
  check((await status(page)) === 'Running', 'CLOCK.C keeps running (' + (await status(page)) + ')');
  await page.close();
}

// The pixels of the page's canvas that differ from the picture `png`: none
// once the program has drawn what it draws natively (asked again until then,
// for at most `ms`); -1 when the canvas has not the picture's size.
async function differingPixels(page, png, ms = 10000) {
  const url = 'data:image/png;base64,' + png.toString('base64');
  return page.evaluate(async (url, ms) => {
    const img = new Image();
    img.src = url;
    await img.decode();
    const ref = document.createElement('canvas');
    ref.width = img.width;
    ref.height = img.height;
    const context = ref.getContext('2d');
    context.drawImage(img, 0, 0);
    const want = context.getImageData(0, 0, img.width, img.height).data;
    const end = Date.now() + ms;
    for (;;) {
      const c = document.querySelector('#tw-desktop canvas');
      let diff = -1;
      if (c && c.width === img.width && c.height === img.height) {
        const got = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        diff = 0;
        for (let i = 0; i < got.length; i += 4)
          if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2])
            diff++;
      }
      if (diff === 0 || Date.now() > end) return diff;
      await new Promise((r) => setTimeout(r, 100));
    }
  }, url, ms);
}

// Text in the browser is the native build's, pixel for pixel: TrueType
// faces on the Windows display, stroked and ROM fonts on the DOS display,
// all read from the site's bundled fonts.
async function testText(browser, url, display) {
  const page = await browser.newPage();
  await page.goto(url + display + '/');
  check(await waitForStatus(page, 'Running'), display + ' text: the program starts');
  const png = fs.readFileSync(path.join(textSites, display + '.png'));
  const diff = await differingPixels(page, png);
  check(diff === 0, display + ' text: the pixels are the native build\'s (' + diff + ' differ)');
  check(!(await consoleText(page)).includes('not installed'),
        display + ' text: every font is found');
  await page.close();
}

// Sounds reach the page's audio worklet once a key has let the page start
// its audio; before that the page says sound waits, and the program's
// synchronous sound still takes its time.
async function testSound(browser, url) {
  const page = await browser.newPage();
  // The browser under automation starts audio at once (and counts the page
  // as activated): an AudioContext made before a key or click on the page
  // is suspended here, as browsers people use do.
  await page.evaluateOnNewDocument(() => {
    let gesture = false;
    for (const type of ['pointerdown', 'keydown'])
      addEventListener(type, () => { gesture = true; }, true);
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      constructor(options) {
        super(options);
        if (!gesture) this.suspend();
      }
    };
  });
  await page.goto(url);
  const ready = await waitForConsole(page, 'ready');
  check(ready, 'the sound program starts');
  if (!ready) return page.close();
  const rings = () => page.evaluate(() => Module.tarnwickSound());
  const notice = () => page.$eval('#tw-sound', (e) => e.hidden ? '' : e.textContent)
      .catch(() => '');
  const before = (await consoleText(page)).match(/before a key: played 1 in (\d+) ms/);
  check(before && +before[1] >= 240 && +before[1] < 1000,
        'before a gesture PlaySound SND_SYNC of 250 ms takes its time (' +
        (before && before[1]) + ' ms)');
  check((await notice()).includes('Sound waits for a click'), 'the page says sound waits for a click');
  const silent = await rings();
  check(silent.length === 1 && silent[0].heard === 0 && silent[0].state !== 'running',
        'nothing reaches the worklet before a gesture (' + JSON.stringify(silent) + ')');
  const canvas = await page.$('#tw-desktop canvas');
  await canvas.focus();
  await page.keyboard.press('x');
  check(await waitForConsole(page, 'after a key: played 1'), 'the program plays after a key');
  const after = (await consoleText(page)).match(/after a key: played 1 in (\d+) ms/);
  check(after && +after[1] >= 240 && +after[1] < 1000,
        'PlaySound SND_SYNC waits while the page plays (' + (after && after[1]) + ' ms)');
  const heard = await rings();
  const wav = heard.find((r) => r.rate === 8000);
  const tone = heard.find((r) => r.rate === 44100);
  check(wav && wav.heard >= 1800 && wav.state === 'running',
        'the WAV\'s frames reach the worklet (' + JSON.stringify(wav) + ')');
  // 300 ms of the tone, and nosound silences it (the speaker's stream
  // writes silence on).
  check(tone && tone.heard >= 0.2 * 44100 && tone.heard <= 0.5 * 44100,
        'sound(440) for 300 ms reaches the worklet (' + JSON.stringify(tone) + ')');
  check((await notice()) === '', 'the notice goes once sound plays');
  await page.keyboard.press('q');
  check(await waitForStatus(page, 'exit status 0'), 'the sound program ends');
  await page.close();
}

// The file dialogs and printing (programs/files.c): the saved picture is
// downloaded, the picker's file (that download) is read from the page's file
// system, a cancel is a cancel, a missing file gives the desktop's error
// and printimage opens the browser's print (stubbed) with the picture on a
// sheet; then scanf reads a line of the browser's prompt box.
async function testFiles(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.print = () => { window.twPrinted = (window.twPrinted || 0) + 1; };
  });
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'tw-downloads-'));
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  // Standard input: the browser's prompt box, answered once.
  const asked = [];
  page.on('dialog', (d) => {
    asked.push(d.type());
    if (d.type() === 'prompt' && asked.length === 1) d.accept('bob');
    else d.dismiss();
  });
  const fileBox = (button) =>
    page.waitForSelector('xpath///div[contains(@class,"tw-file")]//button[text()="' + button + '"]',
                         {timeout: 10000}).catch(() => null);
  try {
    await page.goto(url);
    if (!(await waitForConsole(page, 'ready'))) return;
    const name = await page.waitForSelector('.tw-file input[type=text]', {timeout: 10000})
        .catch(() => null);
    check(name !== null, 'the save dialog asks for the download\'s name');
    if (!name) return console.log('  console: ' + JSON.stringify(await consoleText(page)));
    await name.click({count: 3});
    await page.keyboard.type('shot.bmp');
    await page.keyboard.press('Enter');
    check(await waitForConsole(page, 'saved'), 'the picture is saved');
    const shot = path.join(downloads, 'shot.bmp');
    for (let i = 0; i < 50 && !fs.existsSync(shot); i++) await new Promise((r) => setTimeout(r, 100));
    const bytes = fs.existsSync(shot) ? fs.readFileSync(shot) : Buffer.alloc(0);
    // 160 x 100 at 24 bits: 54 bytes of headers and 100 rows of 480 bytes.
    check(bytes.length === 54 + 100 * 480 && bytes.toString('latin1', 0, 2) === 'BM',
          'the saved picture is downloaded as a BMP (' + bytes.length + ' bytes)');

    const choose = await fileBox('Choose file...');
    check(choose !== null, 'the open dialog shows on the page');
    if (!choose) return;
    check((await page.$eval('.tw-file input[type=file]', (i) => i.accept)).startsWith('.BMP,.GIF'),
          'the picker offers the program\'s image types');
    const [chooser] = await Promise.all([page.waitForFileChooser({timeout: 10000}), choose.click()]);
    await chooser.accept([shot]);
    check(await waitForConsole(page, 'read pixel 4'),
          'the picked picture is read from the page\'s file system (red again)');
    const cancel = await fileBox('Cancel');
    if (cancel) await cancel.click();
    check(await waitForConsole(page, 'cancelled pixel 0'), 'Cancel cancels the open dialog');

    // As on the desktop: a line on stderr (the page's console) and grIOerror.
    check(await waitForConsole(page, 'tarnwick: cannot read nothere.bmp: no such file\n' +
                                     'missing read: ' + 'Graphics I/O error'),
          'a missing file gives the desktop\'s error');
    check(await waitForConsole(page, 'printed'), 'printimage returns');
    const sheet = await page.evaluate(() => {
      const img = document.querySelector('#tw-print .tw-sheet img');
      return {printed: window.twPrinted || 0, width: img && img.style.width,
              pixels: img && img.naturalWidth};
    });
    check(sheet.printed === 1 && sheet.width === '50.8mm' && sheet.pixels === 160,
          'printimage opens the browser\'s print of the picture, 2 inches wide (' +
          JSON.stringify(sheet) + ')');
    check(await waitForConsole(page, 'hello bob'), 'scanf reads the answer of the prompt box');
    check(asked.join() === 'prompt', 'the line is asked for once (' + asked.join() + ')');
    check(await waitForStatus(page, 'exit status 0'), 'the files program ends (status 0)');
  } finally {
    await cdp.detach().catch(() => {});
    fs.rmSync(downloads, {recursive: true, force: true});
    await page.close();
  }
}

// The last of the frames a program swaps pages for is the native build's
// picture of it.
async function testFlip(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  check(await waitForStatus(page, 'Running'), 'flip: the program starts');
  const diff = await differingPixels(page, fs.readFileSync(path.join(flipSite, 'flip.png')));
  check(diff === 0, 'flip: the pixels are the native build\'s (' + diff + ' differ)');
  await page.close();
}

async function testNoIsolation(browser, url) {
  const page = await browser.newPage();
  // Without the service worker the page cannot be isolated.
  await page.setBypassServiceWorker(true);
  await page.goto(url);
  check(await waitForStatus(page, 'cannot run this program'),
        'without isolation the page says plainly that the browser cannot run it');
  await page.close();
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tw-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const bgiServer = await startBgiServer(demoSite);
  const plain = await startPlainServer(inputSite);
  const browser = await puppeteer.launch({executablePath: chromium, headless: false, args,
                                          pipe: true});
  const browserPid = browser.process().pid;
  children.push(browserPid);
  try {
    await testDemo(browser, bgiServer.url);
    await testInput(browser, plain.url, 'exit');
    await testInput(browser, plain.url, 'loop');
    await testInput(browser, plain.url, 'crash');
    await testClosing(browser, plain.url, 'menu');
    await testClosing(browser, plain.url, 'pagehide');
    const clock = await startPlainServer(clockSite);
    await testClock(browser, clock.url);
    clock.server.close();
    const text = await startPlainServer(textSites);
    await testText(browser, text.url, 'windows');
    await testText(browser, text.url, 'dos');
    const flip = await startPlainServer(flipSite);
    await testFlip(browser, flip.url);
    flip.server.close();
    text.server.close();
    const sound = await startPlainServer(soundSite);
    await testSound(browser, sound.url);
    sound.server.close();
    const files = await startPlainServer(filesSite);
    await testFiles(browser, files.url);
    files.server.close();
    const other = await startPlainServer(inputSite);
    await testNoIsolation(browser, other.url);
    other.server.close();
  } finally {
    await browser.close().catch(() => {});
    plain.server.close();
    for (const pid of children) {
      try {
        process.kill(pid);
      } catch (e) {
        // already gone
      }
    }
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().then(() => {
  if (failures.length) {
    console.log(failures.length + ' failed');
    process.exit(1);
  }
  console.log('all passed');
}, (e) => {
  console.error(e);
  for (const pid of children) {
    try {
      process.kill(pid);
    } catch (err) {
      // already gone
    }
  }
  process.exit(1);
});
