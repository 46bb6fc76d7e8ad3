// What the page's benchmarks share with its tests, without node:test (whose summary a benchmark
// has no use for): a server of the site that can stop answering, a trace of the browser's events,
// waits for a scene and an object, and a finger.
import {createServer} from 'node:http';
import {readFileSync} from 'node:fs';
import {join, extname} from 'node:path';

// Serves the site's files until `hang` is set; from then on every request is taken and never
// answered, as on a network that is connected but dead. `served` lists the paths it answered, in
// order; `change(path, body)` serves other contents for a path from then on.
export function flakyServer(site) {
  const state = {hang: false, sockets: new Set(), served: [], changed: new Map()};
  state.change = (path, body) => state.changed.set(path, body);
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
  const server = createServer((request, response) => {
    if (state.hang) return;
    let path = new URL(request.url, 'http://x').pathname.slice(1) || 'index.html';
    try {
      const body = state.changed.get(path) ?? readFileSync(join(site, path));
      state.served.push(path);
      response.writeHead(200, {'Content-Type': types[extname(path)] || 'application/octet-stream',
        'Cache-Control': 'no-cache'});
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  server.on('connection', (socket) => {
    state.sockets.add(socket);
    socket.on('close', () => state.sockets.delete(socket));
  });
  state.close = () => {
    for (const socket of state.sockets) socket.destroy();
    server.close();
  };
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    state.url = `http://127.0.0.1:${server.address().port}/`;
    resolve(state);
  }));
}

// The browser's trace events while `action` runs (the "blink" category shows the canvas's copy for
// the screen, which runs between tasks), and the seconds it ran.
export async function traced(session, action) {
  const events = [];
  const collect = ({value}) => events.push(...value);
  session.on('Tracing.dataCollected', collect);
  const finished = new Promise((r) => session.once('Tracing.tracingComplete', r));
  await session.send('Tracing.start', {transferMode: 'ReportEvents',
    traceConfig: {includedCategories: ['toplevel', 'devtools.timeline', 'blink', '__metadata']}});
  const started = Date.now();
  await action();
  const seconds = (Date.now() - started) / 1000;
  await session.send('Tracing.end');
  await finished;
  session.off('Tracing.dataCollected', collect);
  return {events, seconds};
}

export const waitScene = (page, name) => page.waitForFunction(
  (n) => window.dotpatternTest && window.dotpatternTest.scene() === n, name,
  {polling: 'raf', timeout: 10000});

// Waits until the object shows and takes input, and gives its centre on the page.
export async function centreOf(page, name) {
  const handle = await page.waitForFunction((n) => {
    const t = window.dotpatternTest;
    const r = t && t.scene() !== '' && t.rect(n);
    return r && r.visible && r.interactable && r;
  }, name, {polling: 'raf', timeout: 10000});
  const r = await handle.jsonValue();
  return {x: r.x + r.width / 2, y: r.y + r.height / 2};
}

// A finger: a press at one point, a slide through others, a lift.
export function finger(page, context) {
  const session = context.newCDPSession(page);
  const send = async (type, points) => (await session).send('Input.dispatchTouchEvent',
    {type, touchPoints: points.map((p) => ({x: p.x, y: p.y, id: 1}))});
  return {
    tap: async (p) => { await send('touchStart', [p]); await send('touchEnd', []); },
    down: (p) => send('touchStart', [p]),
    move: (p) => send('touchMove', [p]),
    up: () => send('touchEnd', []),
  };
}
