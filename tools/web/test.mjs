// node --experimental-websocket tools/web/test.mjs GAME_URL GALLERY_URL SCREENSHOT_FOLDER
// Plays the browser build in headless Chromium as a phone (390 × 844 at 3×): taps Play where it is
// drawn, holds the screen with one finger and then two, hides and shows the page (the run pauses),
// pauses and resumes with Escape, gives the page a notch, turns the phone on its side (a card asks to
// turn it back) and back, lets the craft crash, reloads and finds the best score kept, plays on a
// 360 × 800 phone, starts again offline, checks that the game fills the screen with no band, and in
// the gallery opens two scenes and comes back. Any console error fails it.
import { Browser, sleep } from './Browser.mjs';

const [gameUrl, galleryUrl, shots] = process.argv.slice(2);
const phone = { width: 390, height: 844, scale: 3 };
const engineScreen = { width: 1080, height: 1920 };

// Where a point of the game's screen (origin bottom left, y up) shows in a page of `view`'s size:
// the game fills the page, its 1080 × 1920 design grown along one side to the page's shape.
function gameScreen(view = phone) {
  return view.width / view.height < engineScreen.width / engineScreen.height
    ? { width: engineScreen.width, height: Math.round(engineScreen.width * view.height / view.width) }
    : { width: Math.round(engineScreen.height * view.width / view.height), height: engineScreen.height };
}
function onGame(x, y, view = phone) {
  const screen = gameScreen(view);
  return [x * view.width / screen.width, (screen.height - y) * view.height / screen.height];
}
// A point at `dy` above the middle of the game's screen (its cards and Play are placed so).
const fromMiddle = (dy, view = phone) => onGame(gameScreen(view).width / 2, gameScreen(view).height / 2 + dy, view);

// Where a point of the gallery's screen, given from its top, shows in a page of `view`'s size: the
// gallery fills the page as the game does, its scenes' tops where they are on the 1080 × 1920 design.
const onGallery = (x, fromTop, view = phone) => onGame(x, gameScreen(view).height - fromTop, view);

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
// beside the screen); with `filled`, none at all.
async function checkCovers(page, view, name, filled = false) {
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
  const [across, along] = filled ? [0, 0] : [band(view.width, engineScreen.width), band(view.height, engineScreen.height)];
  check(shot.width === view.width * view.scale && shot.height === view.height * view.scale,
    `${name}: the full-page screenshot is the phone's screen (${shot.width} × ${shot.height})`);
  check(bands.left <= across && bands.right <= across && bands.top <= along && bands.bottom <= along,
    `${name}: ${filled ? 'no black band at all' : 'no black band wider than the letterbox'} (top ${bands.top}, ` +
    `bottom ${bands.bottom}, left ${bands.left}, right ${bands.right}; at most ${along} and ${across})`);
}

// No console line matching `pattern` within `ms`.
async function noLine(page, pattern, ms) {
  const from = page.lines.length;
  await sleep(ms);
  return !page.lines.slice(from).some((line) => pattern.test(line));
}

const soundState = (page) => page.evaluate('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');
const frameCount = (page) => page.evaluate('pageTiming.frames');

const pressEscape = async (page) => {
  for (const type of ['keyDown', 'keyUp'])
    await page.send('Input.dispatchKeyEvent', { type, key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
};

// Waits for a run to end untouched (the craft meets an enemy) and for the game-over card to arrive.
async function crash(page) {
  await page.waitForLine(/^Run over/, 60);
  await sleep(1500);
}

async function testGame(page) {
  const loadMs = await open(page, gameUrl);
  console.log(`game: first frame ${loadMs} ms after the page began loading`);
  const best = Number(/Best score: (\d+)/.exec(page.lines.find((l) => l.startsWith('Best score:')))[1]);
  await sleep(800);  // the loading screen fades out
  await checkCovers(page, phone, 'game-menu', true);
  const soundBefore = await soundState(page);

  // Play stands 40 units below the middle of the screen.
  const started = page.waitForLine(/^Run started/);
  const scored = page.waitForLine(/^Score: [1-9]/, 60);
  await page.tap(...fromMiddle(-40));
  await started;
  check(true, 'tapping Play where it is drawn starts a run');
  // The browser resumes the sound a moment after the touch.
  let soundAfter = await soundState(page);
  for (let wait = 0; wait < 20 && soundAfter !== 'running'; ++wait, await sleep(100)) soundAfter = await soundState(page);
  check(soundAfter === 'running', `the sound starts on the first touch (${soundBefore}, then ${soundAfter})`);

  // Two fingers are two touches: the hold lasts while either is down; at the very top of the
  // screen, where a letterbox would have left a band, a finger holds too.
  const held = page.waitForLine(/^Craft held: speed/);
  const [first, second] = [[...onGame(540, 400), 0], [...onGame(300, 600), 1]];
  await page.touch('touchStart', [first]);
  const line = await held;
  const [, slow, full] = /speed (\d+) of (\d+)/.exec(line).map(Number);
  check(slow < full, `holding the screen slows the craft (${line})`);
  await page.touch('touchStart', [first, second]);
  await page.touch('touchEnd', [second]);
  check(await noLine(page, /^Released: /, 500), 'the craft stays slow while a second finger holds on');
  let letGo = page.waitForLine(/^Released: /, 5);
  await page.touch('touchEnd', []);
  await letGo;
  check(true, 'the craft speeds up once the last finger is lifted');
  const heldAtTop = page.waitForLine(/^Held: /, 5);
  await page.touch('touchStart', [[phone.width / 2, 2]]);
  await heldAtTop;
  letGo = page.waitForLine(/^Released: /, 5);
  await page.touch('touchEnd', []);
  await letGo;
  check(true, "a finger at the screen's top edge holds the craft as well");
  await page.screenshot(`${shots}/game-run.png`);

  const score = Number(/(\d+)/.exec(await scored)[1]);
  await resumeAfterHidden(page);
  await checkTurnCard(page);
  await pauseWithEscape(page);
  await crash(page);
  await page.screenshot(`${shots}/game-over.png`);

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

  await testSmallerPhone(page);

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

// Hidden, the page stops the frames and the sound; shown again, the run waits paused for a tap on
// RESUME, where the paused card draws it.
async function resumeAfterHidden(page) {
  const setHidden = (hidden) => page.evaluate(`(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => ${hidden} });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => '${hidden ? 'hidden' : 'visible'}' });
    document.dispatchEvent(new Event('visibilitychange')); })()`);
  const paused = page.waitForLine(/^Paused/, 20);
  await setHidden(true);
  await sleep(100);
  const hiddenAt = await frameCount(page);
  await sleep(1000);
  const hiddenFrames = (await frameCount(page)) - hiddenAt;
  const hiddenSound = await soundState(page);
  check(hiddenFrames === 0 && hiddenSound === 'suspended',
    `a hidden page runs no frames (${hiddenFrames} in 1 s) and its sound is ${hiddenSound}`);
  await setHidden(false);
  await paused;
  const shownAt = await frameCount(page);
  await sleep(1000);
  const shownFrames = (await frameCount(page)) - shownAt;
  check(shownFrames >= 2 && await soundState(page) === 'running',
    `shown again, the game runs (${shownFrames} frames in 1 s) with its run paused`);
  await page.screenshot(`${shots}/game-paused.png`);
  await checkSafeArea(page);
  const resumed = page.waitForLine(/^Resumed/, 20);
  await page.tap(...fromMiddle(-80));
  await resumed;
  check(true, 'RESUME on the paused card goes on with the run');
}

// Escape pauses the run and leaves the program running; a second Escape resumes.
async function pauseWithEscape(page) {
  const paused = page.waitForLine(/^Paused/, 20);
  await pressEscape(page);
  await paused;
  const at = await frameCount(page);
  await sleep(1000);
  const frames = (await frameCount(page)) - at;
  check(frames >= 2, `Escape pauses the run without ending the program (${frames} frames in 1 s after it)`);
  const resumed = page.waitForLine(/^Resumed/, 20);
  await pressEscape(page);
  await resumed;
  check(true, 'a second Escape resumes the run');
}

// A notch and a home bar (set on the page's safe-area probe, as env(safe-area-inset-*) would):
// the game's safe area takes them in screen units.
async function checkSafeArea(page) {
  const notched = page.waitForLine(/^Screen: 1080 x 2337, safe from 0, 94 to 1080, 2207/, 20);
  await page.evaluate(`(() => { document.getElementById('safe-area').style.padding = '47px 0px 34px 0px';
    window.dispatchEvent(new Event('resize')); })()`);
  const line = await notched;
  check(true, `the page's safe area reaches the game (${line})`);
  await page.screenshot(`${shots}/game-notch.png`);
  const whole = page.waitForLine(/^Screen: 1080 x 2337, safe from 0, 0 to 1080, 2337/, 20);
  await page.evaluate(`(() => { document.getElementById('safe-area').style.padding = '';
    window.dispatchEvent(new Event('resize')); })()`);
  await whole;
}

// On its side the phone shows the turn card over the paused run; upright again, the paused card
// waits for RESUME.
async function checkTurnCard(page) {
  const side = { width: phone.height, height: phone.width, scale: phone.scale };
  const turned = page.waitForLine(/^Turned on its side/, 20);
  const paused = page.waitForLine(/^Paused/, 20);
  await page.emulatePhone(side.width, side.height, side.scale);
  await turned;
  await paused;
  await sleep(500);
  await checkCovers(page, side, 'game-landscape', true);
  check(true, 'on its side, the phone shows the turn card over the paused run');
  const upright = page.waitForLine(/^Upright again/, 20);
  await page.emulatePhone(phone.width, phone.height, phone.scale);
  await upright;
  await sleep(500);
  await checkCovers(page, phone, 'game-upright-again', true);
  const resumed = page.waitForLine(/^Resumed/, 20);
  await page.tap(...fromMiddle(-80));
  await resumed;
  check(true, 'upright again, RESUME goes on with the run');
}

// A smaller phone: the title, a run and its game over fill the screen with no band.
async function testSmallerPhone(page) {
  const small = { width: 360, height: 800, scale: 3 };
  await page.emulatePhone(small.width, small.height, small.scale);
  const reloaded = page.waitForLine(/^First frame after/, 60);
  await page.reload();
  await reloaded;
  await sleep(800);
  await checkCovers(page, small, 'game-menu-360', true);
  const started = page.waitForLine(/^Run started/);
  await page.tap(...fromMiddle(-40, small));
  await started;
  await sleep(2500);
  await checkCovers(page, small, 'game-run-360', true);
  await crash(page);
  await checkCovers(page, small, 'game-over-360', true);
  await page.emulatePhone(phone.width, phone.height, phone.scale);
}

async function testGallery(page) {
  const loadMs = await open(page, galleryUrl);
  console.log(`gallery: first frame ${loadMs} ms after the page began loading`);
  await page.screenshot(`${shots}/gallery-menu.png`);
  // The menu's rows and the scenes' Back button, where the desktop build draws them.
  for (const [name, x, fromTop] of [['Pager', 540, 890], ['Dials', 540, 1682]]) {
    const opened = page.waitForLine(new RegExp(`^Scene '${name}' started`));
    await page.tap(...onGallery(x, fromTop));
    await opened;
    check(true, `the gallery opens ${name}`);
    await sleep(300);
    await page.screenshot(`${shots}/gallery-${name}.png`);
    const back = page.waitForLine(/^Scene 'MainMenue' started/);
    await page.tap(...onGallery(152, 108));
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
