// Keeps one build of the site whole for play without a network. The build is one cache named
// after its content hash; installing a build fetches every one of its files into that cache
// and checks each against its digest, so an install that stops half way or meets a file of
// another build fails and leaves the running build alone. A new build waits until no page
// runs the old one (the next launch); then the old cache goes. Pages are always served from
// their build's cache.
'use strict';

// Written when the site is built: the build's hash and each file with its SHA-256.
const site = { build: '', files: [] };

const cacheName = 'chaat-corner-' + site.build;
const scope = new URL(self.registration.scope);

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// The response as the page receives it, if its bytes are the build's; null otherwise. The
// bytes are already decoded, so the server's encoding and length no longer apply.
async function checked(response, digest) {
  if (!response.ok) return null;
  const bytes = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== digest) return null;
  const headers = new Headers();
  const type = response.headers.get('Content-Type');
  if (type) headers.set('Content-Type', type);
  return new Response(bytes, { status: 200, headers });
}

// A file of the build: what the cache holds already (an install that was interrupted), else
// what the browser fetched for the page (its HTTP cache), else the network.
async function keep(cache, [path, digest]) {
  const url = new URL(path, scope).href;
  const held = await cache.match(url);
  if (held && (await checked(held.clone(), digest))) return;
  for (const mode of ['force-cache', 'no-cache']) {
    const response = await checked(await fetch(url, { cache: mode }), digest);
    if (response) {
      await cache.put(url, response);
      return;
    }
  }
  throw new Error(path + ' is not the file of build ' + site.build);
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then(async (cache) => {
    for (const file of site.files) await keep(cache, file);
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('chaat-corner-') && name !== cacheName)
    .map((name) => caches.delete(name)))));
});

// The page's address with its options names the page itself.
function cacheKey(request) {
  const url = new URL(request.url);
  url.search = '';
  if (request.mode === 'navigate' && url.href === scope.href) url.pathname += 'index.html';
  return url.href;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(scope.href)) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(cacheKey(request)))
    .then((kept) => kept || fetch(request)));
});
