// Runs the page's browser tests: builds the page (scripts/web build), serves it on a free port of
// 127.0.0.1, runs play.test.mjs, phone.test.mjs, screen_reader.test.mjs, lighthouse.test.mjs and
// serve.test.mjs against it and always stops the server.
import {spawn, spawnSync} from 'node:child_process';
import {createServer} from 'node:net';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..', '..');

const built = spawnSync(join(root, 'scripts', 'web'), ['build'], {stdio: ['ignore', 'pipe', 'inherit']});
if (built.status !== 0) process.exit(built.status ?? 1);
const site = built.stdout.toString().trim().split('\n').pop();

const port = await new Promise((resolve, reject) => {
  const probe = createServer().once('error', reject).listen(0, '127.0.0.1', () => {
    const {port} = probe.address();
    probe.close(() => resolve(port));
  });
});
const server = spawn('python3', [join(root, 'hosts', 'web', 'serve.py'), site, String(port)],
  {stdio: 'ignore'});
const stop = () => { if (server.exitCode === null) server.kill('SIGTERM'); };
process.on('exit', stop);
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => { stop(); process.exit(130); });

const address = `http://127.0.0.1:${port}/`;
let status = 1;
try {
  for (let i = 0; ; i++) {
    try {
      if ((await fetch(address)).ok) break;
    } catch {}
    if (i > 100) throw new Error(`the server at ${address} did not answer`);
    await new Promise((r) => setTimeout(r, 100));
  }
  const run = spawn(process.execPath, ['--test', '--test-timeout=120000', join(here, 'play.test.mjs'),
    join(here, 'phone.test.mjs'), join(here, 'screen_reader.test.mjs'), join(here, 'lighthouse.test.mjs'),
    join(here, 'serve.test.mjs')],
    {stdio: 'inherit', env: {...process.env, DOTPATTERN_URL: address, DOTPATTERN_SITE: site}});
  status = await new Promise((resolve) => run.on('exit', (code) => resolve(code ?? 1)));
} finally {
  stop();
}
process.exit(status);
