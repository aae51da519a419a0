// Keeps every file of the game in the browser's cache on the first visit, so that the game
// starts offline afterwards. The build stamps the version, so a new build replaces the copy.
'use strict';
var cacheName = '@PROGRAM@-@VERSION@';
var files = ['./', 'index.html', 'page.js', '@PROGRAM@.js', '@PROGRAM@.wasm', '@PROGRAM@.data',
  'sound-worker.js', 'sounds.js', 'sounds.wasm', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) { return cache.addAll(files); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name !== cacheName; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});
