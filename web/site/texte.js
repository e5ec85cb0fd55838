// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own words in German and English; the numbers and the step
// table's texts come from the core, as in the program. Where a German text
// is the window program's (written here as the program writes it, with its
// & before a shortcut letter), its English is the program's translation;
// the English here serves where the program has none.
import { programm } from './uebersetzung.js';

export const texte = {
    de: {
        titel: 'CORDIC im Vektormodus',
        titelDrehung: 'CORDIC im Drehmodus',
        untertitel: 'Winkel und Länge eines Punktes, Schritt für Schritt – mit denselben Ziffern wie das Programm',
        untertitelDrehung: 'Kosinus und Sinus eines Winkels, Schritt für Schritt – mit denselben Ziffern wie das Programm',
        sprache: 'English',
        spracheHinweis: 'Switch to English',
        ansicht: 'Ansicht',
        modus: '&Modus',
        modusVektor: '&Winkel messen (Vektor)',
        modusDrehung: '&Sinus und Kosinus (Drehung)',
        kreis: 'Kreis',
        schritte: 'Schritte',
        kreisHilfe: 'Ziehen Sie den Vektor mit Maus oder Finger; Pfeiltasten rücken ihn um ein Pixel, Bild↑/Bild↓ oder +/− ändern n.',
        kreisHilfeDrehung: 'Ziehen oder tippen Sie in die Zeichnung: der Winkel zu diesem Punkt ist der Drehwinkel; Pfeiltasten rücken die Ziellinie um ein Pixel, Bild↑/Bild↓ oder +/− ändern n.',
        zeichnung: 'Einheitskreis mit dem Vektor zum Punkt',
        zeichnungDrehung: 'Einheitskreis mit dem gedrehten Vektor (cos, sin) und einer dünnen Linie zum Drehwinkel',
        n: 'Schritte &n',
        drehwinkel: '&Drehwinkel in Grad:',
        drehwinkelName: 'Drehwinkel',
        // A typed number's faults, as the program's point dialog names them.
        eingabeLeer: '%1: bitte eine Zahl eingeben.',
        eingabeKeine: '%1: „%2“ ist keine Zahl.',
        eingabeUnendlich: '%1: „%2“ ist nicht endlich.',
        eingabeAusser: '%1: „%2“ liegt nicht zwischen %3 und %4.',
        macheTafel: 'mache Tafel',
        tafelHilfe: 'Die Fehlertafel für n = 5 bis 24 als Datei, Byte für Byte wie cordic-tafel (Codepage 1252, CR LF).',
        messung: 'Die Messung',
        messungDrehung: 'Die Drehung',
        schrittHilfe: 'Pos1, ←, →, Ende: schrittweise; Leertaste: abspielen oder anhalten.',
        abspielen: 'Abspielen',
        anhalten: 'Pause',
        schritt: 'Schritt',
        facher: 'Fächer der Zwischenvektoren',
        formel: 'Formel dieses Schritts',
        formelStart: 'Start: Quadrant %1, Vordrehung %2°\nStartvektor: X0 = %3, Y0 = %4\nWinkel = %5°, Fehler = %6°',
        formelSchritt: 'Schritt %1: d = %2, p = 2^(1−%1), arctan p = %3°\n' +
            'X%1 = X%4 − d·p·Y%4 = %5\nY%1 = Y%4 + d·p·X%4 = %6\nWinkel = %7°, Fehler = %8°\nLänge = %9',
        formelEnde: 'Ende: Korrektur um den Rest, %1°\nWinkel = %2°\nFehler = %3°\nLänge = %4',
        formelDrehStart: 'Start: Quadrant Q = %1, t = %2°\nZ0 = t·π/180 = %3 rad\nX0 = K_%4 = %5, Y0 = 0',
        formelDrehSchritt: 'Schritt %1: Z%2 = %11 %3 0, also d = %4, p = 2^(1−%1), arctan p = %5°\n' +
            'X%1 = X%2 − d·p·Y%2 = %6\nY%1 = Y%2 + d·p·X%2 = %7\nZ%1 = Z%2 − d·arctan p = %8 rad\n' +
            'Fehler: cos %9, sin %10',
        formelDrehEnde: 'Ende: Korrektur durch den Rest Z = %1 rad (%2°)\ncos − sin·Z = %3\nsin + cos·Z = %4\n' +
            'Fehler: cos %5, sin %6',
        gegen: '+1 (↺)',
        mit: '−1 (↻)',
        fehlerBereich: 'Dieser Punkt liegt außerhalb von ±1e306 und ist nicht messbar.',
        fehlerWinkel: 'Der Winkel %1 ist nicht endlich oder liegt jenseits von ±1e15 Grad: so weit reicht die Drehung nicht.',
        fehlerZahl: 'Im Link steht keine gültige Zahl für %1.',
        fehlerEndlich: 'Im Link steht für %1 eine Zahl jenseits der double-Zahlen.',
        fehlerPixel: 'Die Zeichenfläche ist zu klein für einen Punkt.',
        link: 'Link zu diesem Beispiel',
        offline: 'Die Seite arbeitet nach dem ersten Laden auch ohne Netz.',
        atlas: 'Fehlerbild',
        atlasHilfe: 'Winkelfehler der Einheitsvektoren für jedes Zehntelgrad (nach rechts) und n = 3 bis 25 (nach unten), dunkel klein, hell groß. Zeigen zeigt die Zahl; Klicken oder Eingabe misst den Punkt. Pfeiltasten wählen eine Zelle.',
        atlasHilfeDrehung: 'Der größere Fehler von cos und sin der Drehung um jedes Zehntelgrad (nach rechts) für n = 3 bis 25 (nach unten), dunkel klein, hell groß. Zeigen zeigt die Zahlen; Klicken oder Eingabe dreht um diesen Winkel. Pfeiltasten wählen eine Zelle.',
        atlasStand: 'berechnet: n = 3 bis %1',
        atlasFertig: 'alle 23 Zeilen berechnet',
        atlasZelle: 'n = %1, %2°: Winkelfehler %3°   größter %4°, RMS %5°',
        atlasZelleDrehung: 'n = %1, %2°: Fehler cos %3, sin %4   größter %5, RMS %6',
        entwurf: 'Festkomma-Entwurf',
        entwurfHilfe: 'Ein CORDIC in Festkomma-Arithmetik als Hardware: Verilog, VHDL und Testvektoren, Byte für Byte wie cordic-hdl sie schreibt.',
        eBreite: 'Eingangsbreite &W (Bit)',
        eSchutz: '&Schutzbits G',
        eWinkel: 'Winkel&breite A (Bit)',
        eSchritte: 'Schritte &n',
        eRundung: '&Rundung',
        eAbschneiden: 'abschneiden',
        eRunden: 'runden',
        eName: '&Modulname',
        eAnzahl: 'Anzahl der Testvektoren',
        eSeed: 'Startwert (Seed)',
        eVektoren: 'Testvektoren',
        eGenauigkeit: 'Genauigkeit berechnen',
        eRegister: 'Registerbreite R',
        eLatenz: 'Latenz            %1 Takte',
        eVerstaerkung: 'Verstärkung       %1',
        eSeedFehler: 'Der Startwert ist keine ganze Zahl von 0 bis 2^64 − 1.',
        eAnzahlFehler: 'Die Anzahl der Testvektoren ist keine ganze Zahl ab 1.',
        eBereich: '%1 = %2 liegt nicht zwischen %3 und %4',
        eWinkelMax: 'Winkelfehler max  %1 LSB = %2°',
        eWinkelRms: 'Winkelfehler RMS  %1 LSB = %2°',
        eBetrag: 'Betragsfehler max %1 LSB, RMS %2 LSB',
        eBits: 'effektive Bits    %1',
        eBeste: 'beste Schrittzahl %1',
        eKeinName: 'Kein Modulname: %1',
        // Why a name is no module name, by the core's reason; %1 the name in
        // quotes, %2 the longest name's length.
        name: {
            leer: 'der Name ist leer',
            zu_lang: '%1 ist länger als %2 Zeichen',
            kein_buchstabe_vorn: '%1 beginnt nicht mit einem Buchstaben',
            fremde_zeichen: '%1 enthält anderes als Buchstaben, Ziffern und _',
            unterstriche: '%1: _ darf weder doppelt noch am Ende stehen',
            vergeben: '%1 ist in Verilog, SystemVerilog oder VHDL schon vergeben',
            signal: 'so heißt ein Signal des Entwurfs: %1',
        },
        // The core's texts in the step table, in German as the core writes them.
        kern: {},
    },
    en: {
        titel: 'CORDIC in vectoring mode',
        titelDrehung: 'CORDIC in rotation mode',
        untertitel: 'Angle and length of a point, step by step – with the same digits as the program',
        untertitelDrehung: 'Cosine and sine of an angle, step by step – with the same digits as the program',
        sprache: 'Deutsch',
        spracheHinweis: 'Auf Deutsch umschalten',
        ansicht: 'View',
        modus: 'Mode',
        modusVektor: 'Measure angle (vectoring)',
        modusDrehung: 'Sine and cosine (rotation)',
        kreis: 'Circle',
        schritte: 'Steps',
        kreisHilfe: 'Drag the vector with mouse or finger; arrow keys move it by a pixel, Page Up/Page Down or +/− change n.',
        kreisHilfeDrehung: 'Drag or tap in the drawing: the angle to that point is the rotation angle; arrow keys move the target line by a pixel, Page Up/Page Down or +/− change n.',
        zeichnung: 'Unit circle with the vector to the point',
        zeichnungDrehung: 'Unit circle with the turned vector (cos, sin) and a thin line at the rotation angle',
        n: 'Steps n',
        drehwinkel: 'Rotation angle in degrees:',
        drehwinkelName: 'Rotation angle',
        eingabeLeer: '%1: please enter a number.',
        eingabeKeine: '%1: “%2” is not a number.',
        eingabeUnendlich: '%1: “%2” is not finite.',
        eingabeAusser: '%1: “%2” is not between %3 and %4.',
        macheTafel: 'make table',
        tafelHilfe: 'The error table for n = 5 to 24 as a file, byte for byte as cordic-tafel writes it (code page 1252, CR LF).',
        messung: 'The measurement',
        messungDrehung: 'The rotation',
        schrittHilfe: 'Home, ←, →, End: step by step; Space: play or pause.',
        abspielen: 'Play',
        anhalten: 'Pause',
        schritt: 'Step',
        facher: 'Fan of the intermediate vectors',
        formel: 'This step’s formula',
        formelStart: 'Start: quadrant %1, turned by %2° beforehand\nStart vector: X0 = %3, Y0 = %4\nAngle = %5°, error = %6°',
        formelSchritt: 'Step %1: d = %2, p = 2^(1−%1), arctan p = %3°\n' +
            'X%1 = X%4 − d·p·Y%4 = %5\nY%1 = Y%4 + d·p·X%4 = %6\nAngle = %7°, error = %8°\nLength = %9',
        formelEnde: 'End: correction by the residual, %1°\nAngle = %2°\nError = %3°\nLength = %4',
        formelDrehStart: 'Start: quadrant Q = %1, t = %2°\nZ0 = t·π/180 = %3 rad\nX0 = K_%4 = %5, Y0 = 0',
        formelDrehSchritt: 'Step %1: Z%2 = %11 %3 0, so d = %4, p = 2^(1−%1), arctan p = %5°\n' +
            'X%1 = X%2 − d·p·Y%2 = %6\nY%1 = Y%2 + d·p·X%2 = %7\nZ%1 = Z%2 − d·arctan p = %8 rad\n' +
            'Error: cos %9, sin %10',
        formelDrehEnde: 'End: correction by the residual Z = %1 rad (%2°)\ncos − sin·Z = %3\nsin + cos·Z = %4\n' +
            'Error: cos %5, sin %6',
        gegen: '+1 (↺)',
        mit: '−1 (↻)',
        fehlerBereich: 'This point lies beyond ±1e306 and cannot be measured.',
        fehlerWinkel: 'The angle %1 is not finite or lies beyond ±1e15 degrees: the rotation does not reach that far.',
        fehlerZahl: 'The link holds no valid number for %1.',
        fehlerEndlich: 'The link holds a number beyond the doubles for %1.',
        fehlerPixel: 'The drawing area is too small for a point.',
        link: 'Link to this example',
        offline: 'Once loaded, the page also works offline.',
        atlas: 'Error atlas',
        atlasHilfe: 'Angle error of the unit vectors for every tenth of a degree (to the right) and n = 3 to 25 (down), dark small, light large. Pointing shows the number; a click or Enter measures the point. Arrow keys choose a cell.',
        atlasHilfeDrehung: 'The larger error of cos and sin of the rotation by every tenth of a degree (to the right) for n = 3 to 25 (down), dark small, light large. Pointing shows the numbers; a click or Enter turns by that angle. Arrow keys choose a cell.',
        atlasStand: 'computed: n = 3 to %1',
        atlasFertig: 'all 23 rows computed',
        atlasZelle: 'n = %1, %2°: angle error %3°   largest %4°, RMS %5°',
        atlasZelleDrehung: 'n = %1, %2°: error cos %3, sin %4   largest %5, RMS %6',
        entwurf: 'Fixed-point design',
        entwurfHilfe: 'A CORDIC in fixed-point arithmetic as hardware: Verilog, VHDL and test vectors, byte for byte as cordic-hdl writes them.',
        eBreite: 'Input width W (bits)',
        eSchutz: 'Guard bits G',
        eWinkel: 'Angle width A (bits)',
        eSchritte: 'Steps n',
        eRundung: 'Rounding',
        eAbschneiden: 'truncate',
        eRunden: 'round',
        eName: 'Module name',
        eAnzahl: 'Number of test vectors',
        eSeed: 'Seed',
        eVektoren: 'Test vectors',
        eGenauigkeit: 'Compute accuracy',
        eRegister: 'Register width R',
        eLatenz: 'Latency           %1 clocks',
        eVerstaerkung: 'Gain              %1',
        eSeedFehler: 'The seed is no whole number from 0 to 2^64 − 1.',
        eAnzahlFehler: 'The number of test vectors is no whole number from 1 up.',
        eBereich: '%1 = %2 is not between %3 and %4',
        eWinkelMax: 'Angle error max   %1 LSB = %2°',
        eWinkelRms: 'Angle error RMS   %1 LSB = %2°',
        eBetrag: 'Magnitude error max %1 LSB, RMS %2 LSB',
        eBits: 'effective bits    %1',
        eBeste: 'best step count   %1',
        eKeinName: 'Not a module name: %1',
        name: {
            leer: 'the name is empty',
            zu_lang: '%1 is longer than %2 characters',
            kein_buchstabe_vorn: '%1 does not begin with a letter',
            fremde_zeichen: '%1 holds other than letters, digits and _',
            unterstriche: '%1: _ may be neither doubled nor last',
            vergeben: '%1 is taken in Verilog, SystemVerilog or VHDL',
            signal: 'a signal of the design is called %1',
        },
        // The core's step-table texts the program does not translate.
        kern: {
            'Rest Z/rad': 'Residual Z/rad',
            'Fehler cos': 'Error cos',
            'Fehler sin': 'Error sin',
        },
    },
};

const ohneKuerzel = (text) => text.replace(/&(?=\S)/g, '');

// The program's English for a German text of its own, without shortcut marks.
function programmText(deutsch) {
    const englisch = programm[deutsch];
    return englisch === undefined ? undefined : ohneKuerzel(englisch);
}

// Shares the program's English wherever the page's German is the program's
// text, then drops the shortcut marks from the German.
function teilen(de, en) {
    for (const [schluessel, wert] of Object.entries(de)) {
        if (typeof wert === 'object') {
            teilen(wert, en[schluessel]);
            continue;
        }
        en[schluessel] = programmText(wert) ?? en[schluessel];
        de[schluessel] = ohneKuerzel(wert);
    }
}
teilen(texte.de, texte.en);

// A text of the core (a step table's heading, "Start", "Ende") in the
// language: the program's translation, else the page's, else as it is.
export function kernText(sprache, deutsch) {
    if (sprache === 'de')
        return deutsch;
    return programmText(deutsch) ?? texte.en.kern[deutsch] ?? deutsch;
}

// The text with %1, %2, … replaced by the values (the program's notation).
export function fuellen(text, ...werte) {
    return text.replace(/%(\d+)/g, (ganz, i) => (werte[i - 1] === undefined ? ganz : String(werte[i - 1])));
}

export function ersteSprache(suche, browser) {
    const gewaehlt = suche.get('sprache');
    if (gewaehlt === 'de' || gewaehlt === 'en')
        return gewaehlt;
    return (browser || '').toLowerCase().startsWith('de') ? 'de' : 'en';
}
