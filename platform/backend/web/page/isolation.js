// A service worker of the program's site: it gives every response of the
// site the headers of cross-origin isolation (COOP, COEP), which hosts of
// plain files do not send and without which the browser offers no
// SharedArrayBuffer, and so no threads.
self.addEventListener('install', function () {
  self.skipWaiting();
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.cache === 'only-if-cached' && request.mode !== 'same-origin') return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.status === 0) return response;
    var headers = new Headers(response.headers);
    headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
    headers.set('Cross-Origin-Opener-Policy', 'same-origin');
    return new Response(response.body,
      {status: response.status, statusText: response.statusText, headers: headers});
  }));
});
