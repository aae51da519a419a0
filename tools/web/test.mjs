// node --experimental-websocket tools/web/test.mjs SITE_URL SCREENSHOT_FOLDER
// Plays the browser build in headless Chromium as a phone (390 × 844 at 3×). First a first visit
// through a counting proxy on a slow link (1.6 Mbit/s, 150 ms round trips), in a fresh browser: the
// game's first frame in time, every file fetched once (the service worker's fetches included) and
// the whole within its budget; then the gallery on the same site, and each program offline after
// visiting the other. Then the game: taps Play where it is drawn, holds the screen with one finger
// and then two, hides and shows the page (the run pauses), pauses and resumes with Escape, gives the
// page a notch, turns the phone on its side (a card asks to turn it back) and back, lets the craft
// crash, changes the pixel ratio, reloads and finds the best score kept, plays on a 360 × 800 phone,
// starts again offline, checks that the game fills the screen with no band. Then the gallery by
// touch alone: two scenes and back, the game and its Back button, EasingTween's tiles, the
// Validation scene typed into with the phone's keyboard, and the back gesture. Any console error
// fails it.
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { Browser, sleep } from './Browser.mjs';
import { CountingProxy } from './CountingProxy.mjs';

const [siteUrl, shots] = process.argv.slice(2);
const [gameUrl, galleryUrl] = [`${siteUrl}rebound/`, `${siteUrl}gallery/`];
const phone = { width: 390, height: 844, scale: 3 };
// A first visit of the game on a slow link: at most this many bytes, its first frame in this time.
const firstVisitBytes = 1.5 * 1024 * 1024;
const slowLink = { bitsPerSecond: 1.6e6, roundTripMs: 150 };
const slowFirstFrameMs = 9000;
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

// Once the service worker of the page's program runs, with its copy made: the names of the caches.
const offlineCopy = (page) => page.evaluate(`navigator.serviceWorker.ready.then(() => caches.keys())`);

// The loading bar's width and text twice a second, from now until stop() (which gives the readings).
function watchLoadingBar(page) {
  const readings = [];
  let watching = true;
  const done = (async () => {
    while (watching) {
      await sleep(500);
      const reading = await page.evaluate(`(() => { const fill = document.getElementById('fill');
        return fill && !document.getElementById('loading').classList.contains('done') ?
          { width: parseInt(fill.style.width) || 0, status: document.getElementById('status').textContent } : null; })()`)
        .catch(() => null);
      if (reading) readings.push(reading);
    }
  })();
  return { stop: async () => { watching = false; await done; return readings; } };
}

// A first visit, in a fresh browser, through a counting proxy on a slow link; then the gallery on the
// same site, and each program offline after visiting the other.
async function testFirstVisit() {
  const proxy = await CountingProxy.start(siteUrl, slowLink);
  const browser = await Browser.launch();
  try {
    const page = browser.page;
    const bar = watchLoadingBar(page);
    const firstFrameMs = await open(page, `${proxy.address}rebound/`);
    check(firstFrameMs <= slowFirstFrameMs,
      `on a 1.6 Mbit/s link with 150 ms round trips the game's first frame comes after ${firstFrameMs} ms`);
    const readings = await bar.stop();
    const starting = readings.filter((r) => r.status === 'Starting…');
    const grows = readings.every((r, i) => i === 0 || r.width >= readings[i - 1].width);
    const before = readings.filter((r) => r.status !== 'Starting…');
    check(grows && before.length > 5 && before.at(-1).width >= 85 && starting.length <= 4,
      `the loading bar grows with the bytes, then says it is starting for ${starting.length / 2} s at most ` +
      `(${readings.map((r) => `${r.width}%${r.status === 'Starting…' ? 's' : ''}`).join(' ')})`);
    const caches = await offlineCopy(page);
    const game = proxy.summary('/rebound/');
    console.log(`first visit of the game, bytes on the wire:\n  ${game.lines.join('\n  ')}`);
    check(game.total <= firstVisitBytes,
      `a first visit of the game downloads ${(game.total / 1048576).toFixed(3)} MiB (at most 1.5 MiB)`);
    check(game.twice.length === 0, `no file of the game is fetched twice, the service worker's copy included ` +
      `(${game.twice.join(', ') || 'none'}; caches ${caches.join(', ')})`);

    proxy.link = null;
    await open(page, `${proxy.address}gallery/`);
    const both = await offlineCopy(page);
    const gallery = proxy.summary('/gallery/');
    check(gallery.twice.length === 0, `no file of the gallery is fetched twice (${(gallery.total / 1048576).toFixed(3)} MiB)`);
    check(['rebound-', 'gallery-'].every((program) => both.filter((name) => name.startsWith(program)).length === 1),
      `each program on the site keeps one copy of its own (${both.join(', ')})`);

    const site = proxy.address;
    proxy.close();
    for (const program of ['rebound', 'gallery']) {
      await open(page, `${site}${program}/`);
      check(true, `with the site gone, ${program} starts from its own copy`);
    }
    return { firstFrameMs, bytes: game.total };
  } finally {
    const faults = consoleFaults(browser.page);
    browser.close();
    proxy.close();
    if (faults.length) throw new Error(`console errors on the first visit:\n  ${faults.join('\n  ')}`);
  }
}

const soundState = (page) => page.evaluate('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');
const frameCount = (page) => page.evaluate('pageTiming.frames');

// Taps RESUME on the paused card and waits for the run to go on.
async function tapResume(page, what) {
  const resumed = page.waitForLine(/^Resumed/, 20);
  await page.tap(...fromMiddle(-80));
  await resumed;
  check(true, what);
}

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

  // A pixel ratio that changes alone (a zoom, another screen) is followed too.
  const sharper = { ...phone, scale: 2 };
  await page.emulatePhone(sharper.width, sharper.height, sharper.scale);
  await sleep(500);
  await checkCovers(page, sharper, 'game-pixel-ratio-2');
  await page.emulatePhone(phone.width, phone.height, phone.scale);
  await sleep(500);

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

  // A fault that ends the program leaves a page that says so, whose button (tapped) reloads it.
  await page.evaluate(`window.dispatchEvent(new ErrorEvent('error', { message: 'a test fault' }))`);
  await sleep(300);
  const fault = await page.evaluate(`!document.getElementById('fault').hidden &&
    document.getElementById('faultText').textContent`);
  await page.screenshot(`${shots}/fault-page.png`);
  check(fault === 'The program stopped: a test fault', `a fault shows the fault page (${fault})`);
  const box = await page.evaluate(`(() => { const r = document.getElementById('reload').getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
  const again = page.waitForLine(/^First frame after/, 60);
  await page.tap(...box);
  await again;
  check(true, 'tapping Reload on the fault page starts the game again');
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
  await tapResume(page, 'RESUME on the paused card goes on with the run');
}

// Escape pauses the run and leaves the program running; a second Escape resumes.
async function pauseWithEscape(page) {
  const paused = page.waitForLine(/^Paused/, 20);
  await page.pressKey('Escape', 27);
  await paused;
  const at = await frameCount(page);
  await sleep(1000);
  const frames = (await frameCount(page)) - at;
  check(frames >= 2, `Escape pauses the run without ending the program (${frames} frames in 1 s after it)`);
  const resumed = page.waitForLine(/^Resumed/, 20);
  await page.pressKey('Escape', 27);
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
  await tapResume(page, 'upright again, RESUME goes on with the run');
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

// Where the gallery draws OBJECT of SCENE in a page of `view`'s size (CSS pixels), as the desktop
// build lays the scene out on that shape at rest, or with its lists flung to their ends.
const screenpoint = fileURLToPath(new URL('../../build/debug/apps/screenpoint', import.meta.url));
function where(scene, object, { view = phone, end = false } = {}) {
  const options = ['--window', `${view.width}x${view.height}`, '--gallery', ...(end ? ['--scrolled-to-end'] : [])];
  return execFileSync(screenpoint, [...options, scene, object], { encoding: 'utf8' }).trim().split(/\s+/).map(Number);
}

// The colour of the screenshot at a point of the page, in a page of `view`'s size.
function colourAt(shot, [x, y], view = phone) {
  const [px, py] = [x, y].map((v) => Math.round(v * view.scale));
  const i = (py * shot.width + px) * 4;
  return [shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]];
}
const yellow = ([r, g, b]) => r > 200 && g > 150 && b < 150;
const greener = ([r, g]) => g > r + 30;
const redder = ([r, g]) => r > g + 30;

async function openScene(page, name, at) {
  const opened = page.waitForLine(new RegExp(`^Scene '${name}' started`));
  await page.tap(...at);
  await opened;
  check(true, `the gallery opens ${name}`);
  await sleep(300);
}

// The title bars' Back button, or the one the gallery lays over the game (`at`).
async function tapBack(page, what, at = where('Pager', 'Canvas/TitleBar/Back')) {
  const back = page.waitForLine(/^Scene 'MainMenue' started/);
  await page.tap(...at);
  await back;
  check(true, `${what} comes back to the menu by its Back button`);
}

async function testEasingTween(page) {
  // The puck starts on the left of its track and bounces into the ring on the right. Each point
  // lies on the puck's rim, above the star on it.
  const rim = ([x, y]) => [x, y - 20];
  const start = rim(where('EasingTween', 'Canvas/Stage/Puck')), goal = rim(where('EasingTween', 'Canvas/Stage/Goal'));
  for (const tile of ['A', 'B']) {
    const before = await page.screenshot(`${shots}/gallery-EasingTween-${tile}-before.png`);
    check(yellow(colourAt(before, start)), `the puck waits at the start (${colourAt(before, start)})`);
    await page.tap(...where('EasingTween', `Canvas/Stage/Key${tile}`));
    await sleep(3000);
    const after = await page.screenshot(`${shots}/gallery-EasingTween-${tile}.png`);
    check(yellow(colourAt(after, goal)) && !yellow(colourAt(after, start)),
      `tapping tile ${tile} moves the puck into the ring (${colourAt(after, goal)} there)`);
    const reset = page.waitForLine(/^Scene 'EasingTween' started/);
    await page.tap(...where('EasingTween', 'Canvas/Reset'));
    await reset;
    await sleep(800);
  }
}

// The Validation scene typed into with the phone's keyboard: a tap on a field focuses the page's
// input, which the phone types into; the keyboard takes the lower part of the screen (the viewport
// shrinks) and nothing scrolls; putting the keyboard away, or Enter, ends the edit.
async function testValidation(page) {
  const field = (name, view) => where('Validation', `Canvas/Form/${name}`, { view });
  const focused = () => page.evaluate(`document.activeElement === document.getElementById('keyboard')`);
  const scrolled = () => page.evaluate(`scrollX || scrollY || (visualViewport && (visualViewport.offsetTop || visualViewport.offsetLeft)) ||
    document.getElementById('canvas').getBoundingClientRect().top`);
  await page.tap(...field('Year'));
  await sleep(400);
  check(await focused(), 'a tap on the year field gives the page\'s input the focus, for the phone\'s keyboard');
  const typing = { width: phone.width, height: phone.height - 336, scale: phone.scale };
  await page.emulatePhone(typing.width, typing.height, typing.scale);
  await sleep(500);
  await page.insertText('20');
  await sleep(500);
  const partly = await page.screenshot(`${shots}/gallery-Validation-typing-20.png`);
  check(redder(colourAt(partly, field('Year', typing), typing)), `typed 20, the year field says it is not valid (${colourAt(partly, field('Year', typing), typing)})`);
  await page.insertText('24');
  await sleep(500);
  const whole = await page.screenshot(`${shots}/gallery-Validation-typing-2024.png`);
  check(greener(colourAt(whole, field('Year', typing), typing)), `typed 2024, the year field says it is valid (${colourAt(whole, field('Year', typing), typing)})`);
  check(await focused() && !await scrolled(), 'the keyboard up, the field still edited and nothing scrolled');
  await page.emulatePhone(phone.width, phone.height, phone.scale);
  await sleep(500);
  check(!await focused(), 'putting the keyboard away ends the edit');

  await page.tap(...field('Email'));
  await sleep(400);
  await page.insertText('ann@mail.com');
  await sleep(400);
  await page.pressKey('Enter', 13);
  await sleep(400);
  const done = await page.screenshot(`${shots}/gallery-Validation-done.png`);
  check(!await focused() && greener(colourAt(done, field('Email'))) && greener(colourAt(done, field('Year'))),
    `Enter ends the e-mail's edit; both fields are valid (${colourAt(done, field('Email'))}, ${colourAt(done, field('Year'))})`);
  check(!await scrolled(), 'nothing scrolled');
}

async function testGallery(page) {
  const loadMs = await open(page, galleryUrl);
  console.log(`gallery: first frame ${loadMs} ms after the page began loading`);
  await page.screenshot(`${shots}/gallery-menu.png`);
  const entry = (name, end = false) => where('MainMenue', `Canvas/Levels/Viewport/Content/${name}`, { end });
  for (const name of ['Pager', 'Dials']) {
    await openScene(page, name, entry(name));
    await page.screenshot(`${shots}/gallery-${name}.png`);
    await tapBack(page, name);
  }
  // The game, which knows nothing of the gallery, gets the gallery's Back button.
  await openScene(page, 'Game', where('MainMenue', 'Canvas/Header/PlayGame'));
  await page.screenshot(`${shots}/gallery-Game.png`);
  await tapBack(page, 'the game', where('Game', 'GalleryReturn/Back'));
  // Back on the menu the page keeps no entry for a way back, so the next back gesture leaves it.
  await sleep(300);
  check(await page.evaluate('history.state') === null, 'back on the menu, the page keeps no back entry');

  // The list flung to its end by a finger shows the last example scenes.
  const toTheEnd = async () => {
    const [x, y] = where('MainMenue', 'Canvas/Levels/Viewport');
    for (let i = 0; i < 2; ++i) await page.drag([x, y + phone.height / 4], [x, y - phone.height / 4]);
    await sleep(2500);
  };
  await toTheEnd();
  await page.screenshot(`${shots}/gallery-menu-end.png`);
  await openScene(page, 'EasingTween', entry('EasingTween', true));
  await testEasingTween(page);
  await tapBack(page, 'EasingTween');
  await toTheEnd();
  await openScene(page, 'Validation', entry('Validation', true));
  await testValidation(page);

  // The browser's back gesture takes the scene's way back.
  const back = page.waitForLine(/^Scene 'MainMenue' started/);
  await page.evaluate('history.back()');
  await back;
  check(true, 'the back gesture takes Validation back to the menu');

  // Escape on the menu quits the desktop's gallery; the page keeps it running.
  const kept = page.waitForLine(/^The page keeps the program running/);
  await page.pressKey('Escape', 27);
  await kept;
  const at = await frameCount(page);
  await sleep(500);
  check(await frameCount(page) > at, 'Escape on the menu does not end the gallery in the browser');
  return { loadMs };
}

// Log lines of a file that the package lacks.
const missing = /^(Texture|Font|audio): cannot|cannot be read/;
// The page's errors and its lines telling of a missing file.
const consoleFaults = (page) => [...page.errors, ...page.lines.filter((line) => missing.test(line))];

let failed = false;
let visit;
try {
  visit = await testFirstVisit();
} catch (error) {
  failed = true;
  console.error(`FAILED: ${error.message}`);
}
const browser = await Browser.launch();
try {
  const game = await testGame(browser.page);
  const gallery = await testGallery(browser.page);
  console.log(`summary: a first visit of the game ${visit ? (visit.bytes / 1048576).toFixed(3) : '?'} MiB, its first ` +
    `frame on the slow link ${visit ? visit.firstFrameMs : '?'} ms; game first frame ${game.loadMs} ms, gallery first ` +
    `frame ${gallery.loadMs} ms; ${game.rate}`);
} catch (error) {
  failed = true;
  console.error(`FAILED: ${error.message}`);
  console.error('last console lines:\n  ' + browser.page.lines.slice(-15).join('\n  '));
} finally {
  const faults = consoleFaults(browser.page);
  if (faults.length) {
    failed = true;
    console.error('console errors:\n  ' + faults.join('\n  '));
  }
  browser.close();
}
process.exit(failed ? 1 : 0);
