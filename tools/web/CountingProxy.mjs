// A local reverse proxy in front of the site that counts every request it forwards and the bytes
// that came over the wire for each (headers and body as sent, compressed or not), so that a test can
// tell what a visit downloaded, the service worker's fetches included. It can also be a slow link:
// a round trip before each answer (two on a new connection) and one download rate that all answers
// share.
import { createServer, request } from 'node:http';

export class CountingProxy {
  // `target` is the site's address (http://host:port/); `link`, when given, is
  // { bitsPerSecond, roundTripMs }.
  static async start(target, link = null) {
    const proxy = new CountingProxy(new URL(target), link);
    await new Promise((resolve) => proxy.server.listen(0, '127.0.0.1', resolve));
    return proxy;
  }

  constructor(target, link) {
    this.target = target;
    this.link = link;
    this.fetches = [];    // { path, status, bytes } in the order they ended
    this.linkFreeAt = 0;  // when the link has carried everything handed to it so far
    this.queue = [];      // [time, action] still to run, in order
    this.timer = null;
    this.server = createServer((incoming, outgoing) => {
      const fresh = !incoming.socket.answered;
      incoming.socket.answered = true;
      setTimeout(() => this.forward(incoming, outgoing), this.link ? this.link.roundTripMs * (fresh ? 2 : 1) : 0);
    });
  }

  get address() { return `http://127.0.0.1:${this.server.address().port}/`; }

  // Runs `action` once the link has carried `bytes` more (at once without a slow link). Actions run
  // in the order they were handed over, which is the order of their times.
  carry(bytes, action) {
    if (!this.link) return action();
    this.linkFreeAt = Math.max(performance.now(), this.linkFreeAt) + bytes * 8 * 1000 / this.link.bitsPerSecond;
    this.queue.push([this.linkFreeAt, action]);
    if (!this.timer) this.drain();
  }

  drain() {
    this.timer = null;
    const now = performance.now();
    while (this.queue.length && this.queue[0][0] <= now) this.queue.shift()[1]();
    if (this.queue.length) this.timer = setTimeout(() => this.drain(), this.queue[0][0] - now);
  }

  forward(incoming, outgoing) {
    const path = incoming.url;
    const ahead = request({
      host: this.target.hostname, port: this.target.port, path, method: incoming.method,
      headers: { ...incoming.headers, host: this.target.host },
    }, (answer) => {
      let bytes = Buffer.byteLength(`HTTP/1.1 ${answer.statusCode} ${answer.statusMessage}\r\n\r\n`) +
        answer.rawHeaders.reduce((sum, part) => sum + Buffer.byteLength(part) + 2, 0);
      this.carry(bytes, () => outgoing.writeHead(answer.statusCode, answer.statusMessage, answer.rawHeaders));
      answer.on('data', (chunk) => {
        bytes += chunk.length;
        // Pieces, so that answers at the same time share the link.
        for (let at = 0; at < chunk.length; at += 4096) {
          const piece = chunk.subarray(at, at + 4096);
          this.carry(piece.length, () => outgoing.write(piece));
        }
      });
      answer.on('end', () => this.carry(0, () => {
        this.fetches.push({ path, status: answer.statusCode, bytes });
        outgoing.end();
      }));
    });
    ahead.on('error', () => {
      outgoing.writeHead(502);
      outgoing.end();
    });
    incoming.pipe(ahead);
  }

  // Everything counted under `prefix` (a path such as /rebound/): the bytes, the files fetched more
  // than once, and a line per file, largest first.
  summary(prefix) {
    const byPath = new Map();
    let total = 0;
    for (const f of this.fetches.filter((fetched) => fetched.path.startsWith(prefix))) {
      const seen = byPath.get(f.path) ?? { count: 0, bytes: 0, statuses: [] };
      seen.count += 1;
      seen.bytes += f.bytes;
      seen.statuses.push(f.status);
      byPath.set(f.path, seen);
      total += f.bytes;
    }
    const twice = [...byPath].filter(([, seen]) => seen.count > 1).map(([path]) => path);
    const lines = [...byPath].sort((a, b) => b[1].bytes - a[1].bytes)
      .map(([path, seen]) => `${String(seen.bytes).padStart(9)} B  ${seen.count}×  ${path}  (${seen.statuses.join(', ')})`);
    return { total, twice, lines };
  }

  close() {
    this.server.closeAllConnections?.();
    this.server.close();
  }
}
