// hosts/web/serve.py as the page's server: the packed form a browser takes (brotli before gzip,
// none when it takes neither), the same bytes whichever it gets, one connection kept for file
// after file, and nothing outside the site's folder. The server runs at DOTPATTERN_URL over the
// built site in DOTPATTERN_SITE (run.mjs starts both).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {request, Agent} from 'node:http';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';
import {url} from './page_kit.mjs';

const site = process.env.DOTPATTERN_SITE;

// One GET of `path` as it is written (no normalising of dots), with `headers`: status, headers
// and the body's bytes as sent.
function get(path, headers = {}, agent = undefined) {
  const at = new URL(url);
  return new Promise((resolve, reject) => {
    const asked = request({host: at.hostname, port: at.port, path, headers, agent}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
        body: Buffer.concat(chunks), reused: asked.reusedSocket}));
    });
    asked.on('error', reject).end();
  });
}

const unpack = {br: brotliDecompressSync, gzip: gunzipSync, none: (bytes) => bytes};

test('each file comes in the packing the browser takes, as the same bytes', async () => {
  const cases = [
    ['gzip, deflate, br, zstd', 'br'],
    ['gzip', 'gzip'],
    ['br;q=0, gzip;q=0.5', 'gzip'],
    ['BR', 'br'],
    ['identity', 'none'],
    ['gzip;q=0', 'none'],
    [undefined, 'none'],
  ];
  for (const file of ['index.html', 'dotpattern.wasm', 'dotpattern.js']) {
    const plain = readFileSync(join(site, file));
    for (const [accepts, coding] of cases) {
      const got = await get('/' + file, accepts === undefined ? {} : {'Accept-Encoding': accepts});
      const what = `${file} to "${accepts}"`;
      assert.equal(got.status, 200, what);
      assert.equal(got.headers['content-encoding'], coding === 'none' ? undefined : coding, what);
      assert.equal(Number(got.headers['content-length']), got.body.length, what);
      assert.ok(unpack[coding](got.body).equals(plain), `${what}: the file's own bytes`);
      if (coding !== 'none') assert.equal(got.headers.vary, 'Accept-Encoding', what);
    }
  }
  // The page itself, asked for as its folder, in its packed form too.
  const page = await get('/', {'Accept-Encoding': 'br'});
  assert.equal(page.headers['content-encoding'], 'br');
  assert.ok(brotliDecompressSync(page.body).equals(readFileSync(join(site, 'index.html'))));
});

test('the files come one after another over one kept connection', async () => {
  const agent = new Agent({keepAlive: true, maxSockets: 1});
  try {
    const first = await get('/start.js', {'Accept-Encoding': 'br'}, agent);
    const second = await get('/dotpattern.wasm', {'Accept-Encoding': 'gzip'}, agent);
    const third = await get('/index.html', {}, agent);
    assert.deepEqual([first.status, second.status, third.status], [200, 200, 200]);
    assert.deepEqual([second.reused, third.reused], [true, true]);
    assert.ok(third.body.equals(readFileSync(join(site, 'index.html'))));
  } finally {
    agent.destroy();
  }
});

test('nothing outside the site\'s folder is served, packed or plain', async () => {
  // Paths that climb out of the folder, plainly or escaped: to the server's own file (two folders
  // above the built site) or to the system's.
  for (const path of ['/../serve.py', '/../../hosts/web/serve.py', '/..%2f..%2fetc%2fpasswd',
    '/%2e%2e/%2e%2e/etc/passwd', '/../../../../../../etc/passwd', '//etc/passwd']) {
    for (const accepts of ['br, gzip', undefined]) {
      const got = await get(path, accepts ? {'Accept-Encoding': accepts} : {});
      assert.equal(got.status, 404, `${path} to "${accepts}"`);
      assert.ok(!got.body.includes('root:') && !got.body.includes('import http.server'), path);
    }
  }
});
