// The game's page in Debian's Chromium: level 1 of the first chapter played with a finger and with
// the mouse, and the progress found again after a reload. The page is served at DOTPATTERN_URL
// (run.mjs serves it); the test page (?test) tells the scene on screen and where an object is.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {open, waitScene, centreOf, mirrored, finger, mouse, tap, draw} from './page_kit.mjs';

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
