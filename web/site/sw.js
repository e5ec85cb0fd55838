// SPDX-License-Identifier: GPL-3.0-or-later
// Offline once loaded: every file of the site kept in the browser's cache,
// served from there, refreshed from the server when it answers.
const ablage = 'cordic-v1';
const dateien = ['./', 'index.html', 'style.css', 'kern.js', 'texte.js', 'uebersetzung.js', 'seite.js', 'zeichnen.js', 'atlas.js', 'entwurf.js', 'cordic.wasm'];

self.addEventListener('install', (e) => e.waitUntil(caches.open(ablage).then((c) => c.addAll(dateien))));
self.addEventListener('activate', (e) => e.waitUntil(self.clients.claim()));
self.addEventListener('fetch', (e) => {
    const url = new URL(e.request.url);
    if (e.request.method !== 'GET' || url.origin !== location.origin)
        return;
    e.respondWith(fetch(e.request).then((antwort) => {
        const kopie = antwort.clone();
        caches.open(ablage).then((c) => c.put(e.request, kopie));
        return antwort;
    }).catch(() => caches.match(e.request, { ignoreSearch: true })));
});
