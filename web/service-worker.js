// Keeps the game playable with no network. Each build has its own cache,
// named after the build's id (scripts/web writes it below), filled whole when
// the worker installs; until then the old worker serves the old build whole,
// so a page never mixes the files of two builds. The old cache goes when the
// new worker takes over.
'use strict';
const BUILD = '@BUILD_ID@';
const CACHE = 'volley-' + BUILD;
const FILES = ['./', 'index.html', 'volley.js', 'volley.wasm', 'volley.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];

self.addEventListener('install', (event) => {
  // Past the browser's own cache: these must be this build's files.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('volley-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page with any address options (?scene=Game) is the one page.
  const found = request.mode === 'navigate' ? caches.match('index.html', { cacheName: CACHE })
                                            : caches.match(request, { cacheName: CACHE, ignoreSearch: true });
  event.respondWith(found.then((response) => response || fetch(request)));
});

// The page asks which build serves it (the web test does).
self.addEventListener('message', (event) => {
  if (event.data === 'build') event.source.postMessage({ build: BUILD, cache: CACHE });
});
