// The page's load figures, each site against a bare emscripten page that draws one frame, in one
// run: the gzip -9 size of the files, the bytes a first visit transfers (the service worker's
// own fetches included), and the time from navigation to the first frame on screen, at 1x and 4x
// CPU slow-down and on a slow network (150 ms round trip, 1.6 Mbit/s) at 4x, as medians of cold
// visits taking turns with the bare page's and the other sites'. Each site is served by
// hosts/web/serve.py (its brotli files where the build made them, else gzip), from behind a proxy
// that counts the bytes; build-web/site by default.
// Run after scripts/web build.
//   node bench.mjs [SITE...]    RUNS=n visits of each (7), ONLY=condition
import {spawn, execFileSync} from 'node:child_process';
import {createServer, connect} from 'node:net';
import {mkdtempSync, rmSync, readdirSync, readFileSync, statSync, writeFileSync} from 'node:fs';
import {gzipSync} from 'node:zlib';
import {tmpdir} from 'node:os';
import {join, dirname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const sites = process.argv.slice(2).length ? process.argv.slice(2) : [join(root, 'build-web', 'site')];
const runs = Number(process.env.RUNS || 7);
// ONLY='4x CPU, slow network' (or '1x CPU', '4x CPU') measures that condition alone.
const only = process.env.ONLY;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (values) => {
  const v = [...values].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

// The bare page: an emscripten program that draws one frame on a canvas, built -Oz as the game is,
// with a Content-Security-Policy as the game's (serve.py serves no page without one).
function bareSite() {
  const folder = mkdtempSync(join(tmpdir(), 'dotpattern-bare-'));
  writeFileSync(join(folder, 'bare.c'), `#include <emscripten.h>
#include <emscripten/html5.h>
static EM_BOOL frame(double time, void* data) {
  EM_ASM({ var c = document.getElementById('canvas');
    c.width = c.clientWidth * devicePixelRatio; c.height = c.clientHeight * devicePixelRatio;
    c.getContext('2d').fillRect(0, 0, 10, 10); window.dotpatternFirstFrame = performance.now(); });
  return EM_FALSE;
}
int main(void) { emscripten_request_animation_frame(frame, 0); return 0; }
`);
  writeFileSync(join(folder, 'index.html'), `<!doctype html><html lang="en"><head><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'self'; script-src 'self' 'wasm-unsafe-eval'">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Bare</title>
<style>html, body { margin: 0; height: 100%; } canvas { display: block; width: 100vw; height: 100vh; }</style>
</head><body><canvas id="canvas"></canvas><script src="bare.js" async></script></body></html>
`);
  execFileSync('emcc', ['-Oz', '-s', 'ENVIRONMENT=web', '-s', 'FILESYSTEM=0', '-s', 'MALLOC=emmalloc',
    join(folder, 'bare.c'), '-o', join(folder, 'bare.js')],
  {env: {...process.env, NODE_PATH: [process.env.NODE_PATH, '/usr/share/nodejs'].filter(Boolean).join(':')}});
  rmSync(join(folder, 'bare.c'));
  for (const file of readdirSync(folder)) writeFileSync(join(folder, file + '.gz'), gzipSync(readFileSync(join(folder, file)), {level: 9}));
  return folder;
}

// The page's files as a visit loads them, gzip -9, and as serve.py sends them to a browser that
// takes brotli (the build's packed forms); the PNG icons apart (only an install asks).
function sizes(site) {
  let total = 0, icons = 0, sent = 0;
  const each = [];
  const files = readdirSync(site);
  for (const file of files.sort()) {
    if (file.endsWith('.gz') || file.endsWith('.br')) continue;
    const size = gzipSync(readFileSync(join(site, file)), {level: 9}).length;
    if (file.endsWith('.png')) icons += size;
    else {
      total += size;
      each.push(`${file} ${(size / 1024).toFixed(1)}`);
      const packed = ['.br', '.gz'].map((suffix) => file + suffix)
        .find((name) => files.includes(name));
      sent += packed ? statSync(join(site, packed)).size : size;
    }
  }
  return {total, icons, sent, each: each.join(', ')};
}

// serve.py on a port of its own, behind a proxy that counts the bytes it sends back.
async function serve(site) {
  // A port no other server of this run holds.
  const inner = await new Promise((resolve, reject) => {
    const probe = createServer().once('error', reject).listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
  const server = spawn('python3', [join(root, 'hosts', 'web', 'serve.py'), site, String(inner)], {stdio: 'ignore'});
  const state = {bytes: 0};
  const proxy = createServer((client) => {
    const upstream = connect(inner, '127.0.0.1');
    client.pipe(upstream);
    upstream.on('data', (chunk) => { state.bytes += chunk.length; client.write(chunk); });
    upstream.on('end', () => client.end());
    upstream.on('error', () => client.destroy());
    client.on('error', () => upstream.destroy());
  });
  await new Promise((r) => proxy.listen(0, '127.0.0.1', r));
  await sleep(600);
  state.url = `http://127.0.0.1:${proxy.address().port}/`;
  state.close = () => { proxy.close(); server.kill(); };
  return state;
}

const browserPath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
const browser = await chromium.launch({executablePath: browserPath, headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync']});
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true};

// A cold visit (a fresh profile): milliseconds from navigation to the first frame on screen, taken
// as the start of the browser's next frame after the one the page drew in.
async function visit(url, slowdown, network) {
  // Playwright's waits run an eval the page's Content-Security-Policy refuses.
  const context = await browser.newContext({...phone, bypassCSP: true});
  try {
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    if (slowdown > 1) await session.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
    if (network) {
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions', {offline: false, ...network});
    }
    await page.addInitScript(() => {
      let at;
      Object.defineProperty(window, 'dotpatternFirstFrame', {configurable: true, get: () => at,
        set: (v) => { at = v; requestAnimationFrame(() => { window.onScreen = performance.now(); }); }});
    });
    await page.goto(url, {waitUntil: 'commit'});
    return (await page.waitForFunction(() => window.onScreen, null, {timeout: 60000, polling: 20})).jsonValue();
  } finally {
    await context.close();
  }
}

// The bytes of a first visit, until the service worker has kept what it keeps.
async function firstVisitBytes(served) {
  // Playwright's waits run an eval the page's Content-Security-Policy refuses.
  const context = await browser.newContext({...phone, bypassCSP: true});
  try {
    const page = await context.newPage();
    served.bytes = 0;
    await page.goto(served.url);
    await page.waitForFunction(() => window.dotpatternFirstFrame !== undefined, null, {timeout: 20000});
    await page.evaluate(() => 'serviceWorker' in navigator && navigator.serviceWorker.ready);
    await sleep(1500);
    return served.bytes;
  } finally {
    await context.close();
  }
}

const slow = {latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8};
const conditions = [['1x CPU', 1, null], ['4x CPU', 4, null], ['4x CPU, slow network', 4, slow]];
const bare = bareSite();
const bareServed = await serve(bare);
const served = [];
try {
  const bareSize = sizes(bare);
  console.log(`bare emscripten page: ${kb(bareSize.total)} gzip -9 (${bareSize.each})`);
  for (const site of sites) {
    const one = await serve(site);
    served.push(one);
    const size = sizes(site);
    console.log(`== ${site}`);
    console.log(`page files: ${kb(size.total)} gzip -9 (${size.each}; PNG icons ${kb(size.icons)} more), ` +
      `${kb(size.sent)} as sent`);
    const bytes = await firstVisitBytes(one);
    console.log(`first visit transfers ${kb(bytes)}: ${(bytes / size.total).toFixed(2)}x the page's files`);
  }
  // The visits take turns (the bare page, then each site), so that every site and the reference
  // share the machine's conditions of the moment, and two builds can be set side by side.
  for (const [name, slowdown, network] of conditions.filter(([name]) => !only || name === only)) {
    const reference = [], game = sites.map(() => []);
    for (let i = 0; i < runs; i++) {
      reference.push(await visit(bareServed.url, slowdown, network));
      for (let s = 0; s < sites.length; s++) game[s].push(await visit(served[s].url, slowdown, network));
    }
    console.log(`first frame on screen, ${name}: bare page ${median(reference).toFixed(0)} ms (medians of ${runs})`);
    for (let s = 0; s < sites.length; s++) {
      console.log(`  ${sites[s]}: ${median(game[s]).toFixed(0)} ms (${Math.min(...game[s]).toFixed(0)}-` +
        `${Math.max(...game[s]).toFixed(0)}), ratio ${(median(game[s]) / median(reference)).toFixed(2)}`);
    }
  }
} finally {
  for (const one of served) one.close();
  bareServed.close();
  await browser.close();
  rmSync(bare, {recursive: true, force: true});
}
