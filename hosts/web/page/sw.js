// The game's service worker: keeps the page's files so the game plays offline after the first
// visit. Online, every file comes from the network and refreshes the kept copy, so a new build
// replaces the old one on the next visit; the cache is named by the build, and older ones go.
const BUILD = '@BUILD@';
const CACHE = 'dotpattern-' + BUILD;
const FILES = ['./', 'index.html', 'dotpattern.js', 'dotpattern.wasm', 'manifest.webmanifest',
               'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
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
  event.respondWith(fetch(request).then((response) => {
    if (response.ok && !new URL(request.url).search) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request, copy));
    }
    return response;
  }).catch(() => caches.match(request, {ignoreSearch: true})
    .then((kept) => kept || caches.match('index.html'))));
});
