// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-point designer: the design's parameters, its figures from the
// core, and its files (Verilog, VHDL, test vectors) as downloads with
// cordic-hdl's bytes.
import { fuellen } from './texte.js';

// The core's German message for a parameter out of range, in the language.
function bereichText(t, fehler) {
    const teile = /^(\S+) = (-?\d+) liegt nicht zwischen (-?\d+) und (-?\d+)(.*)$/.exec(fehler);
    return teile ? fuellen(t.eBereich, ...teile.slice(1, 5)) + teile[5] : fehler;
}

export class Entwurf {
    constructor(kern, texte, laden) {
        Object.assign(this, { kern, texte, laden });
        this.felder = ['e-breite', 'e-schutz', 'e-winkel', 'e-schritte', 'e-rundung', 'e-name', 'e-anzahl', 'e-seed']
            .map((id) => document.getElementById(id));
        for (const f of this.felder)
            f.addEventListener('input', () => this.pruefen());
        document.getElementById('e-verilog').addEventListener('click', () => this.datei(0, '.v'));
        document.getElementById('e-vhdl').addEventListener('click', () => this.datei(1, '.vhd'));
        document.getElementById('e-vektoren').addEventListener('click', () => this.datei(2, '_vectors.hex'));
        document.getElementById('e-genauigkeit').addEventListener('click', () => this.genauigkeit());
    }

    werte() {
        const [W, G, A, n, rundung, name, anzahl, seed] = this.felder.map((f) => f.value.trim());
        const ganz = (t) => (/^[0-9]+$/.test(t) ? Number(t) : -1);
        return {
            d: { breite: ganz(W), schutzbits: ganz(G), winkelbits: ganz(A), schritte: ganz(n), runden: rundung === 'round' },
            name,
            anzahl: ganz(anzahl),
            seed: /^[0-9]+$/.test(seed) && BigInt(seed) < 2n ** 64n ? BigInt(seed) : null,
        };
    }

    // The design checked; its plain figures shown; the downloads only for
    // a valid one.
    pruefen() {
        const t = this.texte();
        const { d, name, anzahl, seed } = this.werte();
        const r = this.kern.entwurf(d, name);
        const nameFehler = r.name ? fuellen(t.eKeinName, fuellen(t.name[r.name], `"${name}"`, r.laengsterName)) : '';
        const fehler = (r.fehler && bereichText(t, r.fehler)) || nameFehler || (seed === null ? t.eSeedFehler : '') ||
            (anzahl < 1 ? t.eAnzahlFehler : '');
        document.getElementById('entwurf-fehler').textContent = fehler;
        document.getElementById('e-schritte').max = String(r.groessteSchritte);
        document.getElementById('entwurf-werte').textContent = r.fehler ? '' :
            `${t.eRegister} = ${r.registerbreite}\n${fuellen(t.eLatenz, r.latenz)}\n` +
            fuellen(t.eVerstaerkung, r.verstaerkung);
        for (const id of ['e-verilog', 'e-vhdl', 'e-vektoren', 'e-genauigkeit'])
            document.getElementById(id).disabled = Boolean(fehler) && !(id === 'e-genauigkeit' && !r.fehler);
        document.getElementById('entwurf-genauigkeit').textContent = '';
        return !fehler;
    }

    datei(art, endung) {
        if (!this.pruefen())
            return;
        const { d, name, anzahl, seed } = this.werte();
        this.laden(this.kern.entwurfText(art, d, name, anzahl, seed), name + endung, 'text/plain;charset=utf-8');
    }

    genauigkeit() {
        const t = this.texte();
        const { d } = this.werte();
        const r = this.kern.genauigkeit(d);
        if (!r.genauigkeit)
            return;
        const g = r.genauigkeit, z = (x, k) => this.kern.lesbar(x, k);
        document.getElementById('entwurf-genauigkeit').textContent = [
            fuellen(t.eWinkelMax, z(g.winkelLsbMax, 3), z(g.winkelGradMax, 6)),
            fuellen(t.eWinkelRms, z(g.winkelLsbRms, 3), z(g.winkelGradRms, 6)),
            fuellen(t.eBetrag, z(g.betragLsbMax, 3), z(g.betragLsbRms, 3)),
            fuellen(t.eBits, z(g.effektiveBits, 2)),
            fuellen(t.eBeste, r.beste),
        ].join('\n');
    }
}
