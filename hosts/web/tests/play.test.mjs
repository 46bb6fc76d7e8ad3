// The game's page in Debian's Chromium: level 1 of the first chapter played with a finger, with
// the mouse and by keyboard alone, the progress found again after a reload, axe-core's checks of
// the screens, and a calm live region during an arcade run. The page is served at DOTPATTERN_URL
// (run.mjs serves it); the test page (?test) tells the scene on screen and where an object is.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {readFileSync} from 'node:fs';
import {open, waitScene, centreOf, mirrored, finger, mouse, tap, draw, url, violations}
  from './page_kit.mjs';

// A phone held upright: 9:19.5, on a high-density screen.
const phone = {viewport: {width: 360, height: 780}, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true};
const desktop = {viewport: {width: 480, height: 1040}, deviceScaleFactor: 1, hasTouch: false};

// Home, Classic, the first chapter, level 1, and the three patterns drawn right.
async function playFirstLevel(page, pointer) {
  await waitScene(page, 'Home');
  await tap(page, pointer, 'Classic_btn');
  await tap(page, pointer, 'normal');
  await tap(page, pointer, 'Level1_btn');
  for (let question = 1; question <= 3; question++) {
    await waitScene(page, 'gameScreen');
    // Read as separate dots: "5, 2, 9".
    const pattern = await mirrored(page, 'Pattern') || '';
    assert.match(pattern, /^[1-9](, [1-9])+$/, `question ${question} shows a pattern`);
    // The dots open a moment after the screen has faded in.
    await page.waitForTimeout(400);
    await draw(page, pointer, pattern.split(', '));
    // The next question (or the result) fades in.
    await page.waitForFunction(() => window.dotpatternTest.scene() !== 'gameScreen',
      null, {polling: 'raf', timeout: 10000});
  }
  await waitScene(page, 'Result');
  // Each count read with its caption; the first gold of a fresh page is a new best.
  assert.equal(await mirrored(page, 'RightCnt'), 'Right 3');
  assert.equal(await mirrored(page, 'WrongCnt'), 'Wrong 0');
  assert.equal(await mirrored(page, 'Medal'), 'Gold medal, new best');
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

// --- What the page may run ---

test('the page runs under its Content-Security-Policy: sent and in the page, a level with no violation', async () => {
  const served = await fetch(url);
  const policy = served.headers.get('content-security-policy') || '';
  for (const rule of ["script-src 'self' 'wasm-unsafe-eval'", "object-src 'none'",
    "base-uri 'none'", "frame-ancestors 'none'"]) {
    assert.ok(policy.includes(rule), `the header has ${rule}: ${policy}`);
  }
  assert.doesNotMatch(policy, /'unsafe-eval'|'unsafe-hashes'|script-src[^;]*'unsafe-inline'/);
  const fresh = {};
  for (const file of ['', 'index.html', 'sw.js', 'start.js', 'dotpattern.wasm']) {
    const response = await fetch(new URL(file, url));
    assert.equal(response.headers.get('x-content-type-options'), 'nosniff', file);
    fresh[file] = response.headers.get('cache-control');
  }
  assert.equal(fresh['index.html'], 'no-cache');
  assert.equal(fresh['sw.js'], 'no-cache');

  const {context, page} = await open(phone);
  const meta = await page.evaluate(() => document.querySelector(
    'meta[http-equiv="Content-Security-Policy"]')?.content);
  assert.equal(`${meta}; frame-ancestors 'none'`, policy, 'the header is the page\'s own policy');
  await playFirstLevel(page, finger(page, context));
  // An inline script of the page's own would be refused and reported.
  const before = violations.length;
  await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.inlineRan = true';
    document.body.append(script);
  });
  for (let i = 0; i < 50 && violations.length === before; i++) await page.waitForTimeout(100);
  assert.equal(await page.evaluate(() => window.inlineRan), undefined, 'no inline script runs');
  // Once by each copy of the policy, the header's and the page's.
  assert.deepEqual(violations.splice(before).map((v) => v.split(' ')[0]),
    ['script-src-elem', 'script-src-elem'], 'the refused script is reported');
  assert.deepEqual(violations, [], 'nothing of the game is refused');
});

// --- By keyboard and screen reader ---

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const nextFrame = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() =>
  requestAnimationFrame(() => r()))));

// Tab until the control of this text has the page's focus, then Enter.
async function pressByKeys(page, text) {
  await page.waitForFunction((t) => [...document.querySelectorAll('#controls button')]
    .some((b) => b.textContent === t && b.getAttribute('aria-disabled') !== 'true'), text,
  {polling: 'raf', timeout: 10000});
  for (let i = 0; i < 40; i++) {
    await page.keyboard.press('Tab');
    await nextFrame(page);
    if (await page.evaluate(() => document.activeElement?.textContent) === text) {
      await page.keyboard.press('Enter');
      return;
    }
  }
  assert.fail(`no control "${text}" came with Tab`);
}

// No violation at all on the page as it is.
async function checkAxe(page, where) {
  // Evaluated through the browser's tools, which the page's Content-Security-Policy allows; a
  // script tag of the test's own would be refused like any other inline script.
  await page.evaluate(readFileSync(axePath, 'utf8'));
  const results = await page.evaluate(() => window.axe.run(document));
  assert.deepEqual(results.violations.map((v) => `${v.id}: ${v.help}`), [], `axe on ${where}`);
  assert.ok(results.passes.length > 0, `axe checked ${where}`);
}

test('level 1 won with gold by keyboard alone, and axe finds nothing on the way', async () => {
  const {page} = await open(desktop);
  const heard = [];
  await page.exposeFunction('heard', (text) => heard.push(text));
  await page.evaluate(() => new MutationObserver(() => window.heard(
    document.getElementById('announce').textContent)).observe(document.getElementById('announce'),
  {childList: true, characterData: true, subtree: true}));
  await waitScene(page, 'Home');
  await checkAxe(page, 'Home');
  await pressByKeys(page, 'Classic');
  await waitScene(page, 'Classic_screen');
  await pressByKeys(page, '1  Normal');
  await waitScene(page, 'chapterScreen');
  await checkAxe(page, 'the first chapter');
  // A closed level says what opens it in its name.
  assert.equal(await mirrored(page, 'Level2_btn'),
    'Level 2, Locked: win a medal in every level before it.');
  await pressByKeys(page, 'Level 1');
  for (let question = 1; question <= 3; question++) {
    await waitScene(page, 'gameScreen');
    if (question === 1) await checkAxe(page, 'a question');
    const pattern = await mirrored(page, 'Pattern') || '';
    assert.match(pattern, /^[1-9](, [1-9])+$/, `question ${question} shows a pattern`);
    await page.waitForTimeout(400);
    await page.keyboard.type(pattern.replaceAll(', ', ''));
    await page.waitForFunction(() => window.dotpatternTest.scene() !== 'gameScreen',
      null, {polling: 'raf', timeout: 10000});
  }
  await waitScene(page, 'Result');
  assert.equal(await mirrored(page, 'Medal'), 'Gold medal, new best');
  assert.equal(await page.evaluate(() => localStorage.getItem('dotpattern.mygame_level1')), '3');
  await checkAxe(page, 'a result');
  await page.waitForFunction(() => /Gold medal/.test(document.getElementById('announce')
    .textContent), null, {timeout: 5000});
  const told = heard.join(' | ');
  for (const part of ['Classic', 'Pattern ', 'Right', '3 right', 'Gold medal'])
    assert.ok(told.includes(part), `"${part}" was announced: ${told}`);
});

test('an arcade run says the time left every ten seconds, and little more', async () => {
  const {page} = await open(desktop);
  await waitScene(page, 'Home');
  await pressByKeys(page, 'Arcade');
  await waitScene(page, 'Arcade_Lvl_Difficulty');
  // Every change of either live region from here on, the run's first pattern included.
  await page.evaluate(() => {
    window.spoken = [];
    for (const id of ['announce', 'echo']) {
      const region = document.getElementById(id);
      new MutationObserver(() => window.spoken.push(region.textContent)).observe(region,
        {childList: true, characterData: true, subtree: true});
    }
  });
  await pressByKeys(page, 'Easy, best 0');
  await waitScene(page, 'Arcade');
  // Thirty seconds of the run, no dot drawn.
  await page.waitForTimeout(30500);
  const spoken = await page.evaluate(() => window.spoken);
  for (const seconds of [50, 40, 30]) {
    assert.ok(spoken.includes(`time left, ${seconds} seconds`), `${seconds} s: ${spoken.join(' | ')}`);
  }
  assert.ok(spoken.length <= 8, `the live regions changed ${spoken.length} times: ${spoken.join(' | ')}`);
  // The countdown reads as the time left, not as the two decimals drawn.
  assert.match(await mirrored(page, 'Timer'), /^time left, (29|30) seconds$/);
});
