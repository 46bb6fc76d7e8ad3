// The game's page played by ear on a phone, as a touch screen reader plays it: every control found
// in the browser's accessibility tree by its role and name (never by where it is drawn) and
// activated as the reader's double tap does; the pattern taken from what the live region says.
// Level 1 is won with gold this way, each dot is said back as it is taken, and the result's
// primary button has the focus as it opens.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {open, waitScene} from './page_kit.mjs';

const phone = {viewport: {width: 360, height: 780}, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true};

// The accessibility tree of the page, as a screen reader walks it, through the browser's tools.
async function readerOf(page, context) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Accessibility.enable');
  const find = async (role, name) => {
    const {root} = await cdp.send('DOM.getDocument', {depth: 0});
    const {nodes} = await cdp.send('Accessibility.queryAXTree',
      {backendNodeId: root.backendNodeId, accessibleName: name, role});
    return nodes.filter((node) => !node.ignored &&
      !(node.properties || []).some((p) => p.name === 'disabled' && p.value.value));
  };
  return {
    // Waits until the tree has one such control on a screen that has faded in (a press during a
    // fade goes nowhere, as a finger's does), and activates it: its default action, a click.
    async press(role, name) {
      for (let i = 0; ; i++) {
        const nodes = await find(role, name);
        const still = await page.evaluate(() => window.dotpatternTest.scene() !== '');
        if (nodes.length === 1 && still) {
          const {object} = await cdp.send('DOM.resolveNode', {backendNodeId: nodes[0].backendDOMNodeId});
          await cdp.send('Runtime.callFunctionOn', {objectId: object.objectId,
            functionDeclaration: 'function () { this.click(); }'});
          return;
        }
        assert.ok(nodes.length <= 1, `${nodes.length} ${role}s "${name}"`);
        if (i > 300) assert.fail(`no ${role} "${name}" in the accessibility tree`);
        await page.waitForTimeout(20);
      }
    },
    // The role and name of the element with the page's focus, as the tree has it.
    async focused() {
      const {result} = await cdp.send('Runtime.evaluate', {expression: 'document.activeElement'});
      const {nodes} = await cdp.send('Accessibility.getPartialAXTree',
        {objectId: result.objectId, fetchRelatives: false});
      return `${nodes[0].role.value} ${nodes[0].name.value}`;
    },
  };
}

// What the two live regions say, in order: [region, text].
async function listen(page) {
  const heard = [];
  await page.exposeFunction('heard', (region, text) => heard.push([region, text]));
  await page.evaluate(() => {
    for (const id of ['announce', 'echo']) {
      const region = document.getElementById(id);
      new MutationObserver(() => window.heard(id, region.textContent.trim())).observe(region,
        {childList: true, characterData: true, subtree: true});
    }
  });
  return heard;
}

// A phone's page from Home into level 1 by the accessibility tree, with its live regions heard.
async function levelOne() {
  const {context, page} = await open(phone);
  await waitScene(page, 'Home');
  const heard = await listen(page);
  const reader = await readerOf(page, context);
  await reader.press('button', 'Classic');
  await reader.press('button', '1 Normal');
  await reader.press('button', 'Level 1');
  return {page, heard, reader};
}

test('level 1 won with gold on a phone by the accessibility tree alone', async () => {
  const {page, heard, reader} = await levelOne();
  for (let question = 1; question <= 3; question++) {
    // The pattern as the player hears it: "Pattern 5, 2, 9".
    const from = heard.length;
    let said;
    for (let i = 0; i < 300 && !said; i++) {
      said = heard.slice(from).map(([, text]) => /Pattern ([1-9](, [1-9])+)/.exec(text))
        .find((m) => m)?.[1];
      if (!said) await page.waitForTimeout(20);
    }
    assert.ok(said, `question ${question}: no pattern was said (${JSON.stringify(heard)})`);
    // The dots open a moment after the screen has faded in.
    await page.waitForTimeout(400);
    const echoed = heard.length;
    for (const dot of said.split(', ')) await reader.press('button', dot);
    // Right: the pattern ends by itself, and the next question (or the result) fades in.
    await page.waitForFunction(() => window.dotpatternTest.scene() !== 'gameScreen',
      null, {timeout: 10000});
    assert.deepEqual(heard.slice(echoed).filter(([region]) => region === 'echo')
      .map(([, text]) => text), said.split(', '), 'each dot is said back once');
  }
  await waitScene(page, 'Result');
  assert.equal(await page.evaluate(() => localStorage.getItem('dotpattern.mygame_level1')), '3');
  await page.waitForFunction(() => /Gold medal/.test(document.getElementById('announce')
    .textContent), null, {timeout: 5000});
  assert.match(heard.map(([, text]) => text).join(' | '),
    /Level 1 result\. 3 right\. 0 wrong\. Gold medal, new best/);
  assert.equal(await reader.focused(), 'button Next level', 'the result opens on its next step');
});

// The outcome's words stand above the board for a moment into the next question, and go while the
// player may be on a dot: every control keeps its element (and its name) as they go, so the dot a
// screen reader is on is still that dot when it is pressed.
test('the controls keep their elements as the outcome before the board goes', async () => {
  const {page, heard, reader} = await levelOne();
  await page.waitForFunction(() => /Pattern [1-9]/.test(document.getElementById('announce')
    .textContent), null, {timeout: 10000});
  const first = /Pattern ([1-9])/.exec(heard.map(([, text]) => text).join(' '))[1];
  await page.waitForTimeout(400);
  // A wrong first dot ends the question at once; its words stay on into the next.
  await reader.press('button', first === '1' ? '2' : '1');
  await page.waitForFunction(() => window.dotpatternTest.scene() !== 'gameScreen', null,
    {timeout: 10000});
  await waitScene(page, 'gameScreen');
  const names = await page.evaluate(() => {
    window.controlsBefore = [...document.querySelectorAll('#controls > *')]
      .map((element) => [element, element.dataset.name]);
    return window.controlsBefore.map(([, name]) => name);
  });
  assert.ok(names.includes('Outcome'), `the outcome is on the next question (${names})`);
  await page.waitForFunction(() => !document.querySelector('#controls [data-name="Outcome"]'),
    null, {timeout: 5000});
  const moved = await page.evaluate(() => window.controlsBefore
    .filter(([element, name]) => name !== 'Outcome' &&
      (!element.isConnected || element.dataset.name !== name))
    .map(([element, name]) => `${name} became ${element.isConnected ? element.dataset.name : 'gone'}`));
  assert.deepEqual(moved, []);
});
