// SPDX-License-Identifier: GPL-3.0-or-later
// The core as WebAssembly: loads cordic.wasm and wraps its C functions.
// Answers come as JSON with every number as the shortest decimal of the
// core's double, so JSON.parse gives the core's exact values.

const utf8 = new TextDecoder('utf-8');

export async function ladeKern(adresse = 'cordic.wasm') {
    let speicher = null;
    // The few WASI calls the C library links; the page writes no files.
    const wasi = {
        fd_write: () => 8, // EBADF
        fd_close: () => 8,
        fd_seek: () => 8,
    };
    // From the bytes, not the stream: any server will do, whatever type it
    // names for .wasm.
    const antwort = await fetch(adresse);
    const { instance } = await WebAssembly.instantiate(await antwort.arrayBuffer(), { wasi_snapshot_preview1: wasi });
    const e = instance.exports;
    speicher = e.memory;
    e._initialize();

    const bytes = (laenge) => new Uint8Array(speicher.buffer, e.ausgabe(), laenge);
    const eingeben = (text) => {
        const kodiert = new TextEncoder().encode(text);
        const ziel = e.eingabe(kodiert.length);
        new Uint8Array(speicher.buffer, ziel, kodiert.length).set(kodiert);
    };
    const teile = (d) => [d.breite, d.schutzbits, d.winkelbits, d.schritte, d.runden ? 1 : 0];
    const json = (laenge) => JSON.parse(utf8.decode(bytes(laenge)));

    return {
        // The measurement of (x, y) with n steps: the four lines, the step
        // table's texts, the steps' numbers; {fehler: 'bereich'} outside.
        messen: (x, y, n) => json(e.messen(x, y, n)),
        // The four lines alone, as the main window measures: {fehler, zeilen}.
        zeilen: (x, y, n) => json(e.zeilen(x, y, n)),
        // The point at pixel (X, Y) of a width x height area, as the window
        // maps it: {fehler, x, y}.
        punktAusPixel: (b, h, X, Y) => json(e.punkt_aus_pixel(b, h, X, Y)),
        // Rotation mode: the four lines of the turn by w degrees with n
        // steps, the pair (cos, sin) and the true pair (ziel);
        // {fehler: 'bereich'} for an angle beyond ±1e15 or not finite.
        drehzeilen: (w, n) => json(e.drehzeilen(w, n)),
        // The same with the step table's texts, the fan's unit vectors
        // (faecher) and the steps.
        drehen: (w, n) => json(e.drehen(w, n)),
        // The angle in degrees, 0 <= w < 360, that a press at (x, y) sets.
        punktDrehwinkel: (x, y) => e.punkt_drehwinkel(x, y),
        // Where the vector to (x, y) ends: {x, y} in pixels.
        vektorEnde: (b, h, x, y) => json(e.vektor_ende(b, h, x, y)),
        // A typed number, as the window's point dialog reads it:
        // {befund: 'zahl'|'keine'|'nicht_endlich'|'ausser', wert}.
        lesen(text, tiefste, hoechste) {
            eingeben(text);
            return json(e.lesen(tiefste, hoechste));
        },
        // The fixed-point design d ({breite, schutzbits, winkelbits,
        // schritte, runden}) and its module's name checked:
        // {fehler, name, groessteSchritte, registerbreite, latenz, verstaerkung}.
        entwurf(d, name) {
            eingeben(name);
            return json(e.entwurf(...teile(d)));
        },
        // Its accuracy over the sweep: {genauigkeit, beste, jeSchrittzahl}.
        genauigkeit: (d) => json(e.entwurf_genauigkeit(...teile(d))),
        // Its files as cordic-hdl writes them (art 0 Verilog, 1 VHDL, 2 test
        // vectors; seed a BigInt), as bytes.
        entwurfText(art, d, name, anzahl, seed) {
            eingeben(name);
            const laenge = e.entwurf_text(art, ...teile(d), anzahl, Number(seed >> 32n), Number(seed & 0xffffffffn));
            return bytes(laenge).slice();
        },
        // A row of the error atlas: 3,600 errors (degrees at t/10 degrees),
        // then the largest, the RMS and the bound; null outside the range.
        atlaszeile(n, r) {
            const adresse = e.atlaszeile(n, r);
            return adresse ? new Float64Array(speicher.buffer, adresse, 3603).slice() : null;
        },
        // A row of rotation mode's atlas: at each t/10 degrees the errors of
        // cos and sin side by side (7,200), then the largest and RMS error,
        // both corrected, and the bound; null outside the range.
        drehatlaszeile(n) {
            const adresse = e.drehatlaszeile(n);
            return adresse ? new Float64Array(speicher.buffer, adresse, 7205).slice() : null;
        },
        // A number as the step table writes it: LesbarText(x, D).
        lesbar: (x, D) => utf8.decode(bytes(e.lesbar(x, D))),
        // The vector of length r at pi t / teiler: {fehler, x, y}.
        vektor: (r, t, teiler) => json(e.vektor(r, t, teiler)),
        // The table file's bytes (code page 1252, CR LF), a copy.
        tafel: () => bytes(e.tafel()).slice(),
    };
}
