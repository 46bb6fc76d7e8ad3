// The page's load figures: the gzip -9 size of the site's files, and the time from navigation to
// the game's first drawn frame in headless Chromium against a page that draws one frame on a blank
// canvas. Serves build-web/site itself; run after scripts/web build.
import {spawn, execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, readdirSync, readFileSync, writeFileSync, mkdirSync, cpSync} from 'node:fs';
import {gzipSync} from 'node:zlib';
import {tmpdir} from 'node:os';
import {join, dirname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const site = join(root, 'build-web', 'site');
let total = 0;
// The files a visit loads; the PNG icons are fetched only to install the page, and the .gz
// files are the served forms of the others.
let icons = 0;
for (const file of readdirSync(site)) {
  if (file.endsWith('.gz')) continue;
  const size = gzipSync(readFileSync(join(site, file)), {level: 9}).length;
  if (file.endsWith('.png')) {
    icons += size;
    continue;
  }
  total += size;
  console.log(`${file}: ${size} bytes gzip -9`);
}
console.log(`page files: ${(total / 1024).toFixed(1)} KB gzip -9 (install icons ${(icons / 1024).toFixed(1)} KB more)`);

const served = mkdtempSync(join(tmpdir(), 'dotpattern-bench-'));
cpSync(site, join(served, 'game'), {recursive: true});
mkdirSync(join(served, 'blank'));
writeFileSync(join(served, 'blank', 'index.html'), `<!doctype html><canvas id="c" style="width:100vw;height:100vh"></canvas>
<script>requestAnimationFrame(() => { const c = document.getElementById('c');
c.getContext('2d').fillRect(0, 0, 10, 10); window.dotpatternFirstFrame = performance.now(); });</script>`);
const port = 8600 + Math.floor(Math.random() * 300);
const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', String(port), '--directory', served], {stdio: 'ignore'});
await new Promise((r) => setTimeout(r, 700));
const folder = mkdtempSync(join(tmpdir(), 'dotpattern-chromium-'));
const browserPath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
try {
  const context = await chromium.launchPersistentContext(folder, {executablePath: browserPath,
    headless: true, args: ['--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    viewport: {width: 360, height: 780}, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
    // Playwright's waits run an eval the page's Content-Security-Policy refuses.
    bypassCSP: true});
  const page = context.pages()[0];
  const firstFrame = async (path) => {
    await page.goto(`http://127.0.0.1:${port}/${path}`);
    await page.waitForFunction(() => window.dotpatternFirstFrame !== undefined, null, {timeout: 20000});
    return page.evaluate(() => window.dotpatternFirstFrame);
  };
  await firstFrame('blank/'); // warms the browser up
  const blank = await firstFrame('blank/?1');
  const game = await firstFrame('game/?1');
  console.log(`first frame: game ${game.toFixed(0)} ms, blank canvas ${blank.toFixed(0)} ms, ratio ${(game / blank).toFixed(2)}`);
  await context.close();
} finally {
  server.kill();
  rmSync(folder, {recursive: true, force: true});
  rmSync(served, {recursive: true, force: true});
}
