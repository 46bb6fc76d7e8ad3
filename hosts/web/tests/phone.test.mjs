// The page in a phone's hand: turned in the middle of a question it shows the board unstretched
// and plays on; each frame painted only where it changed shows what a whole repaint paints; zoom is allowed, and a pinch on the board neither zooms nor stops the play; a still screen paints nothing, wakes less and less often and asks the page nothing; a question
// left alone paints at half the display's rate, and a touch brings its frames back at once; the sound is ready before
// the first tap, which only starts it; a first visit downloads each file once, the service worker
// registers after the first frame and keeps no file of another build; a network that never answers still starts the game from
// the kept files. The page is served at DOTPATTERN_URL, its files are in DOTPATTERN_SITE.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {open, waitScene, centreOf, mirrored, finger, draw, flakyServer} from './page_kit.mjs';

const site = process.env.DOTPATTERN_SITE;
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true};
const rect = (page, name) => page.evaluate((n) => window.dotpatternTest.rect(n), name);

// The pattern as read: "5, 2, 9".
const pattern = async (page) => (await mirrored(page, 'Pattern')) || '';

// From Home to level 1 of the classic game by touch.
async function toLevelOne(page, pointer) {
  await waitScene(page, 'Home');
  for (const name of ['Classic_btn', 'normal', 'Level1_btn']) await pointer.tap(await centreOf(page, name));
}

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
  const {context, page} = await open(phone);
  const pointer = finger(page, context);
  await toLevelOne(page, pointer);
  const shapes = [[844, 390], [390, 764], [844, 390]];
  for (let question = 1; question <= 3; question++) {
    await waitScene(page, 'gameScreen');
    const dots = await pattern(page);
    assert.match(dots, /^[1-9](, [1-9])+$/);
    await page.waitForTimeout(400);
    // Turned (or the address bar shown) while the question is on screen.
    const [width, height] = shapes[question - 1];
    await page.setViewportSize({width, height});
    await page.waitForFunction(([w, h]) => canvas.width === w * 3 && canvas.height === h * 3,
      [width, height], {polling: 'raf'});
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    await assertSquareBoard(page, `${width}x${height}`);
    await draw(page, pointer, dots.split(', '));
    await page.waitForFunction(() => window.dotpatternTest.scene() !== 'gameScreen',
      null, {polling: 'raf', timeout: 10000});
  }
  await waitScene(page, 'Result');
  assert.equal(await page.evaluate(() => localStorage.getItem('dotpattern.mygame_level1')), '3');
});

// From now on, at every animation frame, the picture as the screen shows it (the page's canvas
// with the small one over it) set against the same frame painted whole on a canvas of its own,
// which leaves the page's frames as they are. `stopWatching` gives how many frames were checked,
// how many of them showed the small canvas, and the first that differed: its pixels and where.
const watchFrames = (page) => page.evaluate(() => {
  const t = window.dotpatternTest;
  const pixels = (canvas) => new Uint32Array(
    canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data.buffer);
  const seen = window.dotpatternFramesSeen = {frames: 0, small: 0, differing: null, on: true};
  const check = () => {
    if (!seen.on) return;
    const shown = t.shown(), painted = t.paintedWhole();
    // A touch catches the game's clock up as it comes: until the next frame paints those steps,
    // the picture on show is the state before them, with no whole repaint to set it against.
    if (!painted) {
      requestAnimationFrame(check);
      return;
    }
    const whole = pixels(painted), before = pixels(shown.canvas);
    seen.frames++;
    if (shown.small) seen.small++;
    let differing = 0, first = -1;
    for (let i = 0; i < before.length; i++) {
      if (before[i] === whole[i]) continue;
      if (first < 0) first = i;
      differing++;
    }
    if (differing && !seen.differing) {
      const w = shown.canvas.width;
      seen.differing = {frame: seen.frames, small: shown.small, differing,
        at: [first % w, Math.floor(first / w)]};
    }
    requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
});
const stopWatching = (page) => page.evaluate(() => {
  const seen = window.dotpatternFramesSeen;
  seen.on = false;
  return seen;
});

test('every frame painted where it changed, on the small canvas too, shows what a whole repaint paints',
  async () => {
  const {context, page} = await open(phone);
  const pointer = finger(page, context);
  await toLevelOne(page, pointer);
  await waitScene(page, 'gameScreen');
  const dots = (await pattern(page)).split(', ');
  await watchFrames(page);
  // The countdown ticking, the small canvas coming back after each change of the digits, into its
  // last seconds, where the bar turns thick, reaching beyond the place the small canvas holds.
  await page.waitForFunction(() => {
    const timer = document.querySelector('#controls [data-name="Timer"]');
    const seconds = timer && /(\d+) seconds?$/.exec(timer.textContent);
    return seconds && Number(seconds[1]) <= 2;
  }, null, {timeout: 20000});
  // A dot popping as the finger reaches it, the countdown still running.
  const from = await centreOf(page, 'Dot' + dots[0]), to = await centreOf(page, 'Dot' + dots[1]);
  await pointer.down(from);
  for (let step = 1; step <= 6; step++) {
    await pointer.move({x: from.x + (to.x - from.x) * step / 6, y: from.y + (to.y - from.y) * step / 6});
    await page.waitForTimeout(16);
  }
  await page.waitForTimeout(400);
  await pointer.up();
  const seen = await stopWatching(page);
  assert.equal(seen.differing, null, `of ${seen.frames} frames, one differs: ${JSON.stringify(seen.differing)}`);
  assert.ok(seen.small > 0, `the small canvas was on for none of the ${seen.frames} frames`);
});

test('zoom is allowed, and a pinch on the board neither zooms nor stops the play', async () => {
  const {context, page} = await open(phone);
  const viewport = await page.evaluate(() => document.querySelector('meta[name="viewport"]').content);
  assert.doesNotMatch(viewport, /user-scalable|maximum-scale/, viewport);
  const pointer = finger(page, context);
  const cdp = await context.newCDPSession(page);
  await toLevelOne(page, pointer);
  for (let question = 1; question <= 3; question++) {
    await waitScene(page, 'gameScreen');
    const dots = await pattern(page);
    await page.waitForTimeout(400);
    // Two fingers spread across the board, between its top rows (where no dot is), as a pinch
    // to zoom; on a page that let the browser have it, this gesture zooms fivefold.
    const top = await centreOf(page, 'Dot2'), middle = await centreOf(page, 'Dot5');
    const y = (top.y + middle.y) / 2;
    const fingers = (d) => [{x: top.x - d, y, id: 1}, {x: top.x + d, y, id: 2}];
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: fingers(20)});
    for (let d = 25; d <= 120; d += 5) {
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: fingers(d)});
      await page.waitForTimeout(8);
    }
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    assert.equal(await page.evaluate(() => visualViewport.scale), 1, 'the board is not zoomed');
    await draw(page, pointer, dots.split(', '));
    await page.waitForFunction(() => window.dotpatternTest.scene() !== 'gameScreen',
      null, {polling: 'raf', timeout: 10000});
  }
  await waitScene(page, 'Result');
  assert.equal(await page.evaluate(() => localStorage.getItem('dotpattern.mygame_level1')), '3');
  assert.equal(await page.evaluate(() => visualViewport.scale), 1);
});

test('a still screen paints nothing and wakes less and less often, and a touch is answered at once', async () => {
  // Every drawing call on any 2D canvas is counted, and every timer the page sets.
  const {context, page} = await open(phone, undefined, () => {
    window.canvasCalls = 0;
    const proto = CanvasRenderingContext2D.prototype;
    for (const name of ['fillRect', 'fill', 'stroke', 'fillText', 'clearRect']) {
      const original = proto[name];
      proto[name] = function (...args) { window.canvasCalls++; return original.apply(this, args); };
    }
    window.timers = 0;
    const setTimer = window.setTimeout;
    window.setTimeout = function (...args) { window.timers++; return setTimer.apply(this, args); };
  });
  await waitScene(page, 'Home');
  await page.waitForTimeout(500);
  const before = await page.evaluate(() => window.canvasCalls);
  assert.ok(before > 0, 'the home screen was drawn');
  await page.waitForTimeout(2000);
  assert.equal(await page.evaluate(() => window.canvasCalls), before);
  // Still for seconds: about a wake a second.
  await page.waitForTimeout(6000);
  const timers = await page.evaluate(() => window.timers);
  await page.waitForTimeout(3000);
  const wakes = await page.evaluate(() => window.timers) - timers;
  assert.ok(wakes >= 1 && wakes <= 4, `${wakes} wakes in 3 s of a still screen`);
  // A touch that changes the picture is drawn at once, its screen faded in within a few frames.
  const touched = Date.now();
  await finger(page, context).tap(await centreOf(page, 'Classic_btn'));
  await waitScene(page, 'Classic_screen');
  assert.ok(Date.now() - touched < 1000, `the next screen came ${Date.now() - touched} ms after the touch`);
  assert.ok(await page.evaluate(() => window.canvasCalls) > before);
});

test('a question left alone paints every other display frame, and a touch is painted at the next one', async () => {
  // The time of every frame's first drawing call, and of the finger's touch.
  const {context, page} = await open(phone, undefined, () => {
    window.paints = [];
    let last = -Infinity;
    const proto = CanvasRenderingContext2D.prototype;
    for (const name of ['fillRect', 'fill', 'stroke', 'fillText']) {
      const original = proto[name];
      proto[name] = function (...args) {
        const now = performance.now();
        if (now - last > 4) window.paints.push(now);
        last = now;
        return original.apply(this, args);
      };
    }
    addEventListener('touchstart', () => { window.touched = performance.now(); }, true);
  });
  const pointer = finger(page, context);
  await toLevelOne(page, pointer);
  await waitScene(page, 'gameScreen');
  const first = (await pattern(page)).split(', ')[0];
  const dot = await centreOf(page, 'Dot' + first);
  // The pattern's cue has run out: only the countdown moves.
  await page.waitForTimeout(1500);
  const since = await page.evaluate(() => performance.now());
  await page.waitForTimeout(1000);
  const watched = await page.evaluate((t) => window.paints.filter((p) => p > t).length, since);
  assert.ok(watched >= 20 && watched <= 40, `${watched} frames painted in a second of the countdown`);
  await pointer.down(dot);
  await page.waitForTimeout(250);
  const {touched, after} = await page.evaluate(() => ({touched: window.touched,
    after: window.paints.filter((p) => p > window.touched)}));
  assert.ok(after.length && after[0] - touched < 25, `the touch painted ${after[0] - touched} ms after it`);
  const rate = after.filter((p) => p - touched <= 200).length;
  assert.ok(rate >= 10, `${rate} frames painted in the 200 ms after the touch`);
  await pointer.up();
});

test('a still screen asks the page nothing, and follows the motion setting and the canvas size', async () => {
  // Every question a frame could ask: the media queries and the canvas's size on the page.
  const {page} = await open(phone, undefined, () => {
    window.asked = 0;
    const media = window.matchMedia;
    window.matchMedia = function (...args) { window.asked++; return media.apply(this, args); };
    for (const name of ['clientWidth', 'clientHeight']) {
      const original = Object.getOwnPropertyDescriptor(Element.prototype, name);
      Object.defineProperty(HTMLCanvasElement.prototype, name, {configurable: true,
        get() { window.asked++; return original.get.call(this); }});
    }
  });
  await waitScene(page, 'Home');
  await page.waitForTimeout(1000);
  const before = await page.evaluate(() => window.asked);
  await page.waitForTimeout(1000);
  assert.equal(await page.evaluate(() => window.asked), before, 'asked while nothing changed');
  assert.equal(await page.evaluate(() => window.dotpatternTest.reducedMotion()), false);
  await page.emulateMedia({reducedMotion: 'reduce'});
  await page.waitForFunction(() => window.dotpatternTest.reducedMotion(), null, {timeout: 5000});
  await page.setViewportSize({width: 844, height: 390});
  await page.waitForFunction(() => canvas.width === 844 * 3 && canvas.height === 390 * 3, null,
    {timeout: 5000});
});

// FNV-1a over each sample's bits, as tests/sdl_host_test.cpp takes the native tune's and click's.
const tuneDigest = 413544556;
const clickDigest = 3807578522;

test('the sound context is made before the first tap, and the tap starts the tune', async () => {
  const {context, page} = await open(phone, undefined, () => {
    window.sounds = [];
    window.buffers = [];
    window.AudioBuffer = class extends window.AudioBuffer {
      constructor(...args) {
        super(...args);
        window.buffers.push(this);
      }
    };
    const Context = window.AudioContext;
    window.AudioContext = class extends Context {
      constructor(...args) {
        super(...args);
        window.sounds.push('context');
      }
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      window.sounds.push(this.loop ? 'tune' : 'click');
      return start.apply(this, args);
    };
  });
  await waitScene(page, 'Home');
  await page.waitForFunction(() => window.sounds.includes('context'));
  // Time enough to make the whole tune: it still waits for the player.
  await page.waitForTimeout(1500);
  assert.deepEqual(await page.evaluate(() => window.sounds), ['context']);
  await finger(page, context).tap(await centreOf(page, 'Classic_btn'));
  await page.waitForFunction(() => window.sounds.includes('tune'), null, {timeout: 5000});
  assert.equal(await page.evaluate(() => window.sounds.filter((s) => s === 'context').length), 1);
  // The samples the browser plays are the game's own, to the last bit, though its own Math
  // functions work out the sines and exponentials.
  const digests = await page.evaluate(() => window.buffers.map((buffer) => {
    const bits = new Uint32Array(buffer.getChannelData(0).slice().buffer);
    let digest = 2166136261;
    for (const word of bits) digest = Math.imul(digest ^ word, 16777619) >>> 0;
    return digest;
  }));
  assert.deepEqual(digests, [clickDigest, tuneDigest]);
});

// Watches the worker the page registers: window.workerState settles as 'activated' or 'redundant',
// window.workerAfterFirstFrame says whether it was registered after the first frame was drawn.
const watchWorker = () => {
  const register = ServiceWorkerContainer.prototype.register;
  ServiceWorkerContainer.prototype.register = function (...args) {
    window.workerAfterFirstFrame = window.dotpatternFirstFrame !== undefined;
    const registered = register.apply(this, args);
    window.workerState = registered.then((registration) => {
      const worker = registration.installing || registration.waiting || registration.active;
      return new Promise((resolve) => {
        const settled = () => {
          if (worker.state === 'activated' || worker.state === 'redundant') resolve(worker.state);
        };
        worker.addEventListener('statechange', settled);
        settled();
      });
    });
    return registered;
  };
};
const workerSettled = async (page) => {
  await page.waitForFunction(() => window.workerState !== undefined, null, {timeout: 10000});
  return page.evaluate(() => window.workerState);
};
const kept = (page) => page.evaluate(async () => {
  const names = await caches.keys();
  const files = [];
  for (const name of names) {
    for (const request of await (await caches.open(name)).keys()) files.push(new URL(request.url).pathname.slice(1));
  }
  return files.sort();
});

test('a first visit downloads each file once, and of the icons only the two small PNGs the browser asks for', async (t) => {
  const server = await flakyServer(site);
  t.after(() => server.close());
  const {page} = await open(phone, server.url, watchWorker);
  assert.equal(await workerSettled(page), 'activated');
  // The worker's download and install wait for the game's first frame.
  assert.equal(await page.evaluate(() => window.workerAfterFirstFrame), true);
  await page.waitForFunction(() => window.dotpatternFirstFrame !== undefined, null, {timeout: 10000});
  // The icons are the browser's own asks (a tab's icon, the manifest's), not the worker's.
  for (const file of ['index.html', 'start.js', 'dotpattern.js', 'dotpattern.wasm', 'manifest.webmanifest', 'sw.js']) {
    const count = server.served.filter((path) => path === file).length;
    assert.ok(count <= 1, `${file} came ${count} times: ${server.served.join(' ')}`);
  }
  // The tab's icon and the manifest's smallest: never the large ones, nor the worker's own asks,
  // and together within a twentieth of the page's files (as sent gzipped).
  const icons = server.served.filter((path) => path.endsWith('.png'));
  assert.ok(icons.every((path) => ['icon-48.png', 'icon-192.png'].includes(path)) &&
    new Set(icons).size === icons.length, server.served.join(' '));
  const bytes = (files) => files.reduce((sum, file) => sum + statSync(join(site, file)).size, 0);
  const pageBytes = bytes(['index.html', 'start.js', 'dotpattern.js', 'dotpattern.wasm', 'manifest.webmanifest', 'sw.js']
    .map((file) => file + '.gz'));
  assert.ok(bytes(icons) <= pageBytes * 0.05, `${bytes(icons)} bytes of icons to ${pageBytes} of the page`);
  for (const file of ['', 'index.html', 'start.js', 'dotpattern.js', 'dotpattern.wasm']) {
    assert.ok((await kept(page)).includes(file), `${file || './'} is kept`);
  }
});

test('the worker keeps nothing when the server holds another build\'s page', async (t) => {
  // The game of this build with the page of another: the worker of this build must not keep them.
  const server = await flakyServer(site);
  t.after(() => server.close());
  server.change('index.html', readFileSync(join(site, 'index.html'), 'utf8') + '<!-- another build -->\n');
  const {page} = await open(phone, server.url, watchWorker);
  assert.equal(await workerSettled(page), 'redundant');
  assert.deepEqual(await kept(page), []);
});

test('on a network that never answers, the kept page draws within a second', async (t) => {
  assert.ok(site, 'DOTPATTERN_SITE names the built site');
  const server = await flakyServer(site);
  t.after(() => server.close());
  const {page} = await open(phone, server.url);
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
