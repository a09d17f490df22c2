// The game's service worker: keeps this build's files in a cache named from their content
// hash and serves the page from it, so the game starts without the network; a new build comes
// with a new worker, which takes over at once, is used from the next start and drops the
// caches of older builds. (scripts/web/package-site.mjs fills in the name and the files.)
'use strict';
const CACHE = '__CACHE__';
const FILES = __FILES__;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('torreta-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(request))
      .catch((error) => {
        console.warn('the game\'s files could not be read from the cache: ' + error);
        return fetch(request);
      }));
});
