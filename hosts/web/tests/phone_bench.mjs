// The page's figures in a phone's hand, for each site folder given (default build-web/site), in
// one run so a build can be set against an older one: the board's shape after turning the phone
// and after the address bar shows, the first frame on a network that never answers, main-thread
// task time on a still home screen (at 1x and 4x CPU slow-down), the longest task after the first frame (also at 4x CPU
// slow-down), at 4x the main thread's tasks at the first tap, while a countdown runs and while a
// stroke is drawn (from a trace), when the wasm is fetched against the JS, and the bytes sent to a
// browser that takes gzip. Each site is served by hosts/web/serve.py. It ends with a summary: for
// each site the medians of the first tap, the countdown and the stroke.
//   node phone_bench.mjs [SITE...]
//   RUNS=n node phone_bench.mjs [SITE...]       the first tap, countdown and stroke n times a site,
//                                               in turns (1 unless given)
//   TAP_RUNS=n node phone_bench.mjs [SITE...]   the first tap alone, n times a site in turns
//   STILL_RUNS=n node phone_bench.mjs [SITE...] the still home screen alone at 4x, n times a site in turns
import {spawn, execFileSync} from 'node:child_process';
import {request as httpRequest} from 'node:http';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, dirname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';
import {flakyServer, traced} from './bench_kit.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const sites = process.argv.slice(2).length ? process.argv.slice(2) : [join(root, 'build-web', 'site')];
const browserPath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function browser(t) {
  const folder = mkdtempSync(join(tmpdir(), 'dotpattern-bench-'));
  // Playwright's waits run an eval the page's Content-Security-Policy refuses; the policy costs
  // the page nothing measurable, so the figures are those of the page as served.
  const context = await chromium.launchPersistentContext(folder, {executablePath: browserPath,
    headless: true, args: flags, ...phone, bypassCSP: true});
  t.push(async () => { await context.close(); rmSync(folder, {recursive: true, force: true}); });
  return {context, page: context.pages()[0] || await context.newPage()};
}

const waitScene = (page, name) => page.waitForFunction(
  (n) => window.dotpatternTest && window.dotpatternTest.scene() === n, name, {polling: 'raf', timeout: 15000});
const rect = (page, name) => page.evaluate((n) => window.dotpatternTest.rect(n), name);

async function tapName(page, session, name) {
  const h = await page.waitForFunction((n) => {
    const t = window.dotpatternTest; const r = t && t.scene() !== '' && t.rect(n);
    return r && r.visible && r.interactable && r;
  }, name, {polling: 'raf', timeout: 15000});
  const r = await h.jsonValue();
  const p = {x: r.x + r.width / 2, y: r.y + r.height / 2, id: 1};
  await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [p]});
  await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

// Columns over rows of the board's dots, and the first dot's size, in CSS pixels.
async function boardShape(page) {
  const d1 = await rect(page, 'Dot1'), d2 = await rect(page, 'Dot2'), d4 = await rect(page, 'Dot4');
  return `column/row spacing ${((d2.x - d1.x) / (d4.y - d1.y)).toFixed(2)}, dot ${d1.width.toFixed(0)}x${d1.height.toFixed(0)} px`;
}

async function turned(url, t) {
  const {context, page} = await browser(t);
  const session = await context.newCDPSession(page);
  await page.goto(url + '?test');
  await waitScene(page, 'Home');
  await tapName(page, session, 'Classic_btn');
  await tapName(page, session, 'normal');
  await tapName(page, session, 'Level1_btn');
  await waitScene(page, 'gameScreen');
  const out = [`upright ${await boardShape(page)}`];
  for (const [w, h, what] of [[844, 390, 'turned'], [390, 764, 'address bar shown']]) {
    await page.setViewportSize({width: w, height: h});
    await page.waitForFunction(([w, h]) => canvas.width === w * 3 && canvas.height === h * 3, [w, h], {polling: 'raf'});
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    out.push(`${what} ${await boardShape(page)}`);
  }
  return out.join('; ');
}

// At `slowdown`, once the page has settled: the tune made (a few seconds of frames at 4x) and the
// picture still for a while.
async function stillTaskTime(url, t, slowdown) {
  const {context, page} = await browser(t);
  const session = await context.newCDPSession(page);
  if (slowdown > 1) await session.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
  await session.send('Performance.enable');
  await page.goto(url);
  await page.waitForFunction(() => window.dotpatternFirstFrame !== undefined, null, {timeout: 60000});
  await sleep(3000 * slowdown);
  const metric = async () => (await session.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const before = await metric();
  await sleep(5000);
  return `${((await metric() - before) * 1000).toFixed(0)} ms of main-thread tasks in 5 s`;
}

async function longestTask(url, t, slowdown) {
  const {context, page} = await browser(t);
  const session = await context.newCDPSession(page);
  if (slowdown > 1) await session.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
  await page.addInitScript(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.longTasks.push([e.startTime, e.duration]);
    }).observe({type: 'longtask', buffered: true});
  });
  await page.goto(url);
  await page.waitForFunction(() => window.dotpatternFirstFrame !== undefined, null, {timeout: 60000});
  await sleep(4000 * slowdown);
  const tasks = await page.evaluate(() => window.longTasks.filter(([s]) => s >= window.dotpatternFirstFrame));
  const longest = tasks.reduce((m, [, d]) => Math.max(m, d), 0);
  return longest ? `${longest.toFixed(0)} ms (${tasks.length} tasks over 50 ms)` : 'no task over 50 ms';
}

// The page's main-thread tasks while `action` runs, from a trace: the longest, how many took over
// 16 ms, and their time per second of the action, with the main thread's work outside any task
// (the canvas's copy for the screen, ProduceCanvasResource, runs between tasks and is seen only
// with the "blink" category).
async function mainThread(session, action) {
  const {events, seconds} = await traced(session, action);
  const thread = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain');
  // The outermost tasks only: a task run inside another (a nested loop) is not counted twice.
  const runs = events.filter((e) => e.ph === 'X' && e.pid === thread.pid && e.tid === thread.tid &&
    (e.name === 'ThreadControllerImpl::RunTask' || e.name === 'RunTask')).sort((a, b) => a.ts - b.ts);
  const outer = [];
  let end = -Infinity;
  for (const e of runs) {
    if (e.ts >= end) outer.push(e);
    end = Math.max(end, e.ts + e.dur);
  }
  const tasks = outer.map((e) => e.dur / 1000);
  const longest = tasks.reduce((m, d) => Math.max(m, d), 0);
  // Plus the outermost events that lie outside every task.
  const loose = [];
  let task = 0, looseEnd = -Infinity;
  for (const e of events.filter((e) => e.ph === 'X' && e.pid === thread.pid && e.tid === thread.tid &&
    e.name !== 'ThreadControllerImpl::RunTask' && e.name !== 'RunTask').sort((a, b) => a.ts - b.ts)) {
    while (task < outer.length && outer[task].ts + outer[task].dur <= e.ts) task++;
    const inTask = task < outer.length && outer[task].ts <= e.ts;
    if (inTask || e.ts < looseEnd) continue;
    loose.push(e.dur / 1000);
    looseEnd = e.ts + e.dur;
  }
  const outside = loose.reduce((s, d) => s + d, 0);
  const total = tasks.reduce((s, d) => s + d, 0) + outside;
  // The tasks that handled the finger's events themselves (the rest is frames and their commits).
  const dispatches = events.filter((e) => e.ph === 'X' && e.tid === thread.tid && e.pid === thread.pid &&
    e.name === 'EventDispatch' && /^(touch|pointer)/.test(e.args?.data?.type || ''));
  const handling = outer.filter((t) => dispatches.some((e) => e.ts >= t.ts && e.ts < t.ts + t.dur))
    .reduce((m, t) => Math.max(m, t.dur / 1000), 0);
  figures = {longest, over16: tasks.filter((d) => d > 16).length, perSecond: total / seconds,
    long: whatLong(events, thread, outer)};
  return `longest task ${longest.toFixed(0)} ms, ${tasks.filter((d) => d > 16).length} over 16 ms, ` +
    `${(total / seconds).toFixed(0)} ms of tasks a second (${(outside / seconds).toFixed(0)} of it outside tasks), ` +
    `longest touch event task ${handling.toFixed(0)} ms ` +
    `(a second of them: ${madeOf(events, thread, outer, seconds)})`;
}

// Each task over 16 ms: its time and the three longest events in it (at any depth) that are not the
// task's own wrappers.
function whatLong(events, thread, outer) {
  const wrappers = /^(ThreadControllerImpl::RunTask|RunTask|AsyncTask Run|v8\.callFunction|Blink\.|PageAnimator|FrameRequestCallbackCollection|WebFrameWidgetImpl::BeginMainFrame|LocalFrameView::Run|LocalFrameView::UpdateStyleAndLayout|ProxyMain|Scheduler)/;
  return outer.filter((t) => t.dur > 16000).map((t) => {
    const inner = events.filter((e) => e.ph === 'X' && e.pid === thread.pid && e.tid === thread.tid &&
      e !== t && e.ts >= t.ts && e.ts + e.dur <= t.ts + t.dur && !wrappers.test(e.name))
      .sort((a, b) => b.dur - a.dur).slice(0, 3);
    return `${(t.dur / 1000).toFixed(0)} ms [` +
      inner.map((e) => `${e.name} ${(e.dur / 1000).toFixed(1)}`).join(', ') + ']';
  }).join('; ');
}

// The last trace's longest task, its count of tasks over 16 ms and its ms of tasks a second.
let figures = {};

// Each site's figures of each traced action ('first tap', 'countdown running', 'stroke drawn'),
// one a run, for the summary.
const measured = sites.map(() => new Map());
function keep(site, action) {
  const runs = measured[sites.indexOf(site)];
  if (!runs.has(action)) runs.set(action, []);
  runs.get(action).push(figures);
}

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// The medians of every site's traced actions, each with the runs' own figures after it.
function summary() {
  console.log('== summary at 4x CPU slow-down, medians (each run in brackets)');
  for (const [i, site] of sites.entries()) {
    console.log(site);
    for (const [action, runs] of measured[i]) {
      const of = (key, digits = 0) => `${median(runs.map((f) => f[key])).toFixed(digits)} (` +
        runs.map((f) => f[key].toFixed(digits)).join(' ') + ')';
      console.log(`  ${action}, ${runs.length} runs: longest task ${of('longest')} ms, ${of('over16')} ` +
        `over 16 ms, ${of('perSecond')} ms of tasks a second`);
    }
  }
}

// What the tasks are made of: the events directly under them, the four that took the most time,
// in ms a second (the game's frame runs in the animation frame's FireAnimationFrame, the canvas
// goes to the screen in the frame's update and paint).
function madeOf(events, thread, outer, seconds) {
  const inside = events.filter((e) => e.ph === 'X' && e.pid === thread.pid && e.tid === thread.tid &&
    e.name !== 'ThreadControllerImpl::RunTask' && e.name !== 'RunTask').sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const byName = new Map();
  let task = 0, end = -Infinity;
  for (const e of inside) {
    while (task < outer.length && outer[task].ts + outer[task].dur <= e.ts) { task++; end = -Infinity; }
    const t = outer[task];
    if (!t || e.ts < t.ts || e.ts < end) continue;
    end = e.ts + e.dur;
    byName.set(e.name, (byName.get(e.name) || 0) + e.dur / 1000);
  }
  return [...byName].sort((a, b) => b[1] - a[1]).slice(0, 4)
    .map(([name, ms]) => `${name} ${(ms / seconds).toFixed(0)}`).join(', ');
}

// The first tap on Home and the scene change it brings, traced.
const firstTap = (page, session) => mainThread(session, async () => {
  await tapName(page, session, 'Classic_btn');
  await sleep(1000);
});

// Home at 4x CPU slow-down, once the tune has had time to be made.
async function settledHome(url, t) {
  const {context, page} = await browser(t);
  const session = await context.newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await page.goto(url + '?test');
  await waitScene(page, 'Home');
  await sleep(8000);
  return {page, session};
}

// At 4x CPU slow-down: the first tap on Home, a running countdown of level 1's first question, and
// a stroke drawn over its dots.
async function inPlay(site, url, t) {
  const {page, session} = await settledHome(url, t);
  const out = [];
  out.push(`first tap: ${await firstTap(page, session)}`);
  keep(site, 'first tap');
  await waitScene(page, 'Classic_screen');
  await tapName(page, session, 'normal');
  await tapName(page, session, 'Level1_btn');
  await waitScene(page, 'gameScreen');
  await sleep(1500);
  out.push(`countdown running: ${await mainThread(session, () => sleep(2000))}`);
  keep(site, 'countdown running');
  const centres = [];
  for (const dot of [1, 2, 3, 6, 9, 8, 7, 4, 5]) {
    const r = await rect(page, 'Dot' + dot);
    centres.push({x: r.x + r.width / 2, y: r.y + r.height / 2, id: 1});
  }
  out.push(`stroke drawn: ${await mainThread(session, async () => {
    await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [centres[0]]});
    for (let i = 1; i < centres.length; i++) {
      const a = centres[i - 1], b = centres[i];
      for (let step = 1; step <= 6; step++) {
        await session.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [
          {x: a.x + (b.x - a.x) * step / 6, y: a.y + (b.y - a.y) * step / 6, id: 1}]});
        await sleep(16);
      }
    }
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  })}`);
  keep(site, 'stroke drawn');
  return out.join('; ');
}

async function loadOrder(url, t) {
  const {page} = await browser(t);
  await page.goto(url);
  await page.waitForFunction(() => window.dotpatternFirstFrame !== undefined);
  const [js, wasm] = await page.evaluate(() => ['dotpattern.js', 'dotpattern.wasm'].map((f) => {
    const e = performance.getEntriesByType('resource').find((r) => r.name.endsWith(f));
    return e && [e.startTime, e.responseEnd];
  }));
  return `js ${js[0].toFixed(0)}-${js[1].toFixed(0)} ms, wasm ${wasm[0].toFixed(0)}-${wasm[1].toFixed(0)} ms: ` +
    (wasm[0] < js[1] ? 'fetched in parallel' : 'fetched after the JS');
}

async function deadNetwork(site, t) {
  const server = await flakyServer(site);
  t.push(async () => server.close());
  const {page} = await browser(t);
  await page.goto(server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => window.dotpatternFirstFrame !== undefined);
  await sleep(500);
  server.hang = true;
  const limit = 15000;
  const started = Date.now();
  try {
    await page.goto(server.url, {waitUntil: 'commit', timeout: limit});
    await page.waitForFunction(() => window.dotpatternFirstFrame !== undefined, null,
      {timeout: Math.max(1, limit - (Date.now() - started)), polling: 50});
    return `first frame ${Date.now() - started} ms after navigation`;
  } catch {
    return `no frame within ${limit / 1000} s`;
  }
}

// The bytes a browser that takes gzip is sent for the page, the JS and the wasm.
function served(url) {
  return Promise.all(['', 'dotpattern.js', 'dotpattern.wasm'].map((path) => new Promise((resolve, reject) => {
    httpRequest(url + path, {headers: {'Accept-Encoding': 'gzip, br'}}, (res) => {
      let bytes = 0;
      res.on('data', (c) => { bytes += c.length; });
      res.on('end', () => resolve([bytes, res.headers['content-encoding'] || 'none']));
    }).on('error', reject).end();
  }))).then((all) => `${(all.reduce((s, [b]) => s + b, 0) / 1024).toFixed(0)} KB sent (` +
    all.map(([, e]) => e).join(', ') + ')');
}

async function serve(site, cleanups) {
  const port = 8900 + Math.floor(Math.random() * 90);
  const server = spawn('python3', [join(root, 'hosts', 'web', 'serve.py'), site, String(port)], {stdio: 'ignore'});
  cleanups.push(async () => server.kill());
  await sleep(600);
  return `http://127.0.0.1:${port}/`;
}

// `runs` times for each site in turns, each on a fresh server and browser: `measure(site, url,
// cleanups)` gives the run's line.
async function inTurns(runs, measure) {
  for (let run = 0; run < runs; run++) {
    for (const site of sites) {
      const cleanups = [];
      try {
        console.log(`${site} run ${run + 1}: ${await measure(site, await serve(site, cleanups), cleanups)}`);
      } finally {
        for (const c of cleanups.reverse()) await c().catch(() => {});
      }
    }
  }
}

// TAP_RUNS=n: only the first tap at 4x, n times for each site in turns, and the medians.
if (process.env.TAP_RUNS) {
  await inTurns(Number(process.env.TAP_RUNS), async (site, url, cleanups) => {
    const {page, session} = await settledHome(url, cleanups);
    const line = `first tap: ${await firstTap(page, session)}`;
    keep(site, 'first tap');
    return figures.long ? `${line}\n  over 16 ms: ${figures.long}` : line;
  });
  summary();
  process.exit(0);
}

// STILL_RUNS=n: only the still home screen at 4x, n times for each site in turns, and the medians.
if (process.env.STILL_RUNS) {
  const still = sites.map(() => []);
  await inTurns(Number(process.env.STILL_RUNS), async (site, url, cleanups) => {
    const line = await stillTaskTime(url, cleanups, 4);
    still[sites.indexOf(site)].push(parseFloat(line));
    return `still home screen, 4x CPU slow-down: ${line}`;
  });
  console.log('== summary at 4x CPU slow-down, medians (each run in brackets)');
  for (const [i, site] of sites.entries()) {
    console.log(`${site}\n  still home screen, ${still[i].length} runs: ${median(still[i])} (${still[i].join(' ')}) ms ` +
      'of main-thread tasks in 5 s');
  }
  process.exit(0);
}

for (const site of sites) {
  const port = 8900 + Math.floor(Math.random() * 90);
  const server = spawn('python3', [join(root, 'hosts', 'web', 'serve.py'), site, String(port)], {stdio: 'ignore'});
  const cleanups = [];
  try {
    await sleep(600);
    const url = `http://127.0.0.1:${port}/`;
    console.log(`== ${site}`);
    console.log(`turning the phone mid question: ${await turned(url, cleanups)}`);
    console.log(`still home screen: ${await stillTaskTime(url, cleanups, 1)}`);
    console.log(`still home screen, 4x CPU slow-down: ${await stillTaskTime(url, cleanups, 4)}`);
    console.log(`longest task after the first frame: ${await longestTask(url, cleanups, 1)}`);
    console.log(`longest task after the first frame, 4x CPU slow-down: ${await longestTask(url, cleanups, 4)}`);
    console.log(`load order: ${await loadOrder(url, cleanups)}`);
    console.log(`network that never answers: ${await deadNetwork(site, cleanups)}`);
    console.log(`serving to a browser that takes gzip: ${await served(url)}`);
  } finally {
    for (const c of cleanups) await c().catch(() => {});
    server.kill();
  }
}
console.log('== at 4x CPU slow-down, in turns');
await inTurns(Number(process.env.RUNS || 1), inPlay);
summary();
