// Keeps the files of @PROGRAM@ in the browser's cache, so that it starts offline afterwards. The
// page registers it once the program runs, when the browser's own cache holds every file just
// downloaded: the first copy is taken from there, not downloaded again. A new build (a new version,
// stamped by the build) fetches what changed and replaces this program's older copies only; the
// other programs on the site keep theirs.
'use strict';
var prefix = '@PROGRAM@-';
var cacheName = prefix + '@VERSION@';
var files = @OFFLINE_FILES@;

self.addEventListener('install', function (event) {
  // The first time, the page has just fetched every file; later, the browser's copies may be old.
  var cacheMode = self.registration.active ? 'no-cache' : 'force-cache';
  event.waitUntil(caches.open(cacheName).then(function (cache) {
    return Promise.all(files.map(function (file) {
      return fetch(new Request(file, { cache: cacheMode })).then(function (response) {
        if (!response.ok) throw new Error(file + ': ' + response.status);
        return cache.put(file, response);
      });
    }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf(prefix) === 0 && name !== cacheName; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  var request = event.request.mode === 'navigate' ? './' : event.request;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});
