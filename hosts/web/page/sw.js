// The game's service worker: keeps the page's files so the game starts at once, offline or on a
// network that never answers. Every file is answered from the kept copy of this build; only what
// was never kept goes to the network. The browser checks this worker for a new build on each
// visit, in the background: a new build's worker keeps all of its files first, then takes over
// and drops the old copy, so the visit after it was found plays the new build whole (never one
// build's page with another's game).
const BUILD = '@BUILD@';
const CACHE = 'dotpattern-' + BUILD;
const FILES = ['./', 'index.html', 'start.js', 'dotpattern.js', 'dotpattern.wasm',
               'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png',
               'icon-maskable-512.png', 'apple-touch-icon.png'];

self.addEventListener('install', (event) => {
  // Fresh from the network, not from the browser's own cache of an older build.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('dotpattern-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, {ignoreSearch: true}).then((kept) => kept || fetch(request).catch(() =>
      request.mode === 'navigate' ? cache.match('index.html') : Response.error()))));
});
