<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>QObject</name>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Bild konnte nicht gespeichert werden</source>
        <translation>The picture could not be saved</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>CSV-Datei, deutsch: Semikolon, Dezimalkomma (*.csv)</source>
        <translation>CSV file, German: semicolons, decimal commas (*.csv)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>PNG-Bild, Bildschirmgröße (*.png)</source>
        <translation>PNG image, screen size (*.png)</translation>
    </message>
    <message>
        <source>PNG-Bild, doppelte Größe (*.png)</source>
        <translation>PNG image, twice the size (*.png)</translation>
    </message>
    <message>
        <source>PNG-Bild, 300 dpi (*.png)</source>
        <translation>PNG image, 300 dpi (*.png)</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Anleitung</name>
    <message>
        <source>Kurzanleitung</source>
        <translation>Quick guide</translation>
    </message>
    <message>
        <source>← Zurück</source>
        <translation>← Back</translation>
    </message>
    <message>
        <source>Zur zuletzt gezeigten Stelle der Anleitung (Alt+Links)</source>
        <translation>To the place of the guide shown last (Alt+Left)</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Zum Inhaltsverzeichnis am Anfang der Anleitung</source>
        <translation>To the table of contents at the start of the guide</translation>
    </message>
    <message>
        <source>qrc:/anleitung/index.html</source>
        <extracomment>The guide&apos;s page in this language, a resource of the program: qrc:/anleitung/index_en.html is the English one.</extracomment>
        <translation>qrc:/anleitung/index_en.html</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Dateien</name>
    <message>
        <source>Tabelle speichern</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>Tabelle konnte nicht gespeichert werden</source>
        <translation>The table could not be saved</translation>
    </message>
</context>
<context>
    <name>cordic::ui::ErrorBox</name>
    <message>
        <source>Die angegebene Datei wurde nicht gefunden</source>
        <translation>The file was not found</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname - der Ordner existiert nicht oder der Name ist zu lang</source>
        <translation>Invalid file name - the folder does not exist or the name is too long</translation>
    </message>
    <message>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Dateizugriff verweigert</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>E/A-Fehler %1</source>
        <translation>I/O error %1</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Faecherbild</name>
    <message>
        <source>Zeiger nach jedem Schritt, ohne den Längenzuwachs</source>
        <translation>The vector after every step, without the growth in length</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Fehlerbild</name>
    <message>
        <source>Fehlerbild</source>
        <translation>Error atlas</translation>
    </message>
    <message>
        <source>Winkelfehler |gemessener Winkel − Sollwinkel|</source>
        <translation>Angle error |measured angle − true angle|</translation>
    </message>
    <message>
        <source>in Grad</source>
        <translation>in degrees</translation>
    </message>
    <message>
        <source>Längenfehler: gemessene Länge − 1</source>
        <translation>Length error: measured length − 1</translation>
    </message>
    <message>
        <source>Länge − 1</source>
        <translation>length − 1</translation>
    </message>
    <message>
        <source>Winkelfehler</source>
        <translation>Angle error</translation>
    </message>
    <message>
        <source>Längenfehler</source>
        <translation>Length error</translation>
    </message>
    <message>
        <source>Fehler über n</source>
        <translation>Error over n</translation>
    </message>
    <message>
        <source>Bild speichern…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Daten speichern…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <source>Fehler über n: die 360 ganzen Grad der Tafel</source>
        <translation>Error over n: the table’s 360 whole degrees</translation>
    </message>
    <message>
        <source>RMS-Fehler</source>
        <translation>RMS error</translation>
    </message>
    <message>
        <source>n (CORDIC-Schritte)</source>
        <translation>n (CORDIC steps)</translation>
    </message>
    <message>
        <source>Fehler in Grad</source>
        <translation>error in degrees</translation>
    </message>
    <message>
        <source>&lt;b&gt;Größter Winkelfehler&lt;/b&gt;&lt;br&gt;über die 360 ganzen Grad&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Largest angle error&lt;/b&gt;&lt;br&gt;over the 360 whole degrees&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>ab n = 21: 2&lt;sup&gt;−44&lt;/sup&gt; Grad,&lt;br&gt;eine Einheit der letzten&lt;br&gt;Stelle eines double&lt;br&gt;zwischen 256 und 512</source>
        <translation>from n = 21: 2&lt;sup&gt;−44&lt;/sup&gt; degrees,&lt;br&gt;one unit in the last&lt;br&gt;place of a double&lt;br&gt;between 256 and 512</translation>
    </message>
    <message>
        <source>Fehlerbild: %1</source>
        <translation>Error atlas: %1</translation>
    </message>
    <message>
        <source>Daten speichern</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Länge &amp;r:</source>
        <translation>Length &amp;r:</translation>
    </message>
    <message>
        <source>Je Zeile ein n, je Spalte ein Zehntelgrad: die Farbe ist der Betrag des Winkelfehlers. Ein Klick setzt diesen Punkt und dieses n im Hauptfenster.</source>
        <translation>One row for each n, one column for each tenth of a degree: the colour is the size of the angle error. A click sets this point and this n in the main window.</translation>
    </message>
    <message>
        <source>Farbskala des Winkelfehlers in Grad, logarithmisch: je Farbstufe eine Zehnerpotenz; die dunkelste Farbe heißt 10⁻¹⁷ oder weniger, auch genau 0.</source>
        <translation>Colour scale of the angle error in degrees, logarithmic: one power of ten for each colour step; the darkest colour means 10⁻¹⁷ or less, exactly 0 included.</translation>
    </message>
    <message>
        <source>Je Zeile ein n, je Spalte ein Zehntelgrad: die Farbe ist die gemessene Länge minus r. Ein Klick setzt diesen Punkt und dieses n im Hauptfenster.</source>
        <translation>One row for each n, one column for each tenth of a degree: the colour is the measured length minus r. A click sets this point and this n in the main window.</translation>
    </message>
    <message>
        <source>Farbskala des Längenfehlers: blau zu kurz, rot zu lang, die Tiefe nach Zehnerpotenzen.</source>
        <translation>Colour scale of the length error: blue too short, red too long, the depth by powers of ten.</translation>
    </message>
    <message>
        <source>Der Winkelfehler für jedes n und jedes Zehntelgrad als Farbbild</source>
        <translation>The angle error for every n and every tenth of a degree as a colour map</translation>
    </message>
    <message>
        <source>Der Längenfehler für jedes n und jedes Zehntelgrad als Farbbild</source>
        <translation>The length error for every n and every tenth of a degree as a colour map</translation>
    </message>
    <message>
        <source>Größter und RMS-Winkelfehler über die 360 ganzen Grad je n, mit der Schranke</source>
        <translation>Largest and RMS angle error over the 360 whole degrees for each n, with the bound</translation>
    </message>
    <message>
        <source>Je n der größte (violett) und der RMS-Winkelfehler (türkis) über die 360 ganzen Grad, gestrichelt die Schranke arctan(2^(1−n)).</source>
        <translation>For each n the largest (violet) and the RMS angle error (turquoise) over the 360 whole degrees, dashed the bound arctan(2^(1−n)).</translation>
    </message>
    <message>
        <source>Der größte Winkelfehler über die 360 ganzen Grad für einige n</source>
        <translation>The largest angle error over the 360 whole degrees for some n</translation>
    </message>
    <message>
        <source>n, Winkel und beide Fehler der Zelle unter dem Mauszeiger</source>
        <translation>n, angle and both errors of the cell under the mouse pointer</translation>
    </message>
    <message>
        <source>Wie viele der 23 Zeilen n = 3 bis 25 schon gerechnet sind</source>
        <translation>How many of the 23 rows n = 3 to 25 are computed already</translation>
    </message>
    <message>
        <source>Speichert den sichtbaren Reiter als PNG- oder SVG-Bild</source>
        <translation>Saves the visible tab as a PNG or SVG picture</translation>
    </message>
    <message>
        <source>Speichert die Zahlen des Farbbilds als CSV: n, Grad, Winkelfehler, Länge</source>
        <translation>Saves the numbers of the colour map as CSV: n, degrees, angle error, length</translation>
    </message>
    <message>
        <source>Die Länge r der gemessenen Vektoren, 0,25 bis 4. Die Korrektur am Ende nimmt Länge 1 an: abseits des Einheitskreises wächst der Winkelfehler um Größenordnungen.</source>
        <translation>The length r of the measured vectors, 0.25 to 4. The final correction assumes length 1: off the unit circle the angle error grows by orders of magnitude.</translation>
    </message>
    <message>
        <source>Winkel des Einheitsvektors in Grad</source>
        <translation>angle of the unit vector in degrees</translation>
    </message>
    <message>
        <source>Winkel des Vektors der Länge %1 in Grad</source>
        <translation>angle of the vector of length %1 in degrees</translation>
    </message>
    <message>
        <source>Winkelfehler |gemessener Winkel − Sollwinkel|, Vektoren der Länge %1</source>
        <translation>Angle error |measured angle − true angle|, vectors of length %1</translation>
    </message>
    <message>
        <source>Längenfehler: gemessene Länge − %1</source>
        <translation>Length error: measured length − %1</translation>
    </message>
    <message>
        <source>Länge − %1</source>
        <translation>length − %1</translation>
    </message>
    <message>
        <source>Fehler über n: die 360 ganzen Grad, Vektoren der Länge %1</source>
        <translation>Error over n: the 360 whole degrees, vectors of length %1</translation>
    </message>
    <message>
        <source>Vektoren der Länge %1:&lt;br&gt;die Korrektur am Ende&lt;br&gt;nimmt Länge 1 an,&lt;br&gt;daher der größere Fehler</source>
        <translation>vectors of length %1:&lt;br&gt;the final correction&lt;br&gt;assumes length 1,&lt;br&gt;hence the larger error</translation>
    </message>
    <message>
        <source>n = %1   Winkel %2   Winkelfehler %3°   Länge − %4 = %5</source>
        <translation>n = %1   angle %2   angle error %3°   length − %4 = %5</translation>
    </message>
    <message>
        <source>berechne n = %1 (%2 … %3)</source>
        <translation>computing n = %1 (%2 … %3)</translation>
    </message>
    <message>
        <source>Daten konnten nicht gespeichert werden</source>
        <translation>The data could not be saved</translation>
    </message>
    <message>
        <source>größter Fehler</source>
        <translation>largest error</translation>
    </message>
    <message>
        <source>Schranke arctan(2¹⁻ⁿ)</source>
        <translation>bound arctan(2¹⁻ⁿ)</translation>
    </message>
    <message>
        <source>Fehlerbild – Drehung</source>
        <translation>Error atlas – rotation</translation>
    </message>
    <message>
        <source>Farbskala des Fehlers: blau zu klein, rot zu groß, die Tiefe nach Zehnerpotenzen; weiß genau 0.</source>
        <translation>Colour scale of the error: blue too small, red too large, the depth by powers of ten; white exactly 0.</translation>
    </message>
    <message>
        <source>Je Zeile ein n, je Spalte ein Zehntelgrad θ: die Farbe ist der Kosinus der Drehung um θ minus cos θ. Ein Klick setzt diesen Winkel und dieses n im Hauptfenster.</source>
        <translation>One row for each n, one column for each tenth of a degree θ: the colour is the cosine of the rotation by θ minus cos θ. A click sets this angle and this n in the main window.</translation>
    </message>
    <message>
        <source>Je Zeile ein n, je Spalte ein Zehntelgrad θ: die Farbe ist der Sinus der Drehung um θ minus sin θ. Ein Klick setzt diesen Winkel und dieses n im Hauptfenster.</source>
        <translation>One row for each n, one column for each tenth of a degree θ: the colour is the sine of the rotation by θ minus sin θ. A click sets this angle and this n in the main window.</translation>
    </message>
    <message>
        <source>Je Zeile ein n, je Spalte ein Zehntelgrad θ: die Farbe ist der größere Betrag der Fehler von cos und sin nach der Korrektur durch den Rest. Ein Klick setzt diesen Winkel und dieses n im Hauptfenster.</source>
        <translation>One row for each n, one column for each tenth of a degree θ: the colour is the larger size of the errors of cos and sin after the correction by the rest. A click sets this angle and this n in the main window.</translation>
    </message>
    <message>
        <source>Farbskala des Fehlers, logarithmisch: je Farbstufe eine Zehnerpotenz; die dunkelste Farbe heißt 10⁻¹⁷ oder weniger, auch genau 0.</source>
        <translation>Colour scale of the error, logarithmic: one power of ten for each colour step; the darkest colour means 10⁻¹⁷ or less, exactly 0 included.</translation>
    </message>
    <message>
        <source>Der Fehler des Kosinus für jedes n und jedes Zehntelgrad als Farbbild</source>
        <translation>The error of the cosine for every n and every tenth of a degree as a colour map</translation>
    </message>
    <message>
        <source>Der Fehler des Sinus für jedes n und jedes Zehntelgrad als Farbbild</source>
        <translation>The error of the sine for every n and every tenth of a degree as a colour map</translation>
    </message>
    <message>
        <source>Der Fehler nach der Korrektur durch den Rest für jedes n und jedes Zehntelgrad</source>
        <translation>The error after the correction by the rest for every n and every tenth of a degree</translation>
    </message>
    <message>
        <source>Größter und RMS-Fehler von cos und sin über die 360 ganzen Grad je n, mit der Schranke</source>
        <translation>Largest and RMS error of cos and sin over the 360 whole degrees for each n, with the bound</translation>
    </message>
    <message>
        <source>Je n der größte und der RMS-Fehler von cos und sin über die 360 ganzen Grad, ohne und mit der Korrektur durch den Rest; gestrichelt die Schranke arctan(2^(1−n)).</source>
        <translation>For each n the largest and the RMS error of cos and sin over the 360 whole degrees, without and with the correction by the rest; dashed the bound arctan(2^(1−n)).</translation>
    </message>
    <message>
        <source>Der größte Fehler von cos und sin über die 360 ganzen Grad für einige n</source>
        <translation>The largest error of cos and sin over the 360 whole degrees for some n</translation>
    </message>
    <message>
        <source>n, Winkel und die Fehler von cos und sin der Zelle unter dem Mauszeiger</source>
        <translation>n, angle and the errors of cos and sin of the cell under the mouse pointer</translation>
    </message>
    <message>
        <source>Speichert die Zahlen der Farbbilder als CSV: n, Grad, die Fehler von cos und sin, ohne und mit der Korrektur</source>
        <translation>Saves the numbers of the colour maps as CSV: n, degrees, the errors of cos and sin, without and with the correction</translation>
    </message>
    <message>
        <source>Fehler von cos</source>
        <translation>Error of cos</translation>
    </message>
    <message>
        <source>Fehler von sin</source>
        <translation>Error of sin</translation>
    </message>
    <message>
        <source>korrigiert</source>
        <translation>corrected</translation>
    </message>
    <message>
        <source>Drehwinkel θ in Grad</source>
        <translation>rotation angle θ in degrees</translation>
    </message>
    <message>
        <source>Fehler des Kosinus: cos der Drehung um θ − cos θ</source>
        <translation>Error of the cosine: cos of the rotation by θ − cos θ</translation>
    </message>
    <message>
        <source>cos − cos θ</source>
        <translation>cos − cos θ</translation>
    </message>
    <message>
        <source>Fehler des Sinus: sin der Drehung um θ − sin θ</source>
        <translation>Error of the sine: sin of the rotation by θ − sin θ</translation>
    </message>
    <message>
        <source>sin − sin θ</source>
        <translation>sin − sin θ</translation>
    </message>
    <message>
        <source>Nach der Korrektur durch den Rest: der größere Fehler von cos und sin</source>
        <translation>After the correction by the rest: the larger error of cos and sin</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>size</translation>
    </message>
    <message>
        <source>Fehler von cos und sin über n: die 360 ganzen Grad</source>
        <translation>Error of cos and sin over n: the 360 whole degrees</translation>
    </message>
    <message>
        <source>größter Fehler, korrigiert</source>
        <translation>largest error, corrected</translation>
    </message>
    <message>
        <source>RMS-Fehler, korrigiert</source>
        <translation>RMS error, corrected</translation>
    </message>
    <message>
        <source>Schranke arctan(2¹⁻ⁿ) in rad</source>
        <translation>bound arctan(2¹⁻ⁿ) in rad</translation>
    </message>
    <message>
        <source>Fehler von cos und sin</source>
        <translation>Error of cos and sin</translation>
    </message>
    <message>
        <source>&lt;b&gt;Größter Fehler von cos und sin&lt;/b&gt;&lt;br&gt;über die 360 ganzen Grad,&lt;br&gt;ohne und mit Korrektur&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Largest error of cos and sin&lt;/b&gt;&lt;br&gt;over the 360 whole degrees,&lt;br&gt;without and with correction&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Die Korrektur durch den Rest&lt;br&gt;dreht um den Winkel,&lt;br&gt;der noch fehlt:&lt;br&gt;ihr Fehler ist etwa&lt;br&gt;das halbe Quadrat des Rests</source>
        <translation>The correction by the rest&lt;br&gt;turns by the angle&lt;br&gt;still missing:&lt;br&gt;its error is about&lt;br&gt;half the square of the rest</translation>
    </message>
    <message>
        <source>n = %1   θ = %2   korrigiert: cos − cos θ = %3   sin − sin θ = %4</source>
        <translation>n = %1   θ = %2   corrected: cos − cos θ = %3   sin − sin θ = %4</translation>
    </message>
    <message>
        <source>n = %1   θ = %2   cos − cos θ = %3   sin − sin θ = %4</source>
        <translation>n = %1   θ = %2   cos − cos θ = %3   sin − sin θ = %4</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Fehlerkarte</name>
    <message>
        <source>wird berechnet …</source>
        <translation>computing …</translation>
    </message>
    <message>
        <source>n (CORDIC-Schritte)</source>
        <translation>n (CORDIC steps)</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Festkommafenster</name>
    <message>
        <source>Verilog speichern</source>
        <translation>Save Verilog</translation>
    </message>
    <message>
        <source>Verilog (*.v)</source>
        <translation>Verilog (*.v)</translation>
    </message>
    <message>
        <source>VHDL speichern</source>
        <translation>Save VHDL</translation>
    </message>
    <message>
        <source>VHDL (*.vhd)</source>
        <translation>VHDL (*.vhd)</translation>
    </message>
    <message>
        <source>Testvektoren speichern</source>
        <translation>Save test vectors</translation>
    </message>
    <message>
        <source>Testvektoren (*.hex)</source>
        <translation>Test vectors (*.hex)</translation>
    </message>
    <message>
        <source>Festkomma-Entwurf</source>
        <translation>Fixed-point design</translation>
    </message>
    <message>
        <source>abschneiden</source>
        <translation>truncate</translation>
    </message>
    <message>
        <source>runden</source>
        <translation>round</translation>
    </message>
    <message>
        <source>Eingangsbreite &amp;W (Bit)</source>
        <translation>Input &amp;width W (bits)</translation>
    </message>
    <message>
        <source>&amp;Schutzbits G</source>
        <translation>&amp;Guard bits G</translation>
    </message>
    <message>
        <source>Winkel&amp;breite A (Bit)</source>
        <translation>&amp;Angle width A (bits)</translation>
    </message>
    <message>
        <source>Schritte &amp;n</source>
        <translation>Steps &amp;n</translation>
    </message>
    <message>
        <source>&amp;Rundung</source>
        <translation>&amp;Rounding</translation>
    </message>
    <message>
        <source>größter Winkelfehler je n</source>
        <translation>largest angle error for each n</translation>
    </message>
    <message>
        <source>dieser Entwurf</source>
        <translation>this design</translation>
    </message>
    <message>
        <source>Schritte n</source>
        <translation>steps n</translation>
    </message>
    <message>
        <source>|Fehler| in LSB</source>
        <translation>|error| in LSB</translation>
    </message>
    <message>
        <source>Winkelfehler über n</source>
        <translation>Angle error over n</translation>
    </message>
    <message>
        <source>&amp;Verilog speichern…</source>
        <translation>Save &amp;Verilog…</translation>
    </message>
    <message>
        <source>V&amp;HDL speichern…</source>
        <translation>Save V&amp;HDL…</translation>
    </message>
    <message>
        <source>&amp;Testvektoren speichern…</source>
        <translation>Save &amp;test vectors…</translation>
    </message>
    <message>
        <source>Punkt X = %1, Y = %2 → x = %3, y = %4 (%5 Bit)</source>
        <translation>Point X = %1, Y = %2 → x = %3, y = %4 (%5 bits)</translation>
    </message>
    <message>
        <source>Festkomma (n = %1): Winkel %2 = %3 LSB = %4°, Betrag %5 = %6 → Länge %7</source>
        <translation>Fixed point (n = %1): angle %2 = %3 LSB = %4°, magnitude %5 = %6 → length %7</translation>
    </message>
    <message>
        <source>80 Bit (n = %1):     Winkel %2°, Länge %3</source>
        <translation>80 bits (n = %1):     angle %2°, length %3</translation>
    </message>
    <message>
        <source>Fehler gegen den exakten Winkel von (x, y): %1 LSB = %2°</source>
        <translation>Error against the exact angle of (x, y): %1 LSB = %2°</translation>
    </message>
    <message>
        <source>Genauigkeit über %1 Einheitsvektoren</source>
        <translation>Accuracy over %1 unit vectors</translation>
    </message>
    <message>
        <source>der Länge %1 (jedes Zehntelgrad):</source>
        <translation>of length %1 (every tenth of a degree):</translation>
    </message>
    <message>
        <source>Winkelfehler max  %1 LSB = %2°</source>
        <translation>angle error max   %1 LSB = %2°</translation>
    </message>
    <message>
        <source>Winkelfehler RMS  %1 LSB = %2°</source>
        <translation>angle error RMS   %1 LSB = %2°</translation>
    </message>
    <message>
        <source>Betragsfehler max %1 LSB, RMS %2 LSB</source>
        <translation>magnitude err max %1 LSB, RMS %2 LSB</translation>
    </message>
    <message>
        <source>effektive Bits    %1</source>
        <translation>effective bits    %1</translation>
    </message>
    <message>
        <source>Verstärkung       %1</source>
        <translation>gain              %1</translation>
    </message>
    <message>
        <source>Latenz            %1 Takte</source>
        <translation>latency           %1 cycles</translation>
    </message>
    <message>
        <source>beste Schrittzahl %1</source>
        <translation>best step count   %1</translation>
    </message>
    <message>
        <source>der Name ist leer</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>%1 beginnt nicht mit einem Buchstaben</source>
        <translation>%1 does not begin with a letter</translation>
    </message>
    <message>
        <source>%1 enthält anderes als Buchstaben, Ziffern und _</source>
        <translation>%1 holds other characters than letters, digits and _</translation>
    </message>
    <message>
        <source>%1: _ darf weder doppelt noch am Ende stehen</source>
        <translation>%1: _ may be neither doubled nor last</translation>
    </message>
    <message>
        <source>&amp;Modulname</source>
        <translation>&amp;Module name</translation>
    </message>
    <message>
        <source>Name des Verilog-Moduls und der VHDL-Entity, zugleich der Dateiname: ein Buchstabe, dann Buchstaben, Ziffern und einzelne _, kein _ am Ende, kein reserviertes Wort</source>
        <translation>Name of the Verilog module and the VHDL entity, and of the file: a letter, then letters, digits and single _, no _ at the end, no reserved word</translation>
    </message>
    <message>
        <source>Kein Modulname: %1</source>
        <translation>Not a module name: %1</translation>
    </message>
    <message>
        <source>Fehler gegen den exakten Winkel von (x, y): keiner, (0, 0) hat keinen Winkel</source>
        <translation>Error against the exact angle of (x, y): none, (0, 0) has no angle</translation>
    </message>
    <message>
        <source>⚠ X = %1 liegt außerhalb der %2 Bit (%3): x ist auf %4 beschnitten.</source>
        <translation>⚠ X = %1 lies outside the %2 bits (%3): x is clipped to %4.</translation>
    </message>
    <message>
        <source>⚠ Y = %1 liegt außerhalb der %2 Bit (%3): y ist auf %4 beschnitten.</source>
        <translation>⚠ Y = %1 lies outside the %2 bits (%3): y is clipped to %4.</translation>
    </message>
    <message>
        <source>%1 ist länger als %2 Zeichen</source>
        <translation>%1 is longer than %2 characters</translation>
    </message>
    <message>
        <source>%1 ist in Verilog, SystemVerilog oder VHDL schon vergeben</source>
        <translation>%1 is already taken in Verilog, SystemVerilog or VHDL</translation>
    </message>
    <message>
        <source>so heißt ein Signal des Entwurfs: %1</source>
        <translation>the design has a signal named %1</translation>
    </message>
    <message>
        <source>Winkel messen (Vektor)</source>
        <translation>Measure angle (vectoring)</translation>
    </message>
    <message>
        <source>Sinus und Kosinus (Drehung)</source>
        <translation>Sine and cosine (rotation)</translation>
    </message>
    <message>
        <source>M&amp;odus</source>
        <translation>M&amp;ode</translation>
    </message>
    <message>
        <source>Ausgangsbreite &amp;W (Bit)</source>
        <translation>Output &amp;width W (bits)</translation>
    </message>
    <message>
        <source>größter Fehler je n</source>
        <translation>largest error for each n</translation>
    </message>
    <message>
        <source>Fehler von cos und sin über n</source>
        <translation>Error of cos and sin over n</translation>
    </message>
    <message>
        <source>Drehwinkel des Hauptfensters: %1°</source>
        <translation>Main window&apos;s rotation angle: %1°</translation>
    </message>
    <message>
        <source>Winkel des Punktes im Hauptfenster: %1°</source>
        <translation>Angle of the main window&apos;s point: %1°</translation>
    </message>
    <message>
        <source>→ i_angle %1 = %2 LSB (%3 Bit) = %4°</source>
        <translation>→ i_angle %1 = %2 LSB (%3 bits) = %4°</translation>
    </message>
    <message>
        <source>Festkomma (n = %1): cos %2 = %3 → %4</source>
        <translation>Fixed point (n = %1): cos %2 = %3 → %4</translation>
    </message>
    <message>
        <source>Festkomma (n = %1): sin %2 = %3 → %4</source>
        <translation>Fixed point (n = %1): sin %2 = %3 → %4</translation>
    </message>
    <message>
        <source>80 Bit (n = %1):     cos %2, sin %3</source>
        <translation>80 bits (n = %1):     cos %2, sin %3</translation>
    </message>
    <message>
        <source>Fehler gegen (2^(W-1) - 1) cos und sin: cos %1 LSB, sin %2 LSB</source>
        <translation>Error against (2^(W-1) - 1) cos and sin: cos %1 LSB, sin %2 LSB</translation>
    </message>
    <message>
        <source>Genauigkeit über %1 Winkel</source>
        <translation>Accuracy over %1 angles</translation>
    </message>
    <message>
        <source>gegen (2^(W-1) - 1) cos und sin:</source>
        <translation>against (2^(W-1) - 1) cos and sin:</translation>
    </message>
    <message>
        <source>cos-Fehler max    %1 LSB, RMS %2 LSB</source>
        <translation>cos error max     %1 LSB, RMS %2 LSB</translation>
    </message>
    <message>
        <source>sin-Fehler max    %1 LSB, RMS %2 LSB</source>
        <translation>sin error max     %1 LSB, RMS %2 LSB</translation>
    </message>
    <message>
        <source>Startwert von X   %1</source>
        <translation>start value of X  %1</translation>
    </message>
    <message>
        <source>beste Schrittzahl %1 (über %2 Winkel)</source>
        <translation>best step count   %1 (over %2 angles)</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Formeltexte</name>
    <message>
        <source>Noch kein Punkt.</source>
        <translation>No point yet.</translation>
    </message>
    <message>
        <source>Start: der Punkt X = %1, Y = %2</source>
        <translation>Start: the point X = %1, Y = %2</translation>
    </message>
    <message>
        <source>Quadrant %1: vorab %1 Vierteldrehungen im Uhrzeigersinn,</source>
        <translation>Quadrant %1: first %1 quarter turns clockwise,</translation>
    </message>
    <message>
        <source>um %1°</source>
        <translation>by %1°</translation>
    </message>
    <message>
        <source>Z0 = 0; der Winkel vor dem ersten Schritt: Q·90° = %1°</source>
        <translation>Z0 = 0; the angle before the first step: Q·90° = %1°</translation>
    </message>
    <message>
        <source>Fehler vor dem ersten Schritt: %1°</source>
        <translation>Error before the first step: %1°</translation>
    </message>
    <message>
        <source>Schritt %1 von %2: Y%3 %4 0, also d%5 = %6, %7</source>
        <translation>Step %1 of %2: Y%3 %4 0, so d%5 = %6, %7</translation>
    </message>
    <message>
        <source>gegen den Uhrzeigersinn</source>
        <translation>counter-clockwise</translation>
    </message>
    <message>
        <source>im Uhrzeigersinn</source>
        <translation>clockwise</translation>
    </message>
    <message>
        <source>Z%1 = Z%2 − d%1·arctan(%3), in Bogenmaß</source>
        <translation>Z%1 = Z%2 − d%1·arctan(%3), in radians</translation>
    </message>
    <message>
        <source>Winkel (2·Z%1/π + Q)·90° = %2°, vorher %3°</source>
        <translation>Angle (2·Z%1/π + Q)·90° = %2°, before %3°</translation>
    </message>
    <message>
        <source>Ende: die Korrektur durch den Rest Y%1</source>
        <translation>End: the correction by the residual Y%1</translation>
    </message>
    <message>
        <source>R = %1, die Konstante des Programms (2K/π = %2)</source>
        <translation>R = %1, the program&apos;s constant (2K/π = %2)</translation>
    </message>
    <message>
        <source>Winkel = (2·Z%1/π + Q + R·Y%1)·90°</source>
        <translation>Angle = (2·Z%1/π + Q + R·Y%1)·90°</translation>
    </message>
    <message>
        <source>Anteil der Korrektur: R·Y%1·90° = %2°</source>
        <translation>Share of the correction: R·Y%1·90° = %2°</translation>
    </message>
    <message>
        <source>Fehler ohne die Korrektur %1°,</source>
        <translation>Error without the correction %1°,</translation>
    </message>
    <message>
        <source>mit ihr %1°</source>
        <translation>with it %1°</translation>
    </message>
    <message>
        <source>Länge = K·X%1 = %2·%3</source>
        <translation>Length = K·X%1 = %2·%3</translation>
    </message>
    <message>
        <source>Noch kein Schritt:</source>
        <translation>No step yet:</translation>
    </message>
    <message>
        <source>der Zeiger hat seine Länge,</source>
        <translation>the vector has its length,</translation>
    </message>
    <message>
        <source>die Verstärkung ist 1.</source>
        <translation>the gain is 1.</translation>
    </message>
    <message>
        <source>Verstärkung nach %1 Schritten:</source>
        <translation>Gain after %1 steps:</translation>
    </message>
    <message>
        <source>Konstante des Programms:</source>
        <translation>The program’s constant:</translation>
    </message>
    <message>
        <source>Längenfehler K/K%1 − 1:</source>
        <translation>Length error K/K%1 − 1:</translation>
    </message>
    <message>
        <source>Noch kein Winkel.</source>
        <translation>No angle yet.</translation>
    </message>
    <message>
        <source>Start: Drehung um θ = %1°, n = %2</source>
        <translation>Start: rotation by θ = %1°, n = %2</translation>
    </message>
    <message>
        <source>θ = Q·90° + t (modulo 360°): Quadrant Q = %1,</source>
        <translation>θ = Q·90° + t (modulo 360°): quadrant Q = %1,</translation>
    </message>
    <message>
        <source>der Winkel im ersten Quadranten t = %1°</source>
        <translation>the angle in the first quadrant t = %1°</translation>
    </message>
    <message>
        <source>Z0 = t·π/180 = %1, in Bogenmaß</source>
        <translation>Z0 = t·π/180 = %1, in radians</translation>
    </message>
    <message>
        <source>Die Schritte drehen (X0, Y0) um Z0;</source>
        <translation>The steps turn (X0, Y0) by Z0;</translation>
    </message>
    <message>
        <source>danach dreht das Ergebnis um Q·90° = %1°</source>
        <translation>then the result turns by Q·90° = %1°</translation>
    </message>
    <message>
        <source>gegen den Uhrzeigersinn, exakt: cos und sin.</source>
        <translation>counter-clockwise, exactly: cos and sin.</translation>
    </message>
    <message>
        <source>Fehler des Startvektors: cos %1,</source>
        <translation>Error of the start vector: cos %1,</translation>
    </message>
    <message>
        <source>sin %1</source>
        <translation>sin %1</translation>
    </message>
    <message>
        <source>Schritt %1 von %2: Z%3 %4 0, also d%5 = %6, %7</source>
        <translation>Step %1 of %2: Z%3 %4 0, so d%5 = %6, %7</translation>
    </message>
    <message>
        <source>Fehler hier: cos %1, sin %2</source>
        <translation>Error here: cos %1, sin %2</translation>
    </message>
    <message>
        <source>Ende: die Korrektur durch den Rest Z%1 = %2</source>
        <translation>End: the correction by the rest Z%1 = %2</translation>
    </message>
    <message>
        <source>(X%1, Y%1) um Q = %2 Vierteldrehungen gedreht:</source>
        <translation>(X%1, Y%1) turned by Q = %2 quarter turns:</translation>
    </message>
    <message>
        <source>um den Rest weiter gedreht, in erster Ordnung:</source>
        <translation>turned on by the rest, to first order:</translation>
    </message>
    <message>
        <source>cos_k = cos − sin·Z%1</source>
        <translation>cos_k = cos − sin·Z%1</translation>
    </message>
    <message>
        <source>sin_k = sin + cos·Z%1</source>
        <translation>sin_k = sin + cos·Z%1</translation>
    </message>
    <message>
        <source>Fehler ohne sie: cos %1, sin %2</source>
        <translation>Error without it: cos %1, sin %2</translation>
    </message>
    <message>
        <source>mit ihr: cos %1, sin %2</source>
        <translation>with it: cos %1, sin %2</translation>
    </message>
    <message>
        <source>Startwert: die Verstärkung</source>
        <translation>Start value: the gain</translation>
    </message>
    <message>
        <source>der n = %1 Schritte im Voraus,</source>
        <translation>of the n = %1 steps in advance,</translation>
    </message>
    <message>
        <source>der Zeiger hat die Länge K%1.</source>
        <translation>the vector has the length K%1.</translation>
    </message>
    <message>
        <source>Gewachsen nach %1 Schritten</source>
        <translation>Grown after %1 steps</translation>
    </message>
    <message>
        <source>um den Faktor 1/K%1, mit</source>
        <translation>by the factor 1/K%1, with</translation>
    </message>
    <message>
        <source>K%1/K%1 = 1: der Einheitskreis.</source>
        <translation>K%1/K%1 = 1: the unit circle.</translation>
    </message>
    <message>
        <source>Fest in der Messung:</source>
        <translation>Fixed in the measurement:</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Hauptfenster</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Tafel speichern…</source>
        <translation>&amp;Save table…</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Schritte</source>
        <translation>&amp;Steps</translation>
    </message>
    <message>
        <source>&amp;Fehlerbild</source>
        <translation>&amp;Error atlas</translation>
    </message>
    <message>
        <source>Festkomma-&amp;Entwurf</source>
        <translation>&amp;Fixed-point design</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Kurzanleitung</source>
        <translation>&amp;Quick guide</translation>
    </message>
    <message>
        <source>Ü&amp;ber</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>cordic %1

CORDIC misst Winkel und Länge eines Punktes, indem es den Vektor in immer kleineren Schritten, die nur Halbierungen und Additionen brauchen, auf die x-Achse dreht und die Schrittwinkel aufsummiert.

Lizenz: GPL-3.0-or-later (GNU General Public License, Version 3 oder später).</source>
        <translation>cordic %1

CORDIC measures the angle and the length of a point by turning its vector onto the x axis in ever smaller steps that need only halvings and additions, and adding up the step angles.

Licence: GPL-3.0-or-later (GNU General Public License, version 3 or later).</translation>
    </message>
    <message>
        <source>&amp;Punkt eingeben…</source>
        <translation>Enter &amp;point…</translation>
    </message>
    <message>
        <source>Sp&amp;rache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>CORDIC-Zeichnung</source>
        <translation>CORDIC drawing</translation>
    </message>
    <message>
        <source>Über CORDIC</source>
        <translation>About CORDIC</translation>
    </message>
    <message>
        <source>&amp;Zeichnung speichern…</source>
        <translation>Save &amp;drawing…</translation>
    </message>
    <message>
        <source>&amp;Modus</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Winkel messen (Vektor)</source>
        <translation>&amp;Measure angle (vectoring)</translation>
    </message>
    <message>
        <source>&amp;Sinus und Kosinus (Drehung)</source>
        <translation>&amp;Sine and cosine (rotation)</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Punkteingabe</name>
    <message>
        <source>X des Punktes in Radien des Einheitskreises, nach rechts</source>
        <translation>X of the point in radii of the unit circle, to the right</translation>
    </message>
    <message>
        <source>Y des Punktes in Radien des Einheitskreises, nach oben</source>
        <translation>Y of the point in radii of the unit circle, upwards</translation>
    </message>
    <message>
        <source>Abstand des Punktes vom Mittelpunkt, in Radien des Einheitskreises</source>
        <translation>Distance of the point from the centre, in radii of the unit circle</translation>
    </message>
    <message>
        <source>Winkel in Grad, gegen den Uhrzeigersinn von der positiven x-Achse</source>
        <translation>Angle in degrees, counter-clockwise from the positive x axis</translation>
    </message>
    <message>
        <source>Punkt eingeben</source>
        <translation>Enter point</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Länge:</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <source>&amp;Winkel in Grad:</source>
        <translation>&amp;Angle in degrees:</translation>
    </message>
    <message>
        <source>X und Y</source>
        <translation>X and Y</translation>
    </message>
    <message>
        <source>Länge und Winkel</source>
        <translation>Length and angle</translation>
    </message>
    <message>
        <source>Der Punkt durch seine Koordinaten</source>
        <translation>The point by its coordinates</translation>
    </message>
    <message>
        <source>Der Punkt durch seine Länge und seinen Winkel</source>
        <translation>The point by its length and its angle</translation>
    </message>
    <message>
        <source>Zahlen mit Punkt oder Komma: 0.6, 0,6, -1e-3</source>
        <translation>Numbers with a point or a comma: 0.6, 0,6, -1e-3</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Setzt den Punkt und misst ihn (Eingabetaste)</source>
        <translation>Sets the point and measures it (Enter)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1: bitte eine Zahl eingeben.</source>
        <translation>%1: please enter a number.</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Zahl.</source>
        <translation>%1: “%2” is not a number.</translation>
    </message>
    <message>
        <source>%1: „%2“ ist nicht endlich.</source>
        <translation>%1: “%2” is not finite.</translation>
    </message>
    <message>
        <source>%1: „%2“ liegt nicht zwischen %3 und %4.</source>
        <translation>%1: “%2” is not between %3 and %4.</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Der Winkel, um den der Vektor (1, 0) gedreht wird, in Grad, gegen den Uhrzeigersinn</source>
        <translation>The angle the vector (1, 0) is turned by, in degrees, counter-clockwise</translation>
    </message>
    <message>
        <source>&amp;Drehwinkel in Grad:</source>
        <translation>&amp;Rotation angle in degrees:</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Rotation angle</translation>
    </message>
    <message>
        <source>Drehwinkel eingeben</source>
        <translation>Enter rotation angle</translation>
    </message>
    <message>
        <source>Die Drehung berechnet Kosinus und Sinus dieses Winkels</source>
        <translation>The rotation computes the cosine and sine of this angle</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Schrittdiagramm</name>
    <message>
        <source>Fehler nach Schritt k</source>
        <translation>error after step k</translation>
    </message>
    <message>
        <source>Fehler mit n Schritten</source>
        <translation>error with n steps</translation>
    </message>
    <message>
        <source>n jetzt</source>
        <translation>n now</translation>
    </message>
    <message>
        <source>Schranke arctan(2¹⁻ⁿ)</source>
        <translation>bound arctan(2¹⁻ⁿ)</translation>
    </message>
    <message>
        <source>gewählter Schritt</source>
        <translation>chosen step</translation>
    </message>
    <message>
        <source>Blau: der Fehler des Winkels nach jedem Schritt k dieser Messung, vor der Korrektur durch den Rest. Türkis: der Fehler der ganzen Messung mit n Schritten, für jedes n, und der Punkt das n des Hauptfensters. Rot: die Schranke. Orange: der gewählte Schritt.</source>
        <translation>Blue: the angle&apos;s error after each step k of this measurement, before the correction by the residual. Teal: the error of the whole measurement with n steps, for every n, and the dot the main window&apos;s n. Red: the bound. Orange: the chosen step.</translation>
    </message>
    <message>
        <source>Der Betrag des Winkelfehlers je Schritt k und je Anzahl n, mit der Schranke arctan(2^(1−n)); das orange Quadrat ist der gewählte Schritt. Ein Fehler von genau 0 steht auf der untersten Linie, 1e-18.</source>
        <translation>The magnitude of the angle error for each step k and each count n, with the bound arctan(2^(1−n)); the orange square is the chosen step. An error of exactly 0 stands on the lowest line, 1e-18.</translation>
    </message>
    <message>
        <source>Winkelfehler</source>
        <translation>Angle error</translation>
    </message>
    <message>
        <source>cos, Schritt k</source>
        <translation>cos, step k</translation>
    </message>
    <message>
        <source>sin, Schritt k</source>
        <translation>sin, step k</translation>
    </message>
    <message>
        <source>cos, n Schritte</source>
        <translation>cos, n steps</translation>
    </message>
    <message>
        <source>sin, n Schritte</source>
        <translation>sin, n steps</translation>
    </message>
    <message>
        <source>Schranke in rad</source>
        <translation>bound in rad</translation>
    </message>
    <message>
        <source>Blau: der Betrag des Fehlers von cos (durchgezogen) und sin (gestrichelt) nach jedem Schritt k dieser Drehung. Türkis: die Fehler der ganzen Drehung mit n Schritten, für jedes n, und die Punkte das n des Hauptfensters. Rot: die Schranke. Orange: der gewählte Schritt, am Ende mit der Korrektur durch den Rest.</source>
        <translation>Blue: the size of the error of cos (solid) and sin (dashed) after each step k of this rotation. Teal: the errors of the whole rotation with n steps, for every n, and the dots the main window’s n. Red: the bound. Orange: the chosen step, at the end with the correction by the rest.</translation>
    </message>
    <message>
        <source>|Fehler|</source>
        <translation>|error|</translation>
    </message>
    <message>
        <source>Der Betrag der Fehler von cos und sin je Schritt k und je Anzahl n, mit der Schranke arctan(2^(1−n)) in Bogenmaß; die orangen Quadrate sind der gewählte Schritt. Ein Fehler von genau 0 steht auf der untersten Linie, 1e-18.</source>
        <translation>The size of the errors of cos and sin for each step k and each count n, with the bound arctan(2^(1−n)) in radians; the orange squares are the chosen step. An error of exactly 0 stands on the lowest line, 1e-18.</translation>
    </message>
    <message>
        <source>Fehler von cos und sin</source>
        <translation>Error of cos and sin</translation>
    </message>
    <message>
        <source>nach Schritt k</source>
        <translation>after step k</translation>
    </message>
    <message>
        <source>mit n Schritten</source>
        <translation>with n steps</translation>
    </message>
    <message>
        <source>k bzw. n</source>
        <translation>k or n</translation>
    </message>
    <message>
        <source>|Fehler|/°</source>
        <translation>|error|/°</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Schrittfenster</name>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Schrittwinkel/°</source>
        <translation>Step angle/°</translation>
    </message>
    <message>
        <source>Winkel/°</source>
        <translation>Angle/°</translation>
    </message>
    <message>
        <source>Fehler/°</source>
        <translation>Error/°</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Winkelfehler</source>
        <translation>Angle error</translation>
    </message>
    <message>
        <source>Noch kein Punkt: ein Klick in die Zeichenfläche des Hauptfensters setzt ihn.</source>
        <translation>No point yet: a click in the main window’s drawing area sets it.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zum Start, der Zeile vor dem ersten Schritt</source>
        <translation>To the start, the row before the first step</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Einen Schritt zurück</source>
        <translation>One step back</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Einen Schritt vor</source>
        <translation>One step forward</translation>
    </message>
    <message>
        <source>Zur letzten Zeile, der Korrektur durch den Rest</source>
        <translation>To the last row, the correction by the residual</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Die Schritte nacheinander abspielen oder anhalten</source>
        <translation>Play the steps one after the other, or pause</translation>
    </message>
    <message>
        <source>%1 s je Schritt</source>
        <translation>%1 s a step</translation>
    </message>
    <message>
        <source>Wie lange jeder Schritt beim Abspielen steht.</source>
        <translation>How long each step stands while playing.</translation>
    </message>
    <message>
        <source>Die Rechenregeln des gewählten Schritts mit seinen Zahlen.</source>
        <translation>The update rules of the chosen step with its numbers.</translation>
    </message>
    <message>
        <source>Die Verstärkung der Schritte bis hierher, die Konstante K des Programms und der Längenfehler, den ihr Unterschied macht.</source>
        <translation>The gain of the steps so far, the program’s constant K and the length error their difference makes.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Der Ursprung hat keinen Winkel: ein Klick neben die Mitte der Zeichenfläche setzt einen Punkt.</source>
        <translation>The origin has no angle: a click beside the centre of the drawing area sets a point.</translation>
    </message>
    <message>
        <source>Schritttabelle</source>
        <translation>Step table</translation>
    </message>
    <message>
        <source>Zeiger nach jedem Schritt</source>
        <translation>The vector after every step</translation>
    </message>
    <message>
        <source>&amp;n =</source>
        <translation>&amp;n =</translation>
    </message>
    <message>
        <source>Die Anzahl n der Schritte, wie die Bildlaufleiste des Hauptfensters (Tasten + und −).</source>
        <translation>The number n of steps, as the main window&apos;s scroll bar (keys + and −).</translation>
    </message>
    <message>
        <source>Der Punkt, die Vierteldrehungen zum Startvektor und der Zeiger nach jedem Schritt auf dem Einheitskreis. Ein Klick auf einen Zeiger wählt seinen Schritt; Drücken und Ziehen daneben setzt den Punkt.</source>
        <translation>The point, the quarter turns to the start vector and the vector after each step on the unit circle. A click on a vector chooses its step; pressing and dragging beside them sets the point.</translation>
    </message>
    <message>
        <source>Der Zeiger, wie die Schritte ihn rechnen: er dreht sich und wächst mit jedem Schritt. Drücken und Ziehen setzt den Punkt.</source>
        <translation>The vector as the steps compute it: it turns and grows with every step. Pressing and dragging sets the point.</translation>
    </message>
    <message>
        <source>Der Punkt, die Anzahl n, die Länge und der Winkel wie im Hauptfenster.</source>
        <translation>The point, the count n, the length and the angle as in the main window.</translation>
    </message>
    <message>
        <source>X = %1    Y = %2    n = %3
Länge = %4    Winkel = %5</source>
        <translation>X = %1    Y = %2    n = %3
Length = %4    Angle = %5</translation>
    </message>
    <message>
        <source>Die Zielrichtung θ (gestrichelt), die Vierteldrehungen zum Startvektor und der Zeiger nach jedem Schritt auf dem Einheitskreis, wie er sich auf θ zu dreht. Ein Klick auf einen Zeiger wählt seinen Schritt; Drücken und Ziehen daneben setzt den Winkel.</source>
        <translation>The target direction θ (dashed), the quarter turns to the start vector and the vector after each step on the unit circle, turning towards θ. A click on a vector chooses its step; pressing and dragging beside them sets the angle.</translation>
    </message>
    <message>
        <source>Der Zeiger (X, Y), wie die Schritte ihn rechnen, vor den Vierteldrehungen: er beginnt bei (K_n, 0) und wächst mit jedem Schritt bis zur Länge 1.</source>
        <translation>The vector (X, Y) as the steps compute it, before the quarter turns: it starts at (K_n, 0) and grows with every step up to length 1.</translation>
    </message>
    <message>
        <source>Der Winkel θ, die Anzahl n, cos, sin und der Rest wie im Hauptfenster.</source>
        <translation>The angle θ, the count n, cos, sin and the rest as in the main window.</translation>
    </message>
    <message>
        <source>K_n, mit dem die Drehung beginnt, die feste Konstante K der Messung daneben und die Verstärkung der Schritte bis hierher.</source>
        <translation>K_n, which the rotation starts from, the measurement’s fixed constant K beside it, and the gain of the steps so far.</translation>
    </message>
    <message>
        <source>θ = %1°    n = %2
cos = %3    sin = %4    Rest = %5</source>
        <translation>θ = %1°    n = %2
cos = %3    sin = %4    rest = %5</translation>
    </message>
    <message>
        <source>Fehler von cos und sin</source>
        <translation>Error of cos and sin</translation>
    </message>
    <message>
        <source>Rest Z/rad</source>
        <translation>Rest Z/rad</translation>
    </message>
    <message>
        <source>Fehler cos</source>
        <translation>cos error</translation>
    </message>
    <message>
        <source>Fehler sin</source>
        <translation>sin error</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Schritttabelle</name>
    <message>
        <source>Schritt k: Start vor dem ersten Schritt, 1 bis n die Mikrodrehungen, Ende die Korrektur durch den Rest.</source>
        <translation>Step k: Start before the first step, 1 to n the micro-rotations, End the correction by the residual.</translation>
    </message>
    <message>
        <source>Drehrichtung d des Schritts (↺ +1 gegen, ↻ −1 im Uhrzeigersinn), in der Startzeile der Quadrant Q.</source>
        <translation>The step’s direction d (↺ +1 counter-clockwise, ↻ −1 clockwise), in the start row the quadrant Q.</translation>
    </message>
    <message>
        <source>Der Winkel arctan(2^(1−k)) des Schritts in Grad, am Start die Vordrehung Q·90°, am Ende die Korrektur durch den Rest.</source>
        <translation>The step’s angle arctan(2^(1−k)) in degrees, at the start the pre-rotation Q·90°, at the end the correction by the residual.</translation>
    </message>
    <message>
        <source>X nach dem Schritt, in der Startzeile X0 des Startvektors.</source>
        <translation>X after the step, in the start row X0 of the start vector.</translation>
    </message>
    <message>
        <source>Y nach dem Schritt, der Rest, den die folgenden Schritte gegen 0 drehen; in der Startzeile Y0.</source>
        <translation>Y after the step, the residual the following steps turn towards 0; in the start row Y0.</translation>
    </message>
    <message>
        <source>Der Winkel bis hierher, (2·Z/π + Q)·90°, in der Zeile Ende mit der Korrektur durch den Rest.</source>
        <translation>The angle so far, (2·Z/π + Q)·90°, in the row End with the correction by the residual.</translation>
    </message>
    <message>
        <source>Der Winkel bis hierher minus dem wahren Winkel des Punktes, in Grad.</source>
        <translation>The angle so far minus the point’s true angle, in degrees.</translation>
    </message>
    <message>
        <source>K·X: die Länge, die das Programm nach diesem Schritt meldete.</source>
        <translation>K·X: the length the program would report after this step.</translation>
    </message>
    <message>
        <source>Jeder Schritt der Messung; die gewählte Zeile zeigen Fächer, Zeiger, Diagramm und Formeln.</source>
        <translation>Every step of the measurement; the fan, the vector, the plot and the formulas show the chosen row.</translation>
    </message>
    <message>
        <source>Schritttabelle</source>
        <translation>Step table</translation>
    </message>
    <message>
        <source>Drehrichtung d des Schritts aus dem Vorzeichen von Z (↺ +1 gegen, ↻ −1 im Uhrzeigersinn), in der Startzeile der Quadrant Q.</source>
        <translation>The step’s direction d from the sign of Z (↺ +1 counter-clockwise, ↻ −1 clockwise), in the start row the quadrant Q.</translation>
    </message>
    <message>
        <source>Der Winkel arctan(2^(1−k)) des Schritts in Grad, am Start der Winkel t im ersten Quadranten, am Ende die Drehung um den Rest.</source>
        <translation>The step’s angle arctan(2^(1−k)) in degrees, at the start the angle t in the first quadrant, at the end the turn by the rest.</translation>
    </message>
    <message>
        <source>X nach dem Schritt, in der Startzeile X0 = K_n; in der Zeile Ende der korrigierte Kosinus.</source>
        <translation>X after the step, in the start row X0 = K_n; in the row End the corrected cosine.</translation>
    </message>
    <message>
        <source>Y nach dem Schritt, in der Startzeile Y0 = 0; in der Zeile Ende der korrigierte Sinus.</source>
        <translation>Y after the step, in the start row Y0 = 0; in the row End the corrected sine.</translation>
    </message>
    <message>
        <source>Z: der Winkel, um den noch zu drehen ist, in Bogenmaß; am Start Z0 = t·π/180, am Ende der Rest.</source>
        <translation>Z: the angle still to turn, in radians; at the start Z0 = t·π/180, at the end the rest.</translation>
    </message>
    <message>
        <source>Der Kosinus bis hierher ((X, Y) um Q Vierteldrehungen gedreht) minus dem wahren cos θ.</source>
        <translation>The cosine so far ((X, Y) turned by Q quarter turns) minus the true cos θ.</translation>
    </message>
    <message>
        <source>Der Sinus bis hierher minus dem wahren sin θ.</source>
        <translation>The sine so far minus the true sin θ.</translation>
    </message>
    <message>
        <source>Jeder Schritt der Drehung; die gewählte Zeile zeigen Fächer, Zeiger, Diagramm und Formeln.</source>
        <translation>Every step of the rotation; the fan, the vector, the plot and the formulas show the chosen row.</translation>
    </message>
</context>
<context>
    <name>cordic::ui::StyleManager</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Stil &apos;%1&apos; nicht gefunden</source>
        <translation>Style &apos;%1&apos; not found</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>cordic::ui::TForm1</name>
    <message>
        <source>mache Tafel</source>
        <translation>make table</translation>
    </message>
    <message>
        <source>n x CORDIC</source>
        <translation>n x CORDIC</translation>
    </message>
    <message>
        <source>Der Winkel %1 ist nicht endlich oder liegt jenseits von ±1e15 Grad: so weit reicht die Drehung nicht.</source>
        <translation>The angle %1 is not finite or lies beyond ±1e15 degrees: the rotation does not reach that far.</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Zeigerbild</name>
    <message>
        <source>Zeiger mit dem Längenzuwachs</source>
        <translation>The vector with its growth</translation>
    </message>
    <message>
        <source>Startvektor (X0, Y0)</source>
        <translation>Start vector (X0, Y0)</translation>
    </message>
    <message>
        <source>Ende: die Korrektur durch den Rest dreht um %1°</source>
        <translation>End: the correction by the residual turns by %1°</translation>
    </message>
    <message>
        <source>Schritt %1 dreht um %2%3°</source>
        <translation>Step %1 turns by %2%3°</translation>
    </message>
</context>
</TS>
