// Keeps every file of one build in a cache named after the build, so that the game starts and plays offline
// after the first visit. A new build is a new worker (its build id below differs): it fills its own cache
// and, once no page of the old build is open, takes over and drops the old caches. Pages of one build only
// ever see files of that build.
'use strict';

const BUILD = '@BUILD_ID@';
const CACHE = 'shatterlane-' + BUILD;
const FILES = @BUILD_FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith('shatterlane-') && name !== CACHE).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // A page load, whatever its address within the scope, is the game's page.
  const key = request.mode === 'navigate' ? './' : request;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const hit = await cache.match(key, {ignoreSearch: true});
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok && response.type === 'basic') cache.put(request, response.clone());
    return response;
  }));
});
