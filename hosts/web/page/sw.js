// The game's service worker: keeps the page's files so the game starts at once, offline or on a
// network that never answers. Every file is answered from the kept copy of this build; only what
// was never kept goes to the network. The browser checks this worker for a new build on each
// visit, in the background: a new build's worker keeps all of its files first, then takes over
// and drops the old copy, so the visit after it was found plays the new build whole (never one
// build's page with another's game).
//
// A first visit downloads each file once: the worker keeps the copies the page has just fetched,
// from the browser's own cache, and goes to the network only for a file that is not there or is
// not this build's (told by its SHA-256, written in below by the build). The PNG icons are not
// kept up front; a browser asks for them only to install the page, and they are kept then.
const BUILD = '@BUILD@';
const CACHE = 'dotpattern-' + BUILD;
// This build's files and the start of their SHA-256; './' is the page itself (index.html).
const FILES = @FILES@;
const AT_INSTALL = ['./', 'start.js', 'dotpattern.js', 'dotpattern.wasm', 'manifest.webmanifest'];

// The first 64 bits of a SHA-256 in hex: enough to tell one build's file from another's.
const hex = (bytes) => Array.from(new Uint8Array(bytes).slice(0, 8), (b) => b.toString(16).padStart(2, '0')).join('');
const ofThisBuild = async (file, response) => response.ok &&
  hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer())) === FILES[file];

// This build's copy of `file`: the browser's cached one when it is this build's, else a fresh one.
async function fetchOfThisBuild(file) {
  for (const cache of ['force-cache', 'reload']) {
    const response = await fetch(file, {cache});
    if (await ofThisBuild(file, response)) return response;
  }
  throw new Error(file + ' on the server is not of build ' + BUILD);
}

async function keep(cache, file, response) {
  if (file === './') await cache.put('index.html', response.clone());
  await cache.put(file, response);
}

self.addEventListener('install', (event) => {
  // A file of another build fails the install: the old build plays on whole until the next try.
  event.waitUntil(Promise.all(AT_INSTALL.map(fetchOfThisBuild))
    .then((responses) => caches.open(CACHE).then((cache) =>
      Promise.all(responses.map((response, i) => keep(cache, AT_INSTALL[i], response)))))
    .catch((e) => caches.delete(CACHE).then(() => { throw e; }))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('dotpattern-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// A file of this build asked for later (an icon), kept once it came whole from the network.
async function fetchAndKeep(cache, request) {
  const response = await fetch(request);
  const file = new URL(request.url).pathname.slice(new URL(self.registration.scope).pathname.length);
  if (file in FILES && await ofThisBuild(file, response)) await keep(cache, file, response.clone());
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, {ignoreSearch: true}).then((kept) => kept || fetchAndKeep(cache, request)
      .catch(() => request.mode === 'navigate' ? cache.match('index.html') : Response.error()))));
});
