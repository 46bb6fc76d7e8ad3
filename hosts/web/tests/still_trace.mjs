// Lists what the main thread does on a still home screen: a trace of the same five seconds that
// phone_bench.mjs counts (from 3 s x the slow-down after the first frame), with every task by what
// ran in it (an animation frame, a timer, an idle callback, an event, a garbage collection, the
// browser's own), how many and their time, the page's main-thread task time over those seconds
// from the same metric the bench reads, and with LIST=1 every task in order (with DEPTH=n the n
// longest events in each). A bare page that sets a timer each second measures about 17 ms here at
// 4x, one with no timer about 2: each wake costs some 3 ms of the browser's own.
//   node still_trace.mjs [SITE] [SLOWDOWN]
// Environment: FROM=ms the wait after the first frame (3000 x the slow-down), FOR=ms the trace's
// length (5000), PROFILE=n the n functions the profile's busy samples were in most (for names,
// serve a site whose wasm was linked with --profiling-funcs).
import {spawn, execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, dirname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const site = process.argv[2] || join(root, 'build-web', 'site');
const slowdown = Number(process.argv[3] || 4);
const port = 9100 + Math.floor(Math.random() * 90);
const server = spawn('python3', [join(root, 'hosts', 'web', 'serve.py'), site, String(port)], {stdio: 'ignore'});
const folder = mkdtempSync(join(tmpdir(), 'dotpattern-still-'));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// The events that say what a task ran, the first found under it naming it.
const kinds = [
  ['FireAnimationFrame', 'animation frame'], ['TimerFire', 'timer'], ['FireIdleCallback', 'idle callback'],
  ['EventDispatch', 'event'], ['MajorGC', 'GC'], ['MinorGC', 'GC'], ['V8.GCScavenger', 'GC'],
  ['V8.GC_MC_BACKGROUND', 'GC'], ['V8.GCFinalizeMC', 'GC'], ['BlinkGC.AtomicPhase', 'GC'],
  ['FunctionCall', 'script'], ['v8.callFunction', 'script'], ['ParseHTML', 'parse'],
  ['UpdateLayoutTree', 'style'], ['Layout', 'layout'], ['Paint', 'paint'], ['UpdateLayer', 'paint'],
];
try {
  await sleep(600);
  const context = await chromium.launchPersistentContext(folder, {
    bypassCSP: true,
    executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
    headless: true, args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
    viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
  const page = context.pages()[0];
  const session = await context.newCDPSession(page);
  if (slowdown > 1) await session.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
  await session.send('Performance.enable');
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForFunction(() => window.dotpatternFirstFrame !== undefined, null, {timeout: 60000});
  await sleep(process.env.FROM !== undefined ? Number(process.env.FROM) : 3000 * slowdown);
  const events = [];
  session.on('Tracing.dataCollected', ({value}) => events.push(...value));
  const finished = new Promise((r) => session.once('Tracing.tracingComplete', r));
  await session.send('Tracing.start', {transferMode: 'ReportEvents', traceConfig: {includedCategories: [
    'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'toplevel', 'blink', 'blink_gc',
    '__metadata']}});
  const metric = async () => (await session.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  if (process.env.PROFILE) {
    await session.send('Profiler.enable');
    await session.send('Profiler.setSamplingInterval', {interval: 100});
    await session.send('Profiler.start');
  }
  const before = await metric();
  await sleep(Number(process.env.FOR || 5000));
  const taskTime = (await metric() - before) * 1000;
  const profile = process.env.PROFILE && (await session.send('Profiler.stop')).profile;
  await session.send('Tracing.end');
  await finished;
  await context.close();
  const thread = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain');
  const mine = events.filter((e) => e.ph === 'X' && e.pid === thread.pid && e.tid === thread.tid)
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const isTask = (e) => e.name === 'ThreadControllerImpl::RunTask' || e.name === 'RunTask';
  const outer = [];
  let end = -Infinity;
  for (const e of mine.filter(isTask)) {
    if (e.ts >= end) outer.push(e);
    end = Math.max(end, e.ts + e.dur);
  }
  const start = outer.length ? outer[0].ts : 0;
  const groups = new Map();
  const lines = [];
  for (const task of outer) {
    const inside = mine.filter((e) => !isTask(e) && e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur);
    let kind = 'browser';
    for (const [name, what] of kinds) {
      const e = inside.find((i) => i.name === name);
      if (e) {
        kind = what === 'event' ? `event ${e.args?.data?.type}` : what;
        break;
      }
    }
    const gc = inside.filter((e) => /GC/.test(e.name)).reduce((m, e) => Math.max(m, e.dur), 0);
    const g = groups.get(kind) || {count: 0, ms: 0, gc: 0};
    g.count++;
    g.ms += task.dur / 1000;
    g.gc += gc / 1000;
    groups.set(kind, g);
    const top = inside.sort((a, b) => b.dur - a.dur).slice(0, Number(process.env.DEPTH || 3))
      .map((e) => `${e.name} ${(e.dur / 1000).toFixed(2)}`);
    // From the trace's first task.
    lines.push(`  ${((task.ts - start) / 1000).toFixed(0).padStart(5)} ms ${(task.dur / 1000).toFixed(2).padStart(6)} ms ` +
      `${kind}: ${top.join(', ')}`);
  }
  if (process.env.LIST) console.log(lines.join('\n'));
  const total = outer.reduce((s, e) => s + e.dur / 1000, 0);
  console.log(`${outer.length} tasks, ${total.toFixed(1)} ms in the trace; TaskDuration ${taskTime.toFixed(1)} ms`);
  for (const [kind, g] of [...groups].sort((a, b) => b[1].ms - a[1].ms)) {
    console.log(`  ${kind}: ${g.count} tasks, ${g.ms.toFixed(1)} ms${g.gc ? `, GC in them ${g.gc.toFixed(1)} ms` : ''}`);
  }
  if (profile) {
    // The functions the busy samples were in, themselves and below them.
    const byId = new Map(profile.nodes.map((n) => [n.id, n]));
    const parents = new Map();
    for (const n of profile.nodes) for (const c of n.children || []) parents.set(c, n.id);
    const self = new Map(), total = new Map();
    let busy = 0;
    for (const id of profile.samples) {
      const name = byId.get(id).callFrame.functionName || '(anonymous)';
      if (name === '(idle)' || name === '(program)') continue;
      busy++;
      self.set(name, (self.get(name) || 0) + 1);
      const seen = new Set();
      for (let n = id; n !== undefined; n = parents.get(n)) {
        const g = byId.get(n).callFrame.functionName || '(anonymous)';
        if (!seen.has(g)) { seen.add(g); total.set(g, (total.get(g) || 0) + 1); }
      }
    }
    const share = (m) => [...m].sort((a, b) => b[1] - a[1]).slice(0, Number(process.env.PROFILE))
      .map(([f, c]) => `    ${(100 * c / busy).toFixed(0).padStart(3)}% ${f.slice(0, 100)}`).join('\n');
    console.log(`${busy} busy samples; self:\n${share(self)}\ntotal:\n${share(total)}`);
  }
} finally {
  server.kill();
  rmSync(folder, {recursive: true, force: true});
}
