// A headless Chromium driven through the DevTools protocol, with nothing but Node's own modules
// (node --experimental-websocket): launching it, one page, its console, touches, keys and screenshots.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

export class Browser {
  static async launch() {
    const profile = mkdtempSync(join(tmpdir(), 'rebound-chromium-'));
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--remote-debugging-port=0'];
    // Chromium's sandbox refuses to run as root.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const child = spawn(process.env.CHROMIUM || 'chromium', [...args, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
    const address = await new Promise((resolve, reject) => {
      let text = '';
      child.stderr.on('data', (chunk) => {
        text += chunk;
        const found = /DevTools listening on (ws:\/\/[^\s]+)/.exec(text);
        if (found) resolve(found[1]);
      });
      child.on('exit', (code) => reject(new Error(`chromium ended (${code}) before it listened:\n${text}`)));
    });
    const port = new URL(address).port;
    const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
    const page = targets.find((t) => t.type === 'page');
    const browser = new Browser(child, profile);
    browser.page = await Page.connect(page.webSocketDebuggerUrl);
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
  }

  close() {
    this.page?.socket.close();
    this.child.kill();
    // Chromium may still be writing its profile as it ends.
    try { rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 }); } catch { /* a temporary folder */ }
  }
}

export class Page {
  static async connect(url) {
    const socket = new WebSocket(url);
    await new Promise((resolve, reject) => {
      socket.onopen = resolve;
      socket.onerror = () => reject(new Error(`cannot reach ${url}`));
    });
    const page = new Page(socket);
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.send('Page.enable');
    return page;
  }

  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.lines = [];   // every console line, in order
    this.errors = [];  // console errors, uncaught exceptions and failed loads
    this.waiters = [];
    socket.onmessage = (event) => this.receive(JSON.parse(event.data));
  }

  send(method, params = {}) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({ id, method, params }));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }

  receive(message) {
    if (message.id) {
      const call = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    const p = message.params;
    if (message.method === 'Runtime.consoleAPICalled') {
      const text = p.args.map((a) => a.value ?? a.description ?? '').join(' ');
      if (p.type === 'error' || p.type === 'assert') this.errors.push(text);
      else this.addLine(text);
    } else if (message.method === 'Runtime.exceptionThrown') {
      const details = p.exceptionDetails;
      const where = details.stackTrace?.callFrames?.slice(0, 4).map((f) => `${f.functionName}@${f.url}:${f.lineNumber}`);
      this.errors.push(`${details.text} ${details.exception?.description ?? ''} ${where?.join(' < ') ?? ''}`.trim());
    } else if (message.method === 'Log.entryAdded' && p.entry.level === 'error') {
      this.errors.push(`${p.entry.text} ${p.entry.url ?? ''}`.trim());
    }
  }

  addLine(text) {
    this.lines.push(text);
    this.waiters = this.waiters.filter((w) => !(w.pattern.test(text) && (w.resolve(text), true)));
  }

  // The first console line from now on that matches; fails after `seconds`.
  waitForLine(pattern, seconds = 20) {
    return new Promise((resolve, reject) => {
      const waiter = { pattern, resolve };
      this.waiters.push(waiter);
      setTimeout(() => {
        if (!this.waiters.includes(waiter)) return;
        this.waiters = this.waiters.filter((w) => w !== waiter);
        reject(new Error(`no console line matched ${pattern} within ${seconds} s`));
      }, seconds * 1000);
    });
  }

  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (result.exceptionDetails) throw new Error(`${expression}: ${result.exceptionDetails.text}`);
    return result.result.value;
  }

  // A phone held upright, or on its side when it is wider than high.
  async emulatePhone(width, height, scale) {
    const screenOrientation = width > height ? { type: 'landscapePrimary', angle: 90 } : { type: 'portraitPrimary', angle: 0 };
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true, screenOrientation });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  async navigate(url) {
    const loaded = new Promise((resolve) => {
      const previous = this.socket.onmessage;
      this.socket.onmessage = (event) => {
        const message = JSON.parse(event.data);
        if (message.method === 'Page.loadEventFired') {
          this.socket.onmessage = previous;
          resolve();
        }
        this.receive(message);
      };
    });
    await this.send('Page.navigate', { url });
    await loaded;
  }

  async reload() {
    await this.send('Page.reload', { ignoreCache: false });
  }

  // `points` are the fingers on the screen after the event, [x, y] or [x, y, id] (by default the
  // finger's place in the list).
  touch(type, points) {
    return this.send('Input.dispatchTouchEvent',
      { type, touchPoints: points.map(([x, y, id], index) => ({ x, y, id: id ?? index })) });
  }

  async tap(x, y) {
    await this.touch('touchStart', [[x, y]]);
    await sleep(80);
    await this.touch('touchEnd', []);
  }

  // A finger pressed at `from`, moved to `to` in `steps` of `stepMs`, held there for `holdMs` (long
  // enough, it stops a list that it drags) and lifted.
  async drag(from, to, { steps = 12, stepMs = 30, holdMs = 80 } = {}) {
    await this.touch('touchStart', [from]);
    for (let i = 1; i <= steps; ++i) {
      await sleep(stepMs);
      await this.touch('touchMove', [[from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps]]);
    }
    await sleep(holdMs);
    await this.touch('touchEnd', []);
  }

  // What a phone's keyboard sends: text into the focused element, or a key.
  insertText(text) {
    return this.send('Input.insertText', { text });
  }

  async pressKey(key, keyCode) {
    const event = { key, code: key, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
    await this.send('Input.dispatchKeyEvent', { type: 'keyDown', ...event });
    await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event });
  }

  // The whole page as RGBA pixels, at the device's scale; the PNG is written to `file` as well.
  async screenshot(file) {
    const shot = await this.send('Page.captureScreenshot', { format: 'png', captureBeyondViewport: true });
    const png = Buffer.from(shot.data, 'base64');
    writeFileSync(file, png);
    return decodePng(png);
  }
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// An 8-bit RGB or RGBA PNG, not interlaced (what Chromium writes), as { width, height, rgba }.
export function decodePng(bytes) {
  let offset = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      if (body[8] !== 8 || !channels || body[12] !== 0) throw new Error('unexpected PNG format');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgba = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      const p = left + up - upLeft;
      const paeth = Math.abs(p - left) <= Math.abs(p - up) && Math.abs(p - left) <= Math.abs(p - upLeft) ? left
        : Math.abs(p - up) <= Math.abs(p - upLeft) ? up : upLeft;
      const predictor = [0, left, up, (left + up) >> 1, paeth][filter];
      line[i] = (line[i] + predictor) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      for (let c = 0; c < 4; ++c) rgba[(y * width + x) * 4 + c] = c < channels ? line[x * channels + c] : 255;
    }
    previous = line;
  }
  return { width, height, rgba };
}
