// The game's page in Debian's Chromium: level 1 of the first chapter played with a finger and with
// the mouse, and the progress found again after a reload. The page is served at DOTPATTERN_URL
// (run.mjs serves it); the test page (?test) tells the scene on screen and where an object is.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {execFileSync} from 'node:child_process';
import {chromium} from 'playwright-core';

const url = new URL('?test', process.env.DOTPATTERN_URL || 'http://127.0.0.1:8000/').href;
const browserPath = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'])
  .toString().trim();
const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
// A phone held upright: 9:19.5, on a high-density screen.
const phone = {viewport: {width: 360, height: 780}, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true};
const desktop = {viewport: {width: 480, height: 1040}, deviceScaleFactor: 1, hasTouch: false};

const folders = [];
const contexts = [];
async function open(device) {
  const folder = mkdtempSync(join(tmpdir(), 'dotpattern-chromium-'));
  folders.push(folder);
  const context = await chromium.launchPersistentContext(folder, {
    executablePath: browserPath, headless: true, args: flags, ...device});
  contexts.push(context);
  const page = context.pages()[0] || await context.newPage();
  page.on('pageerror', (error) => { throw error; });
  await page.goto(url);
  return {context, page};
}

after(async () => {
  for (const context of contexts) await context.close().catch(() => {});
  for (const folder of folders) rmSync(folder, {recursive: true, force: true});
});

const waitScene = (page, name) => page.waitForFunction(
  (n) => window.dotpatternTest && window.dotpatternTest.scene() === n, name,
  {polling: 'raf', timeout: 10000});

// Waits until the object shows and takes input, and gives its centre on the page.
async function centreOf(page, name) {
  const handle = await page.waitForFunction((n) => {
    const t = window.dotpatternTest;
    const r = t && t.scene() !== '' && t.rect(n);
    return r && r.visible && r.interactable && r;
  }, name, {polling: 'raf', timeout: 10000});
  const r = await handle.jsonValue();
  return {x: r.x + r.width / 2, y: r.y + r.height / 2};
}

const mirrored = (page, name) => page.evaluate(
  (n) => document.querySelector(`#mirror li[data-name="${n}"]`)?.textContent ?? null, name);

// A finger and a mouse: a press at one point, a slide through others, a lift.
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
function mouse(page) {
  return {
    tap: (p) => page.mouse.click(p.x, p.y),
    down: async (p) => { await page.mouse.move(p.x, p.y); await page.mouse.down(); },
    move: (p) => page.mouse.move(p.x, p.y),
    up: () => page.mouse.up(),
  };
}

async function tap(page, pointer, name) {
  await pointer.tap(await centreOf(page, name));
}

// Draws through the centres of the dots in turn, in small steps as a hand would.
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

// Home, Classic, the first chapter, level 1, and the three patterns drawn right.
async function playFirstLevel(page, pointer) {
  await waitScene(page, 'Home');
  await tap(page, pointer, 'Classic_btn');
  await tap(page, pointer, 'normal');
  await tap(page, pointer, 'Level1_btn');
  for (let question = 1; question <= 3; question++) {
    await waitScene(page, 'gameScreen');
    const pattern = (await mirrored(page, 'Pattern') || '').trim();
    assert.match(pattern, /^[1-9]( [1-9])+$/, `question ${question} shows a pattern`);
    // The dots open a moment after the screen has faded in.
    await page.waitForTimeout(400);
    await draw(page, pointer, pattern.split(' '));
    // The next question (or the result) fades in.
    await page.waitForFunction(() => window.dotpatternTest.scene() !== 'gameScreen',
      null, {polling: 'raf', timeout: 10000});
  }
  await waitScene(page, 'Result');
  assert.equal(await mirrored(page, 'RightCnt'), '3');
  assert.equal(await mirrored(page, 'WrongCnt'), '0');
  assert.equal(await mirrored(page, 'Medal'), 'Gold medal');
  assert.equal(await page.evaluate(() => localStorage.getItem('dotpattern.mygame_level1')), '3');
}

let phonePage;

test('level 1 played with a finger wins gold, and the gold is stored', async () => {
  const {context, page} = await open(phone);
  phonePage = page;
  // Sharp on a dense screen: the canvas has three pixels to each CSS pixel.
  const size = await page.evaluate(() => [canvas.width, canvas.clientWidth]);
  await waitScene(page, 'Home');
  const drawn = await page.evaluate(() => [canvas.width, canvas.clientWidth]);
  assert.equal(drawn[0], drawn[1] * 3, `canvas ${size} then ${drawn}`);
  await playFirstLevel(page, finger(page, context));
});

test('level 1 played with the mouse wins gold', async () => {
  const {page} = await open(desktop);
  await playFirstLevel(page, mouse(page));
});

test('after a reload, level 2 is open and level 3 still closed', async () => {
  assert.ok(phonePage, 'the finger test ran first');
  const page = phonePage;
  const pointer = finger(page, page.context());
  // A stored text past 32 bits is no medal (wrapped, it would read as 3, a gold that opens level 3).
  await page.evaluate(() => localStorage.setItem('dotpattern.mygame_level2', '4294967299'));
  await page.reload();
  await waitScene(page, 'Home');
  await tap(page, pointer, 'Classic_btn');
  await tap(page, pointer, 'normal');
  await centreOf(page, 'Level1_btn');
  const rect = (name) => page.evaluate((n) => window.dotpatternTest.rect(n), name);
  assert.equal((await rect('Level2_btn')).interactable, true);
  assert.equal((await rect('Level3_btn')).interactable, false);
});
