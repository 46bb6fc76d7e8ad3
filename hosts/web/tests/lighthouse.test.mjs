// Lighthouse's SEO and best-practices audits of the page as a visitor on a phone gets it (its
// mobile profile), in Debian's Chromium: both score 100, or the test names the audits that fail.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const address = process.env.DOTPATTERN_URL || 'http://127.0.0.1:8000/';
const browserPath = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'])
  .toString().trim();

test('Lighthouse scores SEO and best practices 100 on a phone', () => {
  const folder = mkdtempSync(join(tmpdir(), 'dotpattern-lighthouse-'));
  try {
    const report = join(folder, 'report.json');
    const cli = join(here, 'node_modules', 'lighthouse', 'cli', 'index.js');
    const profile = join(folder, 'profile');
    const chrome = `--headless=new --no-sandbox --disable-gpu --user-data-dir=${profile}`;
    const run = spawnSync(process.execPath, [cli, address, '--only-categories=seo,best-practices',
      '--form-factor=mobile', '--output=json', `--output-path=${report}`, '--quiet',
      `--chrome-flags=${chrome}`],
    {env: {...process.env, CHROME_PATH: browserPath}, encoding: 'utf8', timeout: 100000});
    assert.equal(run.status, 0, `lighthouse failed: ${run.stderr}`);
    const result = JSON.parse(readFileSync(report, 'utf8'));
    assert.equal(result.configSettings.formFactor, 'mobile');
    for (const category of Object.values(result.categories)) {
      const failing = category.auditRefs.filter((ref) => ref.weight > 0 &&
        result.audits[ref.id].score !== null && result.audits[ref.id].score < 1)
        .map((ref) => `${ref.id} (${result.audits[ref.id].title})`);
      assert.deepEqual(failing, [], `${category.title}: ${Math.round(category.score * 100)}`);
      assert.equal(category.score, 1, category.title);
    }
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
});
