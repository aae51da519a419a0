// node --experimental-websocket tools/web/test.mjs GAME_URL GALLERY_URL SCREENSHOT_FOLDER
// Plays the browser build in headless Chromium as a phone (390 × 844 at 3×): taps Play where it is
// drawn, holds the screen with one finger and then two, hides and shows the page, turns the phone on
// its side and back, reloads and finds the best score kept, starts again offline, checks that the
// canvas covers the viewport, and in the gallery opens two scenes and comes back. Any console error
// fails it.
import { Browser, sleep } from './Browser.mjs';

const [gameUrl, galleryUrl, shots] = process.argv.slice(2);
const phone = { width: 390, height: 844, scale: 3 };
const engineScreen = { width: 1080, height: 1920 };

// Where a point of the engine screen (origin bottom left, y up) shows in a page of `view`'s size,
// letterboxed.
function onPage(x, y, view = phone) {
  const scale = Math.min(view.width / engineScreen.width, view.height / engineScreen.height);
  const left = (view.width - engineScreen.width * scale) / 2;
  const top = (view.height - engineScreen.height * scale) / 2;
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

// The canvas fills a `view`-sized page at the device's pixel ratio, and the full-page screenshot
// (written to `name`.png) shows no black band wider than the letterbox (or, on its side, the bands
// beside the screen).
async function checkCovers(page, view, name) {
  const canvas = await page.evaluate(`(() => { const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, pixels: [c.width, c.height],
             scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth }; })()`);
  check(canvas.x === 0 && canvas.y === 0 && canvas.width === view.width && canvas.height === view.height,
    `${name}: the canvas covers the ${view.width} × ${view.height} viewport (${canvas.width} × ${canvas.height})`);
  check(canvas.pixels[0] === view.width * view.scale && canvas.pixels[1] === view.height * view.scale,
    `${name}: the canvas draws at the device's pixel ratio (${canvas.pixels.join(' × ')})`);
  check(!canvas.scrolls, `${name}: the page does not scroll`);
  const shot = await page.screenshot(`${shots}/${name}.png`);
  const bands = blackBands(shot);
  const scale = Math.min(view.width / engineScreen.width, view.height / engineScreen.height);
  const band = (room, used) => Math.ceil((room - used * scale) / 2 * view.scale) + 2;
  const [across, along] = [band(view.width, engineScreen.width), band(view.height, engineScreen.height)];
  check(shot.width === view.width * view.scale && shot.height === view.height * view.scale,
    `${name}: the full-page screenshot is the phone's screen (${shot.width} × ${shot.height})`);
  check(bands.left <= across && bands.right <= across && bands.top <= along && bands.bottom <= along,
    `${name}: no black band wider than the letterbox (top ${bands.top}, bottom ${bands.bottom}, ` +
    `left ${bands.left}, right ${bands.right}; at most ${along} and ${across})`);
}

// No console line matching `pattern` within `ms`.
async function noLine(page, pattern, ms) {
  const from = page.lines.length;
  await sleep(ms);
  return !page.lines.slice(from).some((line) => pattern.test(line));
}

const soundState = (page) => page.evaluate('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');
const frameCount = (page) => page.evaluate('pageTiming.frames');

async function testGame(page) {
  const loadMs = await open(page, gameUrl);
  console.log(`game: first frame ${loadMs} ms after the page began loading`);
  const best = Number(/Best score: (\d+)/.exec(page.lines.find((l) => l.startsWith('Best score:')))[1]);
  await checkCovers(page, phone, 'game-menu');
  const soundBefore = await soundState(page);

  // Play stands 40 units below the middle of the screen.
  const started = page.waitForLine(/^Run started/);
  const scored = page.waitForLine(/^Score: [1-9]/, 60);
  await page.tap(...onPage(540, 920));
  await started;
  check(true, 'tapping Play where it is drawn starts a run');
  check(await soundState(page) === 'running', `the sound starts on the first touch (${soundBefore}, then running)`);

  // Two fingers are two touches: the hold lasts while either is down.
  const held = page.waitForLine(/^Craft held: speed/);
  const [first, second] = [[...onPage(540, 400), 0], [...onPage(300, 600), 1]];
  await page.touch('touchStart', [first]);
  const line = await held;
  const [, slow, full] = /speed (\d+) of (\d+)/.exec(line).map(Number);
  check(slow < full, `holding the screen slows the craft (${line})`);
  await page.touch('touchStart', [first, second]);
  await page.touch('touchEnd', [second]);
  check(await noLine(page, /^Released: /, 500), 'the craft stays slow while a second finger holds on');
  const letGo = page.waitForLine(/^Released: /, 5);
  await page.touch('touchEnd', []);
  await letGo;
  check(true, 'the craft speeds up once the last finger is lifted');
  await page.screenshot(`${shots}/game-run.png`);

  const score = Number(/(\d+)/.exec(await scored)[1]);

  // Hidden, the page stops the frames and the sound; shown again, both go on.
  const setHidden = (hidden) => page.evaluate(`(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => ${hidden} });
    document.dispatchEvent(new Event('visibilitychange')); })()`);
  await setHidden(true);
  await sleep(100);
  const hiddenAt = await frameCount(page);
  await sleep(1000);
  const hiddenFrames = (await frameCount(page)) - hiddenAt;
  const hiddenSound = await soundState(page);
  check(hiddenFrames === 0 && hiddenSound === 'suspended',
    `a hidden page runs no frames (${hiddenFrames} in 1 s) and its sound is ${hiddenSound}`);
  await setHidden(false);
  const shownAt = await frameCount(page);
  await sleep(1000);
  const shownFrames = (await frameCount(page)) - shownAt;
  check(shownFrames >= 2 && await soundState(page) === 'running', `shown again, the game goes on (${shownFrames} frames in 1 s)`);

  // Turned on its side and back, the page fits the screen again.
  const side = { width: phone.height, height: phone.width, scale: phone.scale };
  await page.emulatePhone(side.width, side.height, side.scale);
  await sleep(500);
  await checkCovers(page, side, 'game-landscape');
  await page.emulatePhone(phone.width, phone.height, phone.scale);
  await sleep(500);
  await checkCovers(page, phone, 'game-upright-again');

  await sleep(1000);  // the store's write reaches the browser's database
  const expected = Math.max(best, score);
  const kept = page.waitForLine(/^Best score:/, 60);
  const reloaded = page.waitForLine(/^First frame after/, 60);
  await page.reload();
  const keptLine = await kept;
  await reloaded;
  check(Number(/(\d+)/.exec(keptLine)[1]) >= expected, `the best score survives a reload (${keptLine}, scored ${score})`);

  // Frames 2 to 601, timed inside the page. Headless Chromium draws with its software renderer,
  // which at three pixels a point takes a long time over each frame (4 a second on two cores).
  const rate = await page.waitForLine(/^Frame rate:/, 300);
  console.log(`game: ${rate}`);

  // Offline, the service worker's copy of the first visit starts the game.
  const offline = (yes) => page.send('Network.emulateNetworkConditions',
    { offline: yes, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await page.send('Network.enable');
  await offline(true);
  const offlineStart = page.waitForLine(/^First frame after/, 60);
  await page.reload();
  await offlineStart;
  check(true, 'offline, the game starts from its copy kept by the service worker');
  await offline(false);
  return { loadMs, rate };
}

async function testGallery(page) {
  const loadMs = await open(page, galleryUrl);
  console.log(`gallery: first frame ${loadMs} ms after the page began loading`);
  await page.screenshot(`${shots}/gallery-menu.png`);
  // The menu's rows and the scenes' Back button, where the desktop build draws them.
  for (const [name, x, y] of [['Pager', 540, 1030], ['Dials', 540, 238]]) {
    const opened = page.waitForLine(new RegExp(`^Scene '${name}' started`));
    await page.tap(...onPage(x, y));
    await opened;
    check(true, `the gallery opens ${name}`);
    await sleep(300);
    await page.screenshot(`${shots}/gallery-${name}.png`);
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
