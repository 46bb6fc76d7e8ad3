// What the page's browser tests share: Chromium opened on a fresh profile (closed after the
// tests), the scene on screen, where an object is, a finger and a mouse, and drawing through dots
// (and, from bench_kit.mjs, a server that can stop answering and a trace of the browser's events).
import {after} from 'node:test';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {execFileSync} from 'node:child_process';
import {chromium} from 'playwright-core';

import {waitScene, centreOf, finger} from './bench_kit.mjs';

export {flakyServer, traced} from './bench_kit.mjs';
export {waitScene, centreOf, finger};

export const url = new URL('?test', process.env.DOTPATTERN_URL || 'http://127.0.0.1:8000/').href;
const browserPath = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'])
  .toString().trim();
const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

// The page's Content-Security-Policy refuses the eval with which Playwright's own waitForFunction
// runs its test in the page, so a page's waits poll from here with evaluate instead (run by the
// browser's tools, which the policy lets through), about once a frame.
function pollFromHere(page) {
  page.waitForFunction = async (test, arg, {timeout = 30000} = {}) => {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await page.evaluate(test, arg);
      if (value) return {jsonValue: async () => value};
      if (Date.now() > end) throw new Error(`waited ${timeout} ms in vain for ${test}`);
      await new Promise((resolve) => setTimeout(resolve, 16));
    }
  };
}

const folders = [];
const contexts = [];
// Every Content-Security-Policy violation any page of the tests reports; none may happen.
export const violations = [];
// A fresh browser of the given device at `address`; `init` runs in the page before the game.
export async function open(device, address = url, init = null) {
  const folder = mkdtempSync(join(tmpdir(), 'dotpattern-chromium-'));
  folders.push(folder);
  const context = await chromium.launchPersistentContext(folder, {
    executablePath: browserPath, headless: true, args: flags, ...device});
  contexts.push(context);
  const page = context.pages()[0] || await context.newPage();
  page.on('pageerror', (error) => { throw error; });
  pollFromHere(page);
  await context.exposeBinding('dotpatternViolation', (source, what) => violations.push(what));
  await page.addInitScript(() => document.addEventListener('securitypolicyviolation', (e) =>
    window.dotpatternViolation(`${e.effectiveDirective} blocked ${e.blockedURI || 'inline'} at ` +
      `${e.sourceFile}:${e.lineNumber}`)));
  if (init) await page.addInitScript(init);
  await page.goto(address);
  return {context, page};
}

after(async () => {
  for (const context of contexts) await context.close().catch(() => {});
  for (const folder of folders) rmSync(folder, {recursive: true, force: true});
  if (violations.length > 0) {
    throw new Error(`Content-Security-Policy violations:\n  ${violations.join('\n  ')}`);
  }
});

// The text of the page's element for the named object (its control or text for screen readers).
export const mirrored = (page, name) => page.evaluate(
  (n) => document.querySelector(`#controls [data-name="${n}"]`)?.textContent ?? null, name);

// A mouse: a press at one point, a slide through others, a lift (the finger's is in bench_kit.mjs).
export function mouse(page) {
  return {
    tap: (p) => page.mouse.click(p.x, p.y),
    down: async (p) => { await page.mouse.move(p.x, p.y); await page.mouse.down(); },
    move: (p) => page.mouse.move(p.x, p.y),
    up: () => page.mouse.up(),
  };
}

export async function tap(page, pointer, name) {
  await pointer.tap(await centreOf(page, name));
}

// Draws through the centres of the dots in turn, in small steps as a hand would.
export async function draw(page, pointer, dots) {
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
