// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the main window's job (circle, drag, n, the four lines, the
// table file) and the step view, in vectoring and in rotation mode, the
// state held in the address so that a link opens the same example, German
// or English.
import { ladeKern } from './kern.js';
import { texte, ersteSprache, kernText, fuellen } from './texte.js';
import { kreisZeichnen, facherZeichnen } from './zeichnen.js';
import { Atlas } from './atlas.js';
import { Entwurf } from './entwurf.js';

const kGrenze = 1e306; // the trace's bound: beyond it the measurement leaves the doubles
const kGroessterDrehwinkel = 1e15; // rotation mode's: beyond it fmod no longer tells the degrees apart
const kGroessterDrehwinkelText = ['-1e+15', '1e+15']; // as the program's shortest text writes them
const $ = (id) => document.getElementById(id);
const kAnsichten = ['kreis', 'schritte', 'atlas', 'entwurf'];
// The four lines of each mode, by the names tests read them by.
const kZeilen = { vektor: ['x', 'y', 'laenge', 'winkel'], drehung: ['winkel', 'cos', 'sin', 'rest'] };

const suche = new URLSearchParams(location.search);
const zustand = {
    modus: suche.get('modus') === 'drehung' ? 'drehung' : 'vektor',
    x: 0.6,
    y: 0.8,
    w: 30, // rotation mode's angle in degrees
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

const drehung = () => zustand.modus === 'drehung';

function melden(text) {
    const m = $('meldung');
    m.textContent = text ?? '';
    m.hidden = !text;
}

// The texts that differ by mode.
function modusTexte() {
    const d = drehung();
    document.title = t(d ? 'titelDrehung' : 'titel');
    $('titel').textContent = document.title;
    $('untertitel').textContent = t(d ? 'untertitelDrehung' : 'untertitel');
    $('kreis-hilfe').textContent = t(d ? 'kreisHilfeDrehung' : 'kreisHilfe');
    $('drehwinkel-zeile').hidden = !d;
    $('atlas-hilfe').textContent = t(d ? 'atlasHilfeDrehung' : 'atlasHilfe');
    $('messung').textContent = t(d ? 'messungDrehung' : 'messung');
    $('zeichnung').setAttribute('aria-label', t(d ? 'zeichnungDrehung' : 'zeichnung'));
    for (const knopf of document.querySelectorAll('input[name=modus]'))
        knopf.checked = knopf.value === zustand.modus;
    kZeilen[zustand.modus].forEach((name, i) => {
        document.querySelectorAll('.zeilen div')[i].dataset.zeile = name;
    });
}

function sprachTexte() {
    document.documentElement.lang = zustand.sprache;
    for (const el of document.querySelectorAll('[data-text]'))
        el.textContent = t(el.dataset.text);
    modusTexte();
    $('sprache').textContent = t('sprache');
    $('sprache').setAttribute('aria-label', t('spracheHinweis'));
    $('sprache').lang = zustand.sprache === 'de' ? 'en' : 'de';
    $('facher').setAttribute('aria-label', t('facher'));
    $('atlasbild').setAttribute('aria-label', t('atlas'));
    $('spielen').textContent = spieler ? t('anhalten') : t('abspielen');
    document.querySelector('nav').setAttribute('aria-label', t('ansicht'));
}

function adresseSchreiben() {
    const p = new URLSearchParams();
    if (drehung()) {
        p.set('modus', 'drehung');
        p.set('w', String(zustand.w));
    } else {
        p.set('x', String(zustand.x));
        p.set('y', String(zustand.y));
    }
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

// How far the thin line towards rotation mode's angle reaches, in radii:
// past the circle, so that it shows beside the vector's tip.
const kZiellaenge = 1.25;

function kreisAktualisieren() {
    const m = zustand.messung;
    const gut = m && m.fehler === 'keiner';
    // Drawn before the texts change: reading the canvas's size after them
    // would make the browser lay out the page twice.
    const [b, h] = zeichnungsGroesse();
    if (drehung()) {
        kreisZeichnen($('zeichnung'), gut ? kern.vektorEnde(b, h, m.cos, m.sin) : null,
            gut ? kern.vektorEnde(b, h, kZiellaenge * m.ziel.x, kZiellaenge * m.ziel.y) : null);
    } else {
        kreisZeichnen($('zeichnung'), gut ? kern.vektorEnde(b, h, zustand.x, zustand.y) : null);
    }
    const zeilen = gut ? m.zeilen : ['', '', '', ''];
    document.querySelectorAll('.zeilen div').forEach((div, i) => {
        div.textContent = zeilen[i];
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
    const uebersetzt = (text) => kernText(zustand.sprache, text);
    $('schritt-wert').textContent = k === 0 ? uebersetzt('Start') : k === letzter ? uebersetzt('Ende') : String(k);

    const tabelle = $('tabelle');
    tabelle.replaceChildren();
    const kopf = document.createElement('tr');
    for (const u of m.ueberschriften) {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = uebersetzt(u);
        kopf.append(th);
    }
    const thead = document.createElement('thead');
    thead.append(kopf);
    const tbody = document.createElement('tbody');
    const klasse = (i) => (i === k ? 'aktuell' : i > k ? 'spaeter' : '');
    tbody.append(zeile([uebersetzt(m.start[0]), ...m.start.slice(1)], klasse(0)));
    m.schritte.forEach((s, i) => tbody.append(zeile(s.text, klasse(i + 1))));
    tbody.append(zeile([uebersetzt(m.ende[0]), ...m.ende.slice(1)], klasse(letzter)));
    tabelle.append(thead, tbody);

    const bis = Math.min(k, m.schritte.length);
    if (drehung())
        facherZeichnen($('facher'), m.faecher, bis, m.ziel);
    else
        facherZeichnen($('facher'), [{ x: m.x0, y: m.y0 }, ...m.schritte], bis);
    $('formel').textContent = drehung() ? drehformel(m, k, letzter) : messformel(m, k, letzter);
}

// The formula panel's text for row k of the measurement: the table's
// numbers in the step's rule.
function messformel(m, k, letzter) {
    if (k === 0)
        return fuellen(t('formelStart'), m.start[1].replace('Q ', ''), m.start[2], m.start[3], m.start[4],
            m.start[5], m.start[6]);
    if (k === letzter)
        return fuellen(t('formelEnde'), m.ende[2], m.ende[5], m.ende[6], m.ende[7]);
    const s = m.schritte[k - 1].text;
    return fuellen(t('formelSchritt'), k, m.schritte[k - 1].d > 0 ? t('gegen') : t('mit'), s[2], k - 1, s[3], s[4],
        s[5], s[6], s[7]);
}

// The same for rotation mode: the direction from the sign of the angle
// still to turn.
function drehformel(m, k, letzter) {
    if (k === 0)
        return fuellen(t('formelDrehStart'), m.quadrant, m.start[2], m.start[5], zustand.n, m.start[3]);
    if (k === letzter)
        return fuellen(t('formelDrehEnde'), m.ende[5], m.ende[2], m.ende[3], m.ende[4], m.ende[6], m.ende[7]);
    const s = m.schritte[k - 1];
    const vorher = k === 1 ? m.start : m.schritte[k - 2].text;
    return fuellen(t('formelDrehSchritt'), k, k - 1, s.d > 0 ? '≥' : '<', s.d > 0 ? t('gegen') : t('mit'),
        s.text[2], s.text[3], s.text[4], s.text[5], s.text[6], s.text[7], vorher[5]);
}

// A new point or n: measured by the core, drawn, the address updated.
function aktualisieren() {
    const beginn = performance.now();
    // The step view needs the whole trace, the circle the four lines only.
    const ganz = zustand.ansicht === 'schritte';
    if (drehung())
        zustand.messung = ganz ? kern.drehen(zustand.w, zustand.n) : kern.drehzeilen(zustand.w, zustand.n);
    else
        zustand.messung = ganz ? kern.messen(zustand.x, zustand.y, zustand.n) : kern.zeilen(zustand.x, zustand.y, zustand.n);
    if (zustand.messung.fehler === 'bereich')
        melden(drehung() ? fuellen(t('fehlerWinkel'), zustand.w) : t('fehlerBereich'));
    kreisAktualisieren();
    $('n').value = String(zustand.n);
    $('n-wert').textContent = String(zustand.n);
    if (document.activeElement !== $('drehwinkel'))
        $('drehwinkel').value = String(zustand.w);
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
    // Rotation mode turns by the angle of the point; the measured point stays.
    if (drehung())
        zustand.w = kern.punktDrehwinkel(p.x, p.y);
    else
        Object.assign(zustand, { x: p.x, y: p.y });
    aktualisieren();
}

function modusWaehlen(modus) {
    zustand.modus = modus;
    melden('');
    modusTexte();
    if (zustand.ansicht === 'atlas')
        atlas.rechnen();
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
    const lesen = (name, grenze, jenseits) => {
        const text = suche.get(name);
        if (text === null)
            return null;
        const r = kern.lesen(text, -grenze, grenze);
        if (r.befund === 'zahl')
            return r.wert;
        melden(r.befund === 'keine' ? fuellen(t('fehlerZahl'), name) : r.befund === 'nicht_endlich'
            ? fuellen(t('fehlerEndlich'), name) : jenseits(text));
        return null;
    };
    const x = lesen('x', kGrenze, () => t('fehlerBereich'));
    const y = lesen('y', kGrenze, () => t('fehlerBereich'));
    const w = lesen('w', kGroessterDrehwinkel, (text) => fuellen(t('fehlerWinkel'), text));
    if (x !== null)
        zustand.x = x;
    if (y !== null)
        zustand.y = y;
    if (w !== null)
        zustand.w = w;
    const n = Number.parseInt(suche.get('n') ?? '', 10);
    if (n >= 3 && n <= 25)
        zustand.n = n;
}

// A typed angle, read as the program's point dialog reads it: taken, or
// its fault named as the dialog names it.
function winkelEingegeben() {
    const text = $('drehwinkel').value;
    const r = kern.lesen(text, -kGroessterDrehwinkel, kGroessterDrehwinkel);
    if (r.befund === 'zahl') {
        melden('');
        zustand.w = r.wert;
        aktualisieren();
        return;
    }
    const name = t('drehwinkelName');
    melden(r.befund === 'keine' ? fuellen(text.trim() ? t('eingabeKeine') : t('eingabeLeer'), name, text)
        : r.befund === 'nicht_endlich' ? fuellen(t('eingabeUnendlich'), name, text)
            : fuellen(t('eingabeAusser'), name, text, kGroessterDrehwinkelText[0], kGroessterDrehwinkelText[1]));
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
            // The vector's tip, in rotation mode the thin line's, a pixel on.
            const [b, h] = zeichnungsGroesse();
            const m = zustand.messung;
            const ende = drehung() ? kern.vektorEnde(b, h, kZiellaenge * m.ziel.x, kZiellaenge * m.ziel.y)
                : kern.vektorEnde(b, h, zustand.x, zustand.y);
            punktAusPixel(ende.x + schritte[0], ende.y + schritte[1]);
            e.preventDefault();
        }
    });
    document.addEventListener('keydown', (e) => {
        if (e.altKey || e.ctrlKey || e.metaKey || zustand.ansicht === 'atlas' || zustand.ansicht === 'entwurf' ||
            e.target.name === 'modus')
            return;
        if (zustand.ansicht === 'kreis') {
            if (e.target.id === 'drehwinkel')
                return; // typing a sign, not changing n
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
    for (const knopf of document.querySelectorAll('input[name=modus]'))
        knopf.addEventListener('change', () => modusWaehlen(knopf.value));
    $('drehwinkel').addEventListener('change', winkelEingegeben);
    $('spielen').addEventListener('click', spielen);
    $('tafel').addEventListener('click', () => herunterladen(kern.tafel(), 'tafel.txt', 'text/plain;charset=windows-1252'));
    $('sprache').addEventListener('click', () => {
        zustand.sprache = zustand.sprache === 'de' ? 'en' : 'de';
        suche.set('sprache', zustand.sprache);
        sprachTexte();
        aktualisieren();
        if (zustand.ansicht === 'entwurf')
            entwurf.pruefen();
        if (zustand.ansicht === 'atlas')
            atlas.rechnen();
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
        () => zustand.modus, (modus, zehntel, n) => {
            // The cell's unit vector, in rotation mode its angle t/10.
            if (modus === 'drehung') {
                Object.assign(zustand, { w: zehntel / 10, n });
            } else {
                const p = kern.vektor(1, zehntel, 1800);
                if (p.fehler !== 'keiner')
                    return;
                Object.assign(zustand, { x: p.x, y: p.y, n });
            }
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
