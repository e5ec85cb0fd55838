// SPDX-License-Identifier: GPL-3.0-or-later
// The error atlas as a heat map: a row per n, a column per 5 tenths of a
// degree (the largest error among them), the colour from log10 |error|;
// in vectoring mode the angle error of the unit vectors, in rotation mode
// the larger of the errors of cos and sin. Rows are computed one at a time
// by the core, the page staying usable.
import { fuellen } from './texte.js';

const kSpalten = 720; // 3,600 tenths in columns of 5
const kZeilen = 23; // n = 3..25

// Dark blue (1e-16 degrees and below) through green to light yellow (10
// degrees): a ramp readable in grey too.
function farbe(fehler) {
    const s = Math.min(Math.max((Math.log10(Math.abs(fehler) || 1e-300) + 16) / 17, 0), 1);
    const stufen = [[20, 20, 80], [30, 90, 160], [40, 160, 120], [190, 210, 60], [255, 250, 200]];
    const f = s * (stufen.length - 1), i = Math.min(Math.floor(f), stufen.length - 2), a = f - i;
    return stufen[i].map((c, k) => Math.round(c + a * (stufen[i + 1][k] - c)));
}

// What each mode's atlas shows: a row from the core, the error a cell
// colours, the text under the pointer, and what a click opens.
const kArten = {
    vektor: {
        zeile: (kern, n) => kern.atlaszeile(n, 1),
        fehler: (zeile, t) => Math.abs(zeile[t]),
        text: (texte, kern, zeile, n, t, grad) => fuellen(texte.atlasZelle, n, grad, kern.lesbar(zeile[t], 12),
            kern.lesbar(zeile[3600], 12), kern.lesbar(zeile[3601], 12)),
    },
    drehung: {
        zeile: (kern, n) => kern.drehatlaszeile(n),
        fehler: (zeile, t) => Math.max(Math.abs(zeile[2 * t]), Math.abs(zeile[2 * t + 1])),
        text: (texte, kern, zeile, n, t, grad) => fuellen(texte.atlasZelleDrehung, n, grad,
            kern.lesbar(zeile[2 * t], 16), kern.lesbar(zeile[2 * t + 1], 16), kern.lesbar(zeile[7200], 16),
            kern.lesbar(zeile[7201], 16)),
    },
};

export class Atlas {
    // modus() names the mode shown; waehlen(modus, t, n) opens cell t of row n.
    constructor(kern, canvas, stand, zelle, texte, modus, waehlen) {
        Object.assign(this, { kern, canvas, stand, zelle, texte, modus });
        this.oeffnen = waehlen;
        this.zeilen = { vektor: [], drehung: [] };
        this.cursor = { n: 16, t: 0 };
        this.laeuft = false;
        canvas.addEventListener('pointermove', (e) => this.zeigen(this.ort(e)));
        canvas.addEventListener('click', (e) => this.waehlen(this.ort(e)));
        canvas.addEventListener('keydown', (e) => this.taste(e));
        canvas.addEventListener('focus', () => this.zeigen(this.cursor));
    }

    ort(e) {
        const r = this.canvas.getBoundingClientRect();
        const spalte = Math.min(Math.max(Math.floor(((e.clientX - r.left) / r.width) * kSpalten), 0), kSpalten - 1);
        const zeile = Math.min(Math.max(Math.floor(((e.clientY - r.top) / r.height) * kZeilen), 0), kZeilen - 1);
        return { n: zeile + 3, t: spalte * 5 };
    }

    standZeigen() {
        const zeilen = this.zeilen[this.modus()];
        this.stand.textContent = zeilen.length === kZeilen ? this.texte().atlasFertig
            : zeilen.length ? fuellen(this.texte().atlasStand, String(zeilen.length + 2)) : '';
    }

    // Shows the mode's rows and starts computing those not yet there.
    rechnen() {
        this.zeichnen();
        this.standZeigen();
        if (this.laeuft)
            return;
        const weiter = () => {
            const modus = this.modus(), zeilen = this.zeilen[modus];
            if (zeilen.length === kZeilen || this.canvas.closest('[hidden]')) {
                this.laeuft = false;
                return;
            }
            zeilen.push(kArten[modus].zeile(this.kern, zeilen.length + 3));
            this.zeichnen();
            this.standZeigen();
            setTimeout(weiter, 0);
        };
        this.laeuft = true;
        setTimeout(weiter, 0);
    }

    zeichnen() {
        const g = this.canvas.getContext('2d');
        const bild = g.createImageData(kSpalten, kZeilen);
        const art = kArten[this.modus()];
        this.zeilen[this.modus()].forEach((zeile, z) => {
            for (let s = 0; s < kSpalten; ++s) {
                let groesster = 0;
                for (let k = 0; k < 5; ++k)
                    groesster = Math.max(groesster, art.fehler(zeile, s * 5 + k));
                const [r, gr, b] = farbe(groesster);
                const i = 4 * (z * kSpalten + s);
                bild.data.set([r, gr, b, 255], i);
            }
        });
        // Drawn small, then scaled up without smoothing: each cell a block.
        const klein = document.createElement('canvas');
        klein.width = kSpalten;
        klein.height = kZeilen;
        klein.getContext('2d').putImageData(bild, 0, 0);
        this.canvas.width = kSpalten;
        this.canvas.height = kZeilen * 16;
        g.imageSmoothingEnabled = false;
        g.drawImage(klein, 0, 0, kSpalten, kZeilen * 16);
        const c = this.cursor;
        if (document.activeElement === this.canvas) {
            g.strokeStyle = '#e07000';
            g.lineWidth = 2;
            g.strokeRect(c.t / 5 - 2, (c.n - 3) * 16, 5, 16);
        }
    }

    zeigen({ n, t }) {
        const zeile = this.zeilen[this.modus()][n - 3];
        const grad = (t / 10).toFixed(1);
        this.zelle.textContent = zeile ? kArten[this.modus()].text(this.texte(), this.kern, zeile, n, t, grad)
            : `n = ${n}, ${grad}°`;
    }

    waehlen({ n, t }) {
        this.oeffnen(this.modus(), t, n);
    }

    taste(e) {
        const c = this.cursor;
        const schritt = { ArrowLeft: [0, -5], ArrowRight: [0, 5], ArrowUp: [-1, 0], ArrowDown: [1, 0] }[e.key];
        if (schritt) {
            c.n = Math.min(Math.max(c.n + schritt[0], 3), 25);
            c.t = (c.t + schritt[1] + 3600) % 3600;
            this.zeigen(c);
            this.zeichnen();
            e.preventDefault();
            e.stopPropagation();
        } else if (e.key === 'Enter') {
            this.waehlen(c);
            e.preventDefault();
        }
    }
}
