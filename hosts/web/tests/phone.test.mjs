// The page in a phone's hand: turned in the middle of a question it shows the board unstretched
// and plays on; a still screen paints nothing; a network that never answers still starts the game
// from the kept files. The page is served at DOTPATTERN_URL, its files are in DOTPATTERN_SITE.
import {test, after} from 'node:test';
import assert from 'node:assert/strict';
import {createServer} from 'node:http';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, extname} from 'node:path';
import {execFileSync} from 'node:child_process';
import {chromium} from 'playwright-core';

const url = new URL('?test', process.env.DOTPATTERN_URL || 'http://127.0.0.1:8000/').href;
const site = process.env.DOTPATTERN_SITE;
const browserPath = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'])
  .toString().trim();
const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true};

const folders = [];
const contexts = [];
async function open(address = url) {
  const folder = mkdtempSync(join(tmpdir(), 'dotpattern-chromium-'));
  folders.push(folder);
  const context = await chromium.launchPersistentContext(folder, {
    executablePath: browserPath, headless: true, args: flags, ...phone});
  contexts.push(context);
  const page = context.pages()[0] || await context.newPage();
  page.on('pageerror', (error) => { throw error; });
  await page.goto(address);
  return {context, page};
}

after(async () => {
  for (const context of contexts) await context.close().catch(() => {});
  for (const folder of folders) rmSync(folder, {recursive: true, force: true});
});

const waitScene = (page, name) => page.waitForFunction(
  (n) => window.dotpatternTest && window.dotpatternTest.scene() === n, name,
  {polling: 'raf', timeout: 10000});

const rect = (page, name) => page.evaluate((n) => window.dotpatternTest.rect(n), name);

async function centreOf(page, name) {
  const handle = await page.waitForFunction((n) => {
    const t = window.dotpatternTest;
    const r = t && t.scene() !== '' && t.rect(n);
    return r && r.visible && r.interactable && r;
  }, name, {polling: 'raf', timeout: 10000});
  const r = await handle.jsonValue();
  return {x: r.x + r.width / 2, y: r.y + r.height / 2};
}

function finger(page, context) {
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

async function draw(page, pointer, dots) {
  const centres = [];
  for (const dot of dots) centres.push(await centreOf(page, 'Dot' + dot));
  await pointer.down(centres[0]);
  for (let i = 1; i < centres.length; i++) {
    const a = centres[i - 1], b = centres[i];
    for (let step = 1; step <= 6; step++) {
      await pointer.move({x: a.x + (b.x - a.x) * step / 6, y: a.y + (b.y - a.y) * step / 6});
      await page.waitForTimeout(8);
    }
  }
  await pointer.up();
}

const pattern = async (page) => (await page.evaluate(
  () => document.querySelector('#mirror li[data-name="Pattern"]')?.textContent ?? '')).trim();

// The board's dots as drawn: every dot square, rows as far apart as columns.
async function assertSquareBoard(page, shape) {
  const dots = [];
  for (let i = 1; i <= 9; i++) dots.push(await rect(page, 'Dot' + i));
  for (const d of dots) assert.ok(Math.abs(d.width - d.height) < 0.5, `${shape}: dot ${JSON.stringify(d)}`);
  const column = dots[1].x - dots[0].x, row = dots[3].y - dots[0].y;
  assert.ok(column > 0 && Math.abs(column - row) < 0.5, `${shape}: columns ${column}, rows ${row}`);
  const size = page.viewportSize();
  for (const d of dots) {
    assert.ok(d.x >= 0 && d.y >= 0 && d.x + d.width <= size.width && d.y + d.height <= size.height,
      `${shape}: a dot off the page ${JSON.stringify(d)}`);
  }
}

test('turned in the middle of a question, the board stays square and the level plays on', async () => {
  const {context, page} = await open();
  const pointer = finger(page, context);
  await waitScene(page, 'Home');
  await pointer.tap(await centreOf(page, 'Classic_btn'));
  await pointer.tap(await centreOf(page, 'normal'));
  await pointer.tap(await centreOf(page, 'Level1_btn'));
  const shapes = [[844, 390], [390, 764], [844, 390]];
  for (let question = 1; question <= 3; question++) {
    await waitScene(page, 'gameScreen');
    const dots = await pattern(page);
    assert.match(dots, /^[1-9]( [1-9])+$/);
    await page.waitForTimeout(400);
    // Turned (or the address bar shown) while the question is on screen.
    const [width, height] = shapes[question - 1];
    await page.setViewportSize({width, height});
    await page.waitForFunction(([w, h]) => canvas.width === w * 3 && canvas.height === h * 3,
      [width, height], {polling: 'raf'});
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    await assertSquareBoard(page, `${width}x${height}`);
    await draw(page, pointer, dots.split(' '));
    await page.waitForFunction(() => window.dotpatternTest.scene() !== 'gameScreen',
      null, {polling: 'raf', timeout: 10000});
  }
  await waitScene(page, 'Result');
  assert.equal(await page.evaluate(() => localStorage.getItem('dotpattern.mygame_level1')), '3');
});

test('a still screen paints nothing', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'dotpattern-chromium-'));
  folders.push(folder);
  const context = await chromium.launchPersistentContext(folder, {
    executablePath: browserPath, headless: true, args: flags, ...phone});
  contexts.push(context);
  const page = context.pages()[0] || await context.newPage();
  // Every drawing call on any 2D canvas is counted.
  await page.addInitScript(() => {
    window.canvasCalls = 0;
    const proto = CanvasRenderingContext2D.prototype;
    for (const name of ['fillRect', 'fill', 'stroke', 'fillText', 'clearRect']) {
      const original = proto[name];
      proto[name] = function (...args) { window.canvasCalls++; return original.apply(this, args); };
    }
  });
  await page.goto(url);
  await waitScene(page, 'Home');
  await page.waitForTimeout(500);
  const before = await page.evaluate(() => window.canvasCalls);
  assert.ok(before > 0, 'the home screen was drawn');
  await page.waitForTimeout(2000);
  assert.equal(await page.evaluate(() => window.canvasCalls), before);
  // A touch that changes the picture is drawn at once.
  await finger(page, context).tap(await centreOf(page, 'Classic_btn'));
  await waitScene(page, 'Classic_screen');
  assert.ok(await page.evaluate(() => window.canvasCalls) > before);
});

// Serves the site's files until `hang` is set; from then on every request is taken and never
// answered, as on a network that is connected but dead.
function flakyServer() {
  const state = {hang: false, sockets: new Set()};
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
  const server = createServer((request, response) => {
    if (state.hang) return;
    let path = new URL(request.url, 'http://x').pathname.slice(1) || 'index.html';
    try {
      const body = readFileSync(join(site, path));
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

test('on a network that never answers, the kept page draws within a second', async (t) => {
  assert.ok(site, 'DOTPATTERN_SITE names the built site');
  const server = await flakyServer();
  t.after(() => server.close());
  const {page} = await open(server.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
    navigator.serviceWorker.ready.then(() => true), null, {timeout: 10000});
  await page.evaluate(() => navigator.serviceWorker.ready);
  // The worker has kept every file once it is active.
  await page.reload();
  await page.waitForFunction(() => window.dotpatternFirstFrame !== undefined, null, {timeout: 10000});
  server.hang = true;
  const started = Date.now();
  await page.goto(server.url, {waitUntil: 'commit', timeout: 5000});
  await page.waitForFunction(() => window.dotpatternFirstFrame !== undefined, null,
    {timeout: 5000, polling: 50});
  const took = Date.now() - started;
  assert.ok(took < 1000, `the first frame came ${took} ms after navigation`);
});
