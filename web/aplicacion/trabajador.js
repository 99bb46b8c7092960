'use strict';
// The page's service worker: keeps every file of one version of the page
// (the page, the module, the scale, the manifest and the icons) and answers
// from them, so that after one visit the page opens and computes with no
// connection. Workbox's precaching keeps each version's files apart: a new
// version is fetched whole beside the one in use, and takes over only when
// the page asks (its "Usar la versión nueva"), after which the old files go.
importScripts('__WORKBOX__');

// The first version takes the page that installed it at once; a later one
// waits to be asked.
workbox.core.clientsClaim();
workbox.precaching.cleanupOutdatedCaches();
workbox.precaching.precacheAndRoute(self.__WB_MANIFEST);

self.addEventListener('message', (evento) => {
  if (evento.data && evento.data.tipo === 'actualizar') self.skipWaiting();
});
