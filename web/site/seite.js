// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the main window's job (circle, drag, n, the four lines, the
// table file) and the step view, the state held in the address so that a
// link opens the same example, German or English.
import { ladeKern } from './kern.js';
import { texte, ersteSprache } from './texte.js';
import { kreisZeichnen, facherZeichnen } from './zeichnen.js';
import { Atlas } from './atlas.js';
import { Entwurf } from './entwurf.js';

const kGrenze = 1e306; // the trace's bound: beyond it the measurement leaves the doubles
const $ = (id) => document.getElementById(id);
const kAnsichten = ['kreis', 'schritte', 'atlas', 'entwurf'];

const suche = new URLSearchParams(location.search);
const zustand = {
    x: 0.6,
    y: 0.8,
    n: 16,
    ansicht: kAnsichten.includes(suche.get('ansicht')) ? suche.get('ansicht') : 'kreis',
    schritt: Number.parseInt(suche.get('schritt') ?? '', 10),
    sprache: ersteSprache(suche, navigator.language),
    messung: null,
};
let kern = null;
let spieler = null;
let atlas = null;
let entwurf = null;
// Each update's time from the new point to the finished drawing, in ms
// (read by the browser tests).
window.cordicZeiten = [];

function t(schluessel) {
    return texte[zustand.sprache][schluessel];
}

function melden(text) {
    const m = $('meldung');
    m.textContent = text ?? '';
    m.hidden = !text;
}

function sprachTexte() {
    document.documentElement.lang = zustand.sprache;
    document.title = t('titel');
    for (const el of document.querySelectorAll('[data-text]'))
        el.textContent = t(el.dataset.text);
    $('sprache').textContent = t('sprache');
    $('sprache').setAttribute('aria-label', t('spracheHinweis'));
    $('sprache').lang = zustand.sprache === 'de' ? 'en' : 'de';
    $('zeichnung').setAttribute('aria-label', t('zeichnung'));
    $('facher').setAttribute('aria-label', t('facher'));
    $('atlasbild').setAttribute('aria-label', t('atlas'));
    $('spielen').textContent = spieler ? t('anhalten') : t('abspielen');
    document.querySelector('nav').setAttribute('aria-label', zustand.sprache === 'de' ? 'Ansicht' : 'View');
}

function adresseSchreiben() {
    const p = new URLSearchParams();
    p.set('x', String(zustand.x));
    p.set('y', String(zustand.y));
    p.set('n', String(zustand.n));
    if (zustand.ansicht === 'schritte') {
        p.set('ansicht', 'schritte');
        p.set('schritt', String(zustand.schritt));
    } else if (zustand.ansicht !== 'kreis') {
        p.set('ansicht', zustand.ansicht);
    }
    if (suche.has('sprache') || zustand.sprache !== ersteSprache(new URLSearchParams(), navigator.language))
        p.set('sprache', zustand.sprache);
    const adresse = `${location.pathname}?${p}`;
    history.replaceState(null, '', adresse);
    $('link').href = adresse;
}

function zeichnungsGroesse() {
    const c = $('zeichnung');
    return [c.clientWidth, c.clientHeight];
}

function kreisAktualisieren() {
    const m = zustand.messung;
    // Drawn before the texts change: reading the canvas's size after them
    // would make the browser lay out the page twice.
    const [b, h] = zeichnungsGroesse();
    const ende = m && m.fehler === 'keiner' ? kern.vektorEnde(b, h, zustand.x, zustand.y) : null;
    kreisZeichnen($('zeichnung'), ende);
    const zeilen = m && m.fehler === 'keiner' ? m.zeilen : ['', '', '', ''];
    ['x', 'y', 'laenge', 'winkel'].forEach((name, i) => {
        document.querySelector(`[data-zeile="${name}"]`).textContent = zeilen[i];
    });
}

function zeile(felder, klasse) {
    const tr = document.createElement('tr');
    if (klasse)
        tr.className = klasse;
    for (const f of felder) {
        const td = document.createElement('td');
        td.textContent = f;
        tr.append(td);
    }
    return tr;
}

function schritteAktualisieren() {
    const m = zustand.messung;
    if (!m || m.fehler !== 'keiner')
        return;
    const letzter = m.schritte.length + 1;
    zustand.schritt = Math.min(Math.max(Number.isFinite(zustand.schritt) ? zustand.schritt : 0, 0), letzter);
    const k = zustand.schritt;
    $('schritt').max = String(letzter);
    $('schritt').value = String(k);
    $('schritt-wert').textContent = k === 0 ? 'Start' : k === letzter ? (zustand.sprache === 'de' ? 'Ende' : 'End') : String(k);

    const tabelle = $('tabelle');
    tabelle.replaceChildren();
    const kopf = document.createElement('tr');
    for (const u of m.ueberschriften) {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = u;
        kopf.append(th);
    }
    const thead = document.createElement('thead');
    thead.append(kopf);
    const tbody = document.createElement('tbody');
    const klasse = (i) => (i === k ? 'aktuell' : i > k ? 'spaeter' : '');
    tbody.append(zeile(m.start, klasse(0)));
    m.schritte.forEach((s, i) => tbody.append(zeile(s.text, klasse(i + 1))));
    tbody.append(zeile(m.ende, klasse(letzter)));
    tabelle.append(thead, tbody);

    facherZeichnen($('facher'), m, Math.min(k, m.schritte.length));

    let formel;
    if (k === 0) {
        formel = `${t('start')} ${m.start[1]}\n${t('startvektor')}: X0 = ${m.start[3]}, Y0 = ${m.start[4]}\n` +
            `Winkel = ${m.start[5]}°, Fehler = ${m.start[6]}°`;
    } else if (k === letzter) {
        formel = `${t('ende')}: ${m.ende[2]}°\nWinkel = ${m.ende[5]}°\nFehler = ${m.ende[6]}°\nLänge = ${m.ende[7]}`;
    } else {
        const s = m.schritte[k - 1];
        const d = s.d > 0 ? '+1 (↺)' : '−1 (↻)';
        formel = `${t('schritt')} ${k}: d = ${d}, p = 2^(1−${k}), arctan p = ${s.text[2]}°\n` +
            `X${k} = X${k - 1} − d·p·Y${k - 1} = ${s.text[3]}\n` +
            `Y${k} = Y${k - 1} + d·p·X${k - 1} = ${s.text[4]}\n` +
            `Winkel = ${s.text[5]}°, Fehler = ${s.text[6]}°\nLänge = ${s.text[7]}`;
    }
    $('formel').textContent = formel;
}

// A new point or n: measured by the core, drawn, the address updated.
function aktualisieren() {
    const beginn = performance.now();
    // The step view needs the whole trace, the circle the four lines only.
    zustand.messung = zustand.ansicht === 'schritte' ? kern.messen(zustand.x, zustand.y, zustand.n)
        : kern.zeilen(zustand.x, zustand.y, zustand.n);
    if (zustand.messung.fehler === 'bereich')
        melden(t('fehlerBereich'));
    kreisAktualisieren();
    $('n').value = String(zustand.n);
    $('n-wert').textContent = String(zustand.n);
    if (zustand.ansicht === 'schritte')
        schritteAktualisieren();
    adresseSchreiben();
    window.cordicZeiten.push(performance.now() - beginn);
}

function punktAusPixel(X, Y) {
    const [b, h] = zeichnungsGroesse();
    const p = kern.punktAusPixel(b, h, X, Y);
    if (p.fehler !== 'keiner') {
        melden(t('fehlerPixel'));
        return;
    }
    melden('');
    zustand.x = p.x;
    zustand.y = p.y;
    aktualisieren();
}

function ansichtWaehlen(ansicht) {
    zustand.ansicht = ansicht;
    for (const tab of document.querySelectorAll('[role=tab]')) {
        const an = tab.dataset.ansicht === ansicht;
        tab.setAttribute('aria-selected', String(an));
        tab.tabIndex = an ? 0 : -1;
    }
    for (const name of kAnsichten)
        $(name).hidden = ansicht !== name;
    if (ansicht === 'atlas')
        atlas.rechnen();
    if (ansicht === 'entwurf')
        entwurf.pruefen();
    if (ansicht !== 'schritte')
        anhalten();
    aktualisieren();
}

function schrittSetzen(k) {
    zustand.schritt = k;
    schritteAktualisieren();
    adresseSchreiben();
}

function anhalten() {
    if (spieler)
        clearInterval(spieler);
    spieler = null;
    $('spielen').textContent = t('abspielen');
}

function spielen() {
    if (spieler) {
        anhalten();
        return;
    }
    const letzter = zustand.messung.schritte.length + 1;
    if (zustand.schritt >= letzter)
        schrittSetzen(0);
    spieler = setInterval(() => {
        if (zustand.schritt >= letzter)
            anhalten();
        else
            schrittSetzen(zustand.schritt + 1);
    }, 500);
    $('spielen').textContent = t('anhalten');
}

function adresseLesen() {
    const lesen = (name) => {
        const text = suche.get(name);
        if (text === null)
            return null;
        const r = kern.lesen(text, -kGrenze, kGrenze);
        if (r.befund === 'zahl')
            return r.wert;
        melden(r.befund === 'keine' ? `${t('fehlerZahl')} ${name}.` : r.befund === 'nicht_endlich'
            ? t('fehlerEndlich').replace('{0}', name) : t('fehlerBereich'));
        return null;
    };
    const x = lesen('x'), y = lesen('y');
    if (x !== null)
        zustand.x = x;
    if (y !== null)
        zustand.y = y;
    const n = Number.parseInt(suche.get('n') ?? '', 10);
    if (n >= 3 && n <= 25)
        zustand.n = n;
}

// Offers bytes as a download of the given name.
function herunterladen(bytes, name, typ) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([bytes], { type: typ }));
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

function bedienungVerbinden() {
    const c = $('zeichnung');
    let gedrueckt = false;
    const pixel = (e) => {
        const r = c.getBoundingClientRect();
        punktAusPixel(Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top));
    };
    c.addEventListener('pointerdown', (e) => {
        gedrueckt = true;
        c.setPointerCapture(e.pointerId);
        c.focus();
        pixel(e);
    });
    c.addEventListener('pointermove', (e) => {
        if (gedrueckt)
            pixel(e);
    });
    const los = () => { gedrueckt = false; };
    c.addEventListener('pointerup', los);
    c.addEventListener('pointercancel', los);
    c.addEventListener('keydown', (e) => {
        const schritte = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[e.key];
        if (schritte) {
            const [b, h] = zeichnungsGroesse();
            const ende = kern.vektorEnde(b, h, zustand.x, zustand.y);
            punktAusPixel(ende.x + schritte[0], ende.y + schritte[1]);
            e.preventDefault();
        }
    });
    document.addEventListener('keydown', (e) => {
        if (e.altKey || e.ctrlKey || e.metaKey || zustand.ansicht === 'atlas' || zustand.ansicht === 'entwurf')
            return;
        if (zustand.ansicht === 'kreis') {
            const mehr = e.key === 'PageUp' || e.key === '+';
            const weniger = e.key === 'PageDown' || e.key === '-';
            if ((mehr || weniger) && e.target.id !== 'n') {
                zustand.n = Math.min(25, Math.max(3, zustand.n + (mehr ? 1 : -1)));
                aktualisieren();
                e.preventDefault();
            }
            return;
        }
        const letzter = zustand.messung.schritte.length + 1;
        const ziel = { Home: 0, End: letzter, ArrowLeft: zustand.schritt - 1, ArrowRight: zustand.schritt + 1 }[e.key];
        if (ziel !== undefined) {
            anhalten();
            schrittSetzen(Math.min(Math.max(ziel, 0), letzter));
            e.preventDefault();
        } else if (e.key === ' ' && e.target.tagName !== 'BUTTON') {
            spielen();
            e.preventDefault();
        }
    });
    $('n').addEventListener('input', () => {
        zustand.n = Number($('n').value);
        aktualisieren();
    });
    $('schritt').addEventListener('input', () => {
        anhalten();
        schrittSetzen(Number($('schritt').value));
    });
    $('spielen').addEventListener('click', spielen);
    $('tafel').addEventListener('click', () => herunterladen(kern.tafel(), 'tafel.txt', 'text/plain;charset=windows-1252'));
    $('sprache').addEventListener('click', () => {
        zustand.sprache = zustand.sprache === 'de' ? 'en' : 'de';
        suche.set('sprache', zustand.sprache);
        sprachTexte();
        aktualisieren();
        if (zustand.ansicht === 'entwurf')
            entwurf.pruefen();
    });
    for (const tab of document.querySelectorAll('[role=tab]')) {
        tab.addEventListener('click', () => ansichtWaehlen(tab.dataset.ansicht));
        tab.addEventListener('keydown', (e) => {
            if (e.key === 'ArrowLeft' || e.key === 'ArrowRight') {
                const reihe = kAnsichten;
                const i = reihe.indexOf(tab.dataset.ansicht) + (e.key === 'ArrowRight' ? 1 : -1);
                const anderer = reihe[(i + reihe.length) % reihe.length];
                ansichtWaehlen(anderer);
                $(`tab-${anderer}`).focus();
                e.preventDefault();
                e.stopPropagation();
            }
        });
    }
    addEventListener('resize', () => aktualisieren());
}

async function start() {
    kern = await ladeKern();
    atlas = new Atlas(kern, $('atlasbild'), $('atlas-stand'), $('atlas-zelle'), () => texte[zustand.sprache],
        (x, y, n) => {
            Object.assign(zustand, { x, y, n });
            ansichtWaehlen('kreis');
        });
    entwurf = new Entwurf(kern, () => texte[zustand.sprache], herunterladen);
    sprachTexte();
    adresseLesen();
    bedienungVerbinden();
    ansichtWaehlen(zustand.ansicht);
    document.body.dataset.bereit = '1';
    performance.mark('cordic-bereit');
    if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('sw.js').catch(() => {});
}

start();
