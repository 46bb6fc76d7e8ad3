// Finds what the page's long main-thread tasks after the first frame are made of: a performance
// trace and a JavaScript profile of a visit at 4x CPU slow-down; for each task over 30 ms (OVER) the
// trace events under it that took the most time, the longest busy run of the profile after the
// first frame with the functions it ran, and every canvas commit (ProduceCanvasResource). Serves
// build-web/site (or the folder given); run after scripts/web build. For wasm function names,
// serve a site whose wasm was linked with --profiling-funcs.
//   node trace_tasks.mjs [SITE] [SLOWDOWN]
// Environment: OVER=ms the tasks shown (30), DEPTH=n events a task (8), FUNCTIONS=n the
// functions its profile samples were in, ARGS=1 their arguments, INIT='js' a script run in the
// page before its own, NOWAIT=1 no Playwright evaluate in the page, WINDOW=1 what ran between the
// first two canvas commits, TAP=name a finger's tap on that widget once the page has settled (the
// page opened with ?test), and a second later the trace ends.
import {spawn, execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, dirname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const site = process.argv[2] || join(root, 'build-web', 'site');
const slowdown = Number(process.argv[3] || 4);
const port = 9000 + Math.floor(Math.random() * 90);
const server = spawn('python3', [join(root, 'hosts', 'web', 'serve.py'), site, String(port)], {stdio: 'ignore'});
const folder = mkdtempSync(join(tmpdir(), 'dotpattern-trace-'));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
try {
  await sleep(600);
  // Playwright's waits run an eval the page's Content-Security-Policy refuses.
  const context = await chromium.launchPersistentContext(folder, {
    bypassCSP: true,
    executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
    headless: true, args: ['--disable-gpu', '--disable-quic', '--no-first-run'],
    viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
  const page = context.pages()[0];
  const session = await context.newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
  const events = [];
  session.on('Tracing.dataCollected', ({value}) => events.push(...value));
  const finished = new Promise((r) => session.once('Tracing.tracingComplete', r));
  await session.send('Tracing.start', {transferMode: 'ReportEvents', traceConfig: {includedCategories: [
    'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.execute', 'blink',
    'disabled-by-default-v8.compile', 'toplevel', 'loading', 'webaudio']}});
  await session.send('Profiler.enable');
  await session.send('Profiler.setSamplingInterval', {interval: 200});
  await session.send('Profiler.start');
  // The first frame marked in the trace as it is drawn.
  await page.addInitScript(() => {
    let at;
    Object.defineProperty(window, 'dotpatternFirstFrame', {configurable: true, get: () => at,
      set: (v) => { at = v; console.timeStamp('first frame'); }});
  });
  if (process.env.INIT) await page.addInitScript(process.env.INIT);
  await page.goto(`http://127.0.0.1:${port}/${process.env.TAP ? '?test' : ''}`);
  // Playwright's own script, put into the page by its first evaluate, would show in the trace.
  if (!process.env.NOWAIT) {
    await page.waitForFunction(() => window.dotpatternFirstFrame !== undefined, null, {timeout: 60000});
  }
  await sleep(4000 * slowdown);
  if (process.env.TAP) {
    const r = await (await page.waitForFunction((n) => {
      const r = window.dotpatternTest && window.dotpatternTest.rect(n);
      return r && r.visible && r.interactable && r;
    }, process.env.TAP, {polling: 'raf', timeout: 15000})).jsonValue();
    await page.evaluate(() => console.timeStamp('tap'));
    const p = {x: r.x + r.width / 2, y: r.y + r.height / 2, id: 1};
    await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [p]});
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await sleep(1000 * slowdown);
  }
  const {profile} = await session.send('Profiler.stop');
  await session.send('Tracing.end');
  await finished;
  await context.close();
  // The page's main thread: the one that ran the game's frames.
  const main = events.find((e) => e.name === 'FunctionCall' || e.name === 'FireAnimationFrame');
  const thread = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X');
  const clock = events.find((e) => e.name === 'TimeStamp' && e.args.data.message === 'first frame');
  const over = Number(process.env.OVER || 30);
  const tasks = thread.filter((e) => e.name === 'ThreadControllerImpl::RunTask' && e.dur > over * 1000 &&
    e.ts + e.dur > clock.ts);
  // The profile's samples by time, to tell what each long task ran.
  const byNode = new Map(profile.nodes.map((n) => [n.id, n]));
  const up = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) up.set(c, n.id);
  const sampled = [];
  for (let i = 0, at = profile.startTime; i < profile.samples.length; i++) {
    at += profile.timeDeltas[i];
    sampled.push([at, profile.samples[i]]);
  }
  for (const task of tasks) {
    if (process.env.FUNCTIONS) {
      // The functions the task's samples were in (themselves or below), the most first.
      const within = sampled.filter(([at]) => at >= task.ts && at <= task.ts + task.dur);
      const counts = new Map();
      for (const [, id] of within) {
        const seen = new Set();
        for (let n = id; n !== undefined; n = up.get(n)) {
          const f = (byNode.get(n).callFrame.functionName || '(anonymous)').slice(0, 90);
          if (!seen.has(f)) { seen.add(f); counts.set(f, (counts.get(f) || 0) + 1); }
        }
      }
      const top = [...counts].sort((a, b) => b[1] - a[1]).slice(0, Number(process.env.FUNCTIONS));
      console.log(`  ${within.length} samples: ` + top.map(([f, c]) => `${f} ${(100 * c / within.length).toFixed(0)}%`).join('\n    '));
    }
    const inner = thread.filter((e) => e !== task && e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur)
      .sort((a, b) => b.dur - a.dur).slice(0, process.env.DEPTH ? Number(process.env.DEPTH) : 8);
    console.log(`task ${(task.dur / 1000).toFixed(0)} ms at ${((task.ts - clock.ts) / 1000).toFixed(0)} ms from the first frame`);
    for (const e of inner) {
      const data = e.args && e.args.data;
      const what = process.env.ARGS ? JSON.stringify(e.args).slice(0, 200) :
        data && (data.functionName || data.url || data.type || data.frame) || '';
      console.log(`  ${(e.dur / 1000).toFixed(1)} ms ${e.name} ${what}`.slice(0, 160));
    }
  }
  // The longest run of busy samples in the profile after the first frame, and what ran in it.
  const afterFirst = events.find((e) => e.name === 'TimeStamp' && e.args.data.message === 'first frame').ts;
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parents = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parents.set(c, n.id);
  let t = profile.startTime, runStart = 0, run = [], best = [], bestStart = 0, bestEnd = 0;
  for (let i = 0; i < profile.samples.length; i++) {
    t += profile.timeDeltas[i];
    const name = byId.get(profile.samples[i]).callFrame.functionName;
    if (name === '(idle)' || name === '(program)' || t < afterFirst) {
      if (run.length && t - runStart > bestEnd - bestStart) { best = run; bestStart = runStart; bestEnd = t; }
      run = [];
    } else {
      if (!run.length) runStart = t;
      run.push(profile.samples[i]);
    }
  }
  const self = new Map(), total = new Map();
  for (const id of best) {
    const f = byId.get(id).callFrame.functionName || '(anonymous)';
    self.set(f, (self.get(f) || 0) + 1);
    const seen = new Set();
    for (let n = id; n !== undefined; n = parents.get(n)) {
      const g = byId.get(n).callFrame.functionName || '(anonymous)';
      if (!seen.has(g)) { seen.add(g); total.set(g, (total.get(g) || 0) + 1); }
    }
  }
  const share = (m) => [...m].sort((a, b) => b[1] - a[1]).slice(0, 12)
    .map(([f, c]) => `${f} ${(100 * c / best.length).toFixed(0)}%`).join(', ');
  console.log(`longest busy run in the profile: ${((bestEnd - bestStart) / 1000).toFixed(0)} ms, ` +
    `${((bestStart - profile.startTime) / 1000).toFixed(0)} ms after the profile began`);
  console.log(`  self: ${share(self)}`);
  console.log(`  total: ${share(total)}`);
  if (process.env.WINDOW) {
    const produces = thread.filter((e) => e.name === 'Canvas2DResourceProvider::ProduceCanvasResource');
    const from = produces[0].ts + produces[0].dur, to = produces[1].ts;
    const all = events.filter((e) => e.pid === main.pid && e.ts > from && e.ts < to);
    const names = new Map();
    for (const e of all) names.set(e.name, (names.get(e.name) || 0) + 1);
    console.log([...names].map(([n, c]) => `${n}:${c}`).join(' '));
    for (const e of all.filter((e) => /Invalidat|Schedule|Font|Resource|Load|Paint|Canvas|Style|Layout/.test(e.name)).slice(0, 30))
      console.log(`  ${((e.ts - clock.ts) / 1000).toFixed(0)} ${e.name} ${JSON.stringify(e.args).slice(0, 150)}`);
  }
  for (const e of thread.filter((e) => e.name === 'Canvas2DResourceProvider::ProduceCanvasResource'))
    console.log(`canvas commit ${(e.dur / 1000).toFixed(1)} ms at ${((e.ts - clock.ts) / 1000).toFixed(0)} ms`);
  const tapped = events.find((e) => e.name === 'TimeStamp' && e.args.data.message === 'tap');
  if (tapped) console.log(`the tap at ${((tapped.ts - clock.ts) / 1000).toFixed(0)} ms from the first frame`);
  console.log(`${tasks.length} tasks over ${over} ms`);
} finally {
  server.kill();
  rmSync(folder, {recursive: true, force: true});
}
