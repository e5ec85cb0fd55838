// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own words in German and English; the numbers and the step
// table's texts come from the core, as in the program. Where a text is the
// window program's, its English is the program's translation.
import { programm } from './uebersetzung.js';

export const texte = {
    de: {
        titel: 'CORDIC im Vektormodus',
        untertitel: 'Winkel und Länge eines Punktes, Schritt für Schritt – mit denselben Ziffern wie das Programm',
        sprache: 'English',
        spracheHinweis: 'Switch to English',
        kreis: 'Kreis',
        schritte: 'Schritte',
        kreisHilfe: 'Ziehen Sie den Vektor mit Maus oder Finger; Pfeiltasten rücken ihn um ein Pixel, Bild↑/Bild↓ oder +/− ändern n.',
        zeichnung: 'Einheitskreis mit dem Vektor zum Punkt',
        n: 'Schritte n',
        macheTafel: 'mache Tafel',
        tafelHilfe: 'Die Fehlertafel für n = 5 bis 24 als Datei, Byte für Byte wie cordic-tafel (Codepage 1252, CR LF).',
        messung: 'Die Messung',
        schrittHilfe: 'Pos1, ←, →, Ende: schrittweise; Leertaste: abspielen oder anhalten.',
        abspielen: 'Abspielen',
        anhalten: 'Pause',
        schritt: 'Schritt',
        facher: 'Fächer der Zwischenvektoren',
        formel: 'Formel dieses Schritts',
        start: 'Start: Quadrant',
        startvektor: 'Startvektor',
        ende: 'Ende: Korrektur um den Rest',
        fehlerBereich: 'Dieser Punkt liegt außerhalb von ±1e306 und ist nicht messbar.',
        fehlerZahl: 'Im Link steht keine gültige Zahl für',
        fehlerEndlich: 'Im Link steht für {0} eine Zahl jenseits der double-Zahlen.',
        fehlerPixel: 'Die Zeichenfläche ist zu klein für einen Punkt.',
        bereit: 'bereit',
        link: 'Link zu diesem Beispiel',
        offline: 'Die Seite arbeitet nach dem ersten Laden auch ohne Netz.',
        atlas: 'Fehlerbild',
        atlasHilfe: 'Winkelfehler der Einheitsvektoren für jedes Zehntelgrad (nach rechts) und n = 3 bis 25 (nach unten), dunkel klein, hell groß. Zeigen zeigt die Zahl; Klicken oder Eingabe misst den Punkt. Pfeiltasten wählen eine Zelle.',
        atlasStand: 'berechnet: n = 3 bis {0}',
        atlasFertig: 'alle 23 Zeilen berechnet',
    },
    en: {
        titel: 'CORDIC in vectoring mode',
        untertitel: 'Angle and length of a point, step by step – with the same digits as the program',
        sprache: 'Deutsch',
        spracheHinweis: 'Auf Deutsch umschalten',
        kreis: 'Circle',
        schritte: 'Steps',
        kreisHilfe: 'Drag the vector with mouse or finger; arrow keys move it by a pixel, Page Up/Page Down or +/− change n.',
        zeichnung: 'Unit circle with the vector to the point',
        n: 'Steps n',
        macheTafel: 'make table',
        tafelHilfe: 'The error table for n = 5 to 24 as a file, byte for byte as cordic-tafel writes it (code page 1252, CR LF).',
        messung: 'The measurement',
        schrittHilfe: 'Home, ←, →, End: step by step; Space: play or pause.',
        abspielen: 'Play',
        anhalten: 'Pause',
        schritt: 'Step',
        facher: 'Fan of the intermediate vectors',
        formel: 'This step’s formula',
        start: 'Start: quadrant',
        startvektor: 'start vector',
        ende: 'End: correction by the residual',
        fehlerBereich: 'This point lies beyond ±1e306 and cannot be measured.',
        fehlerZahl: 'The link holds no valid number for',
        fehlerEndlich: 'The link holds a number beyond the doubles for {0}.',
        fehlerPixel: 'The drawing area is too small for a point.',
        bereit: 'ready',
        link: 'Link to this example',
        offline: 'Once loaded, the page also works offline.',
        atlas: 'Error atlas',
        atlasHilfe: 'Angle error of the unit vectors for every tenth of a degree (to the right) and n = 3 to 25 (down), dark small, light large. Pointing shows the number; a click or Enter measures the point. Arrow keys choose a cell.',
        atlasStand: 'computed: n = 3 to {0}',
        atlasFertig: 'all 23 rows computed',
    },
};

// The texts the page shares with the window program.
for (const schluessel of ['schritte', 'n', 'macheTafel', 'abspielen', 'anhalten', 'atlas']) {
    const englisch = programm[texte.de[schluessel]];
    if (englisch)
        texte.en[schluessel] = englisch.replace('&', '');
}

export function ersteSprache(suche, browser) {
    const gewaehlt = suche.get('sprache');
    if (gewaehlt === 'de' || gewaehlt === 'en')
        return gewaehlt;
    return (browser || '').toLowerCase().startsWith('de') ? 'de' : 'en';
}
