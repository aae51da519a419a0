// node --experimental-websocket tools/web/test.mjs GAME_URL GALLERY_URL
// Plays the browser build in headless Chromium as a phone (390 × 844 at 3×): taps Play where it is
// drawn, holds the screen, reloads and finds the best score kept, checks that the canvas covers the
// viewport, and in the gallery opens two scenes and comes back. Any console error fails it.
import { Browser, sleep } from './Browser.mjs';

const [gameUrl, galleryUrl] = process.argv.slice(2);
const phone = { width: 390, height: 844, scale: 3 };
const engineScreen = { width: 1080, height: 1920 };

// Where a point of the engine screen (origin bottom left, y up) shows in the page, letterboxed.
function onPage(x, y) {
  const scale = Math.min(phone.width / engineScreen.width, phone.height / engineScreen.height);
  const left = (phone.width - engineScreen.width * scale) / 2;
  const top = (phone.height - engineScreen.height * scale) / 2;
  return [left + x * scale, top + (engineScreen.height - y) * scale];
}

function check(condition, message) {
  if (!condition) throw new Error(message);
  console.log(`ok: ${message}`);
}

// The rows (or columns) at either edge of the picture that are black all the way across.
function blackBands(shot) {
  const black = (x, y) => {
    const i = (y * shot.width + x) * 4;
    return shot.rgba[i] < 8 && shot.rgba[i + 1] < 8 && shot.rgba[i + 2] < 8;
  };
  const rowBlack = (y) => { for (let x = 0; x < shot.width; x += 3) if (!black(x, y)) return false; return true; };
  const columnBlack = (x) => { for (let y = 0; y < shot.height; y += 3) if (!black(x, y)) return false; return true; };
  const run = (count, isBlack) => { let n = 0; while (n < count && isBlack(n)) ++n; return n; };
  return {
    top: run(shot.height, rowBlack), bottom: run(shot.height, (n) => rowBlack(shot.height - 1 - n)),
    left: run(shot.width, columnBlack), right: run(shot.width, (n) => columnBlack(shot.width - 1 - n)),
  };
}

async function open(page, url) {
  await page.emulatePhone(phone.width, phone.height, phone.scale);
  const first = page.waitForLine(/^First frame after/, 60);
  await page.navigate(url);
  const line = await first;
  return Number(/(\d+) ms/.exec(line)[1]);
}

async function testGame(page) {
  const loadMs = await open(page, gameUrl);
  console.log(`game: first frame ${loadMs} ms after the page began loading`);
  const best = Number(/Best score: (\d+)/.exec(page.lines.find((l) => l.startsWith('Best score:')))[1]);

  const canvas = await page.evaluate(`(() => { const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, pixels: [c.width, c.height],
             viewport: [innerWidth, innerHeight], scrolls: document.scrollingElement.scrollHeight > innerHeight }; })()`);
  check(canvas.x === 0 && canvas.y === 0 && canvas.width === phone.width && canvas.height === phone.height,
    `the canvas covers the ${phone.width} × ${phone.height} viewport (${canvas.width} × ${canvas.height})`);
  check(canvas.pixels[0] === phone.width * phone.scale && canvas.pixels[1] === phone.height * phone.scale,
    `the canvas draws at the device's pixel ratio (${canvas.pixels.join(' × ')})`);
  check(!canvas.scrolls, 'the page does not scroll');

  const shot = await page.screenshot();
  const bands = blackBands(shot);
  const letterbox = Math.ceil((phone.height - engineScreen.height * phone.width / engineScreen.width) / 2 * phone.scale);
  check(shot.width === phone.width * phone.scale && shot.height === phone.height * phone.scale,
    `the full-page screenshot is the phone's screen (${shot.width} × ${shot.height})`);
  check(bands.left === 0 && bands.right === 0 && bands.top <= letterbox + 2 && bands.bottom <= letterbox + 2,
    `no black band wider than the ${letterbox} px letterbox (top ${bands.top}, bottom ${bands.bottom}, ` +
    `left ${bands.left}, right ${bands.right})`);

  // Play stands 40 units below the middle of the screen.
  const started = page.waitForLine(/^Run started/);
  await page.tap(...onPage(540, 920));
  await started;
  check(true, 'tapping Play where it is drawn starts a run');
  const held = page.waitForLine(/^Craft held: speed/);
  const hold = onPage(540, 400);
  await page.touch('touchStart', [hold]);
  const line = await held;
  await sleep(500);
  await page.touch('touchEnd', []);
  const [, slow, full] = /speed (\d+) of (\d+)/.exec(line).map(Number);
  check(slow < full, `holding the screen slows the craft (${line})`);

  const scored = await page.waitForLine(/^Score: [1-9]/, 30);
  const score = Number(/(\d+)/.exec(scored)[1]);
  await sleep(1000);  // the store's write reaches the browser's database
  const expected = Math.max(best, score);
  const kept = page.waitForLine(/^Best score:/, 60);
  const reloaded = page.waitForLine(/^First frame after/, 60);
  await page.reload();
  const keptLine = await kept;
  await reloaded;
  check(Number(/(\d+)/.exec(keptLine)[1]) >= expected, `the best score survives a reload (${keptLine}, scored ${score})`);

  // Frames 2 to 601, timed inside the page.
  const rate = await page.waitForLine(/^Frame rate:/, 60);
  console.log(`game: ${rate}`);
  return { loadMs, rate };
}

async function testGallery(page) {
  const loadMs = await open(page, galleryUrl);
  console.log(`gallery: first frame ${loadMs} ms after the page began loading`);
  // The menu's rows and the scenes' Back button, where the desktop build draws them.
  for (const [name, x, y] of [['Pager', 540, 1030], ['Dials', 540, 238]]) {
    const opened = page.waitForLine(new RegExp(`^Scene '${name}' started`));
    await page.tap(...onPage(x, y));
    await opened;
    check(true, `the gallery opens ${name}`);
    await sleep(300);
    const back = page.waitForLine(/^Scene 'MainMenue' started/);
    await page.tap(...onPage(152, 1812));
    await back;
    check(true, `${name} comes back to the menu`);
  }
  return { loadMs };
}

const browser = await Browser.launch();
let failed = false;
try {
  const game = await testGame(browser.page);
  const gallery = await testGallery(browser.page);
  console.log(`summary: game first frame ${game.loadMs} ms, gallery first frame ${gallery.loadMs} ms; ${game.rate}`);
} catch (error) {
  failed = true;
  console.error(`FAILED: ${error.message}`);
  console.error('last console lines:\n  ' + browser.page.lines.slice(-15).join('\n  '));
} finally {
  if (browser.page.errors.length) {
    failed = true;
    console.error('console errors:\n  ' + browser.page.errors.join('\n  '));
  }
  browser.close();
}
process.exit(failed ? 1 : 0);
