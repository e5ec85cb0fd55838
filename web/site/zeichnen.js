// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings on 2D canvases: the unit circle with the vector, as the
// window draws it (the vector's end from the core's pixel rule), and the
// step view's fan.

// A canvas sharp on any screen: drawn in CSS pixels at the device's ratio.
export function vorbereiten(canvas) {
    const b = canvas.clientWidth, h = canvas.clientHeight, r = window.devicePixelRatio || 1;
    if (canvas.width !== Math.round(b * r) || canvas.height !== Math.round(h * r)) {
        canvas.width = Math.round(b * r);
        canvas.height = Math.round(h * r);
    }
    const g = canvas.getContext('2d');
    g.setTransform(r, 0, 0, r, 0, 0);
    g.clearRect(0, 0, b, h);
    return { g, b, h };
}

function pfeil(g, x0, y0, x1, y1, farbe, breite) {
    g.strokeStyle = farbe;
    g.fillStyle = farbe;
    g.lineWidth = breite;
    g.beginPath();
    g.moveTo(x0, y0);
    g.lineTo(x1, y1);
    g.stroke();
    const w = Math.atan2(y1 - y0, x1 - x0), s = 6 + 2 * breite;
    g.beginPath();
    g.moveTo(x1, y1);
    g.lineTo(x1 - s * Math.cos(w - 0.4), y1 - s * Math.sin(w - 0.4));
    g.lineTo(x1 - s * Math.cos(w + 0.4), y1 - s * Math.sin(w + 0.4));
    g.closePath();
    g.fill();
}

function linie(g, x0, y0, x1, y1) {
    g.strokeStyle = '#5a5a5a';
    g.lineWidth = 1;
    g.beginPath();
    g.moveTo(x0, y0);
    g.lineTo(x1, y1);
    g.stroke();
}

// The main drawing: axes through the centre, the unit circle inscribed in
// (Ux, Uy, 3 Ux, 3 Uy), the vector from the centre to `ende`; in rotation
// mode a thin line from the centre to `ziel`, the direction to turn to.
export function kreisZeichnen(canvas, ende, ziel) {
    const { g, b, h } = vorbereiten(canvas);
    const W2 = Math.trunc(b / 2), H2 = Math.trunc(h / 2), Ux = Math.trunc(W2 / 2), Uy = Math.trunc(H2 / 2);
    g.strokeStyle = '#999';
    g.lineWidth = 1;
    g.beginPath();
    g.moveTo(0, H2 + 0.5);
    g.lineTo(b, H2 + 0.5);
    g.moveTo(W2 + 0.5, 0);
    g.lineTo(W2 + 0.5, h);
    g.stroke();
    g.strokeStyle = '#0b4f9c';
    g.lineWidth = 1.5;
    g.beginPath();
    g.ellipse(W2, H2, Ux, Uy, 0, 0, 2 * Math.PI);
    g.stroke();
    if (ziel)
        linie(g, W2, H2, ziel.x, ziel.y);
    if (ende)
        pfeil(g, W2, H2, ende.x, ende.y, '#b00020', 2.5);
}

// The fan: the start vector and each step's vector up to `bis`, scaled to
// the unit circle, the current one strong, the later ones pale; in rotation
// mode a thin line towards the angle `ziel` ({x, y} on the unit circle).
export function facherZeichnen(canvas, vektoren, bis, ziel) {
    const { g, b, h } = vorbereiten(canvas);
    const mx = b / 2, my = h / 2, r = Math.min(b, h) * 0.42;
    g.strokeStyle = '#bbb';
    g.lineWidth = 1;
    g.beginPath();
    g.moveTo(0, my);
    g.lineTo(b, my);
    g.moveTo(mx, 0);
    g.lineTo(mx, h);
    g.stroke();
    g.beginPath();
    g.arc(mx, my, r, 0, 2 * Math.PI);
    g.stroke();
    if (ziel)
        linie(g, mx, my, mx + 1.15 * r * ziel.x, my - 1.15 * r * ziel.y);
    vektoren.forEach((v, i) => {
        const l = Math.hypot(v.x, v.y) || 1;
        const x = mx + (r * v.x) / l, y = my - (r * v.y) / l;
        if (i > bis)
            pfeil(g, mx, my, x, y, '#ddd', 1);
        else if (i === bis)
            pfeil(g, mx, my, x, y, '#b00020', 3);
        else
            pfeil(g, mx, my, x, y, '#6a8fc0', 1.2);
    });
}
