// The main thread's time while level 1's countdown runs, on the phone profile at 4x CPU slow-down,
// for each site folder given, the sites in turns for ROUNDS rounds (default 7): the total a
// second (tasks plus the work between them) and what it is made of, from a trace, as medians.
//   node countdown_bench.mjs [--rounds N] [--dump FILE] SITE...
import {spawn, execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, dirname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';
import {waitScene, centreOf, finger, traced} from './bench_kit.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const args = process.argv.slice(2);
let rounds = 7, dump = '';
const sites = [];
for (let i = 0; i < args.length; i++) {
  if (args[i] === '--rounds') rounds = Number(args[++i]);
  else if (args[i] === '--dump') dump = args[++i];
  else sites.push(args[i]);
}
if (!sites.length) sites.push(join(root, 'build-web', 'site'));
const browserPath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Where the main thread's time goes, each event's own time given to the innermost kind around it:
// the game's animation frame (its wasm and the canvas calls it makes), the browser's frame around
// it (style, layout, paint, commit), the canvas's copy out to the screen, and the rest.
const kinds = [
  ['game frame', /^(FrameRequestCallbackCollection::ExecuteFrameCallbacks|FireAnimationFrame|TimerFire)$/],
  ['canvas copy', /^(CanvasRenderingContext2D::FinalizeFrame|CanvasResourceDispatcher::DispatchFrame|Canvas2DResourceProvider::ProduceCanvasResource)$/],
  ['browser frame', /^(ProxyMain::BeginMainFrame|WebFrameWidgetImpl::BeginMainFrame|WebFrameWidgetImpl::UpdateLifecycle)$/],
];
const kindOf = (name) => (kinds.find(([, re]) => re.test(name)) || [null])[0];

// One trace of `ms` of the countdown: its total, and ms a second by kind and by event name (the
// outermost event of a kind, or of no kind under a task).
async function trace(session, ms) {
  const {events, seconds} = await traced(session, () => sleep(ms));
  const thread = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain');
  const main = events.filter((e) => e.ph === 'X' && e.pid === thread.pid && e.tid === thread.tid)
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const byKind = new Map(), byName = new Map();
  const add = (map, key, ms) => map.set(key, (map.get(key) || 0) + ms);
  let total = 0, frames = 0;
  // Each event's own time (its time less its children's) to the innermost kind on its stack.
  const stack = [];
  const close = (until) => {
    while (stack.length && stack[stack.length - 1].end <= until) {
      const s = stack.pop();
      add(byKind, s.kind || 'other', (s.e.dur - s.children) / 1000);
    }
  };
  for (const e of main) {
    close(e.ts);
    const parent = stack[stack.length - 1];
    if (parent) parent.children += e.dur; else total += e.dur / 1000;
    const own = kindOf(e.name);
    // The game's frames: on animation frames, or on the timer while only the countdown moves.
    if (e.name === 'FireAnimationFrame' || e.name === 'TimerFire') frames++;
    const inherited = parent ? parent.kind : null;
    if ((own && own !== inherited) || (!own && !inherited && stack.length === 1)) add(byName, e.name, e.dur / 1000);
    else if (!parent) add(byName, 'outside: ' + e.name, e.dur / 1000);
    stack.push({e, end: e.ts + e.dur, children: 0, kind: own || inherited});
  }
  close(Infinity);
  const perSecond = (map) => Object.fromEntries([...map].map(([k, v]) => [k, v / seconds]));
  return {total: total / seconds, frames: frames / seconds, byKind: perSecond(byKind), byName: perSecond(byName), events};
}

async function countdown(url, folder) {
  const context = await chromium.launchPersistentContext(folder, {executablePath: browserPath,
    headless: true, args: flags, ...phone, bypassCSP: true});
  try {
    const page = context.pages()[0] || await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', {rate: 4});
    const pointer = finger(page, context);
    await page.goto(url + '?test');
    await waitScene(page, 'Home');
    // The tune is made in the first seconds of frames: the countdown is measured after it.
    await sleep(8000);
    for (const name of ['Classic_btn', 'normal', 'Level1_btn']) await pointer.tap(await centreOf(page, name));
    await waitScene(page, 'gameScreen');
    await sleep(1500);
    return await trace(session, 2000);
  } finally {
    await context.close();
  }
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const results = sites.map(() => []);
const servers = [];
try {
  const urls = sites.map((site) => {
    const port = 8900 + Math.floor(Math.random() * 90);
    servers.push(spawn('python3', [join(root, 'hosts', 'web', 'serve.py'), site, String(port)], {stdio: 'ignore'}));
    return `http://127.0.0.1:${port}/`;
  });
  await sleep(600);
  for (let round = 0; round < rounds; round++) {
    for (let s = 0; s < sites.length; s++) {
      const folder = mkdtempSync(join(tmpdir(), 'dotpattern-countdown-'));
      try {
        const r = await countdown(urls[s], folder);
        if (dump && round === 0) writeFileSync(`${dump}.${s}.json`, JSON.stringify(r.events));
        delete r.events;
        results[s].push(r);
        console.log(`round ${round + 1} ${sites[s]}: ${r.total.toFixed(0)} ms a second, ${r.frames.toFixed(0)} game frames a second`);
      } finally {
        rmSync(folder, {recursive: true, force: true});
      }
    }
  }
} finally {
  for (const server of servers) server.kill();
}
for (let s = 0; s < sites.length; s++) {
  const rs = results[s];
  const keys = (field) => [...new Set(rs.flatMap((r) => Object.keys(r[field])))];
  const split = (field, top) => keys(field).map((k) => [k, median(rs.map((r) => r[field][k] || 0))])
    .sort((a, b) => b[1] - a[1]).slice(0, top).map(([k, v]) => `${k} ${v.toFixed(1)}`).join(', ');
  console.log(`== ${sites[s]}: ${median(rs.map((r) => r.total)).toFixed(0)} ms a second ` +
    `(${rs.map((r) => r.total.toFixed(0)).join(' ')}), ${median(rs.map((r) => r.frames)).toFixed(0)} game frames a second`);
  console.log(`   by kind: ${split('byKind', 10)}`);
  console.log(`   by event: ${split('byName', 12)}`);
}
