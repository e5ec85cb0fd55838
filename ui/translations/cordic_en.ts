<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <source>berechne n = %v von %m …</source>
        <translation>computing n = %v of %m …</translation>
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
        <source>größter |Fehler|</source>
        <translation>largest |error|</translation>
    </message>
    <message>
        <source>RMS-Fehler</source>
        <translation>RMS error</translation>
    </message>
    <message>
        <source>Schranke arctan(2^(1−n))</source>
        <translation>bound arctan(2^(1−n))</translation>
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
        <source>n = %1   Winkel %2   Winkelfehler %3°   Länge − 1 = %4</source>
        <translation>n = %1   angle %2   angle error %3°   length − 1 = %4</translation>
    </message>
    <message>
        <source>Fehlerbild: %1</source>
        <translation>Error atlas: %1</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png);;SVG-Grafik (*.svg)</source>
        <translation>PNG image (*.png);;SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Daten speichern</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
</context>
<context>
    <name>cordic::ui::Fehlerkarte</name>
    <message>
        <source>wird berechnet …</source>
        <translation>computing …</translation>
    </message>
    <message>
        <source>Winkel des Einheitsvektors in Grad</source>
        <translation>angle of the unit vector in degrees</translation>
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
</context>
<context>
    <name>cordic::ui::Hauptfenster</name>
    <message>
        <source>Kurzanleitung</source>
        <translation>Quick guide</translation>
    </message>
    <message>
        <source>Über cordic</source>
        <translation>About cordic</translation>
    </message>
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
        <source>S&amp;prache</source>
        <translation>&amp;Language</translation>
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
        <source>Ein Klick in die Zeichenfläche setzt den Punkt; mit gedrückter Maustaste lässt er sich ziehen, auch über den Fensterrand hinaus. Der Punkt wird mit n CORDIC-Schritten gemessen: links oben stehen X und Y in Radien des roten Einheitskreises, die gemessene Länge und der Winkel in Grad.

Die Bildlaufleiste rechts wählt n von 3 bis 25. Mit Tab wechselt der Fokus zwischen der Schaltfläche und der Leiste; Pfeiltasten, Bild auf/ab, Pos1 und Ende verstellen sie.

„mache Tafel“ oder Datei ▸ Tafel speichern… schreibt für n = 5 bis 24 und jeden ganzen Grad den Winkelfehler und die gemessene Länge des Einheitsvektors in eine Textdatei.

Ansicht ▸ Schritte (F2) öffnet das Schrittfenster. Es folgt jeder Messung: eine Tabellenzeile je Schritt mit Drehrichtung, Schrittwinkel, X und Y, dem Winkel bis dahin, seinem Fehler und der Länge; die Zeiger nach jedem Schritt, ohne ihr Wachstum auf den Einheitskreis gebracht; und der Fehler je Schritt und je n im Diagramm, mit der Schranke arctan(2^(1−n)).

Ansicht ▸ Fehlerbild (F3) zeigt den Fehler für jedes n von 3 bis 25 und jedes Zehntelgrad als Farbbild (Winkelfehler logarithmisch, Längenfehler mit Vorzeichen) und den größten und den RMS-Fehler über die ganzen Grad der Tafel über n. Ein Klick ins Bild setzt den Punkt auf diesen Einheitsvektor und die Leiste auf dieses n. Bild und Daten (CSV) lassen sich speichern.

Ansicht ▸ Festkomma-Entwurf (F4) rechnet den Punkt, auf W Bit gerundet, mit einem CORDIC in Festkomma-Arithmetik, wie ihn Hardware rechnet (Breite W, Schutzbits G, Winkelbreite A, Schritte n, Abschneiden oder Runden), neben der 80-Bit-Messung: die Register jedes Schritts dezimal und hexadezimal, die Genauigkeit des Entwurfs und der größte Winkelfehler über n. Der Entwurf lässt sich als Verilog, als VHDL und mit Testvektoren speichern.</source>
        <translation>A click in the drawing area sets the point; holding the mouse button down drags it, even beyond the window&apos;s edge. The point is measured with n CORDIC steps: at the top left are X and Y in radii of the red unit circle, the measured length and the angle in degrees.

The scroll bar on the right chooses n from 3 to 25. Tab moves the focus between the button and the bar; the arrow keys, Page Up/Down, Home and End move it.

“make table” or File ▸ Save table… writes the angle error and the measured length of the unit vector for n = 5 to 24 and every whole degree to a text file.

View ▸ Steps (F2) opens the step window. It follows every measurement: a table row for each step with the direction of the turn, the step angle, X and Y, the angle so far, its error and the length; the vectors after every step, brought onto the unit circle without their growth; and the error for each step and each n in the plot, with the bound arctan(2^(1−n)).

View ▸ Error atlas (F3) shows the error for every n from 3 to 25 and every tenth of a degree as a colour map (the angle error on a logarithmic scale, the length error with its sign) and the largest and the RMS error over the table&apos;s whole degrees against n. A click in the map sets the point to that unit vector and the bar to that n. The picture and the data (CSV) can be saved.

View ▸ Fixed-point design (F4) measures the point, rounded to W bits, with a CORDIC in fixed-point arithmetic as hardware computes it (width W, guard bits G, angle width A, steps n, truncating or rounding), beside the 80-bit measurement: the registers of every step in decimal and hexadecimal, the accuracy of the design and the largest angle error over n. The design can be saved as Verilog, as VHDL and with test vectors.</translation>
    </message>
    <message>
        <source>cordic %1

CORDIC misst Winkel und Länge eines Punktes, indem es den Vektor in immer kleineren Schritten, die nur Halbierungen und Additionen brauchen, auf die x-Achse dreht und die Schrittwinkel aufsummiert.

Lizenz: GPL-3.0-or-later (GNU General Public License, Version 3 oder später).</source>
        <translation>cordic %1

CORDIC measures the angle and the length of a point by turning its vector onto the x axis in ever smaller steps that need only halvings and additions, and adding up the step angles.

Licence: GPL-3.0-or-later (GNU General Public License, version 3 or later).</translation>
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
        <source>je Schritt k</source>
        <translation>for each step k</translation>
    </message>
    <message>
        <source>je Anzahl n</source>
        <translation>for each count n</translation>
    </message>
    <message>
        <source>jetzt</source>
        <translation>now</translation>
    </message>
    <message>
        <source>Schranke</source>
        <translation>bound</translation>
    </message>
    <message>
        <source>Schritt k bzw. Anzahl n</source>
        <translation>step k or count n</translation>
    </message>
    <message>
        <source>|Fehler| in Grad</source>
        <translation>|error| in degrees</translation>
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
        <source>Der Betrag des Winkelfehlers je Schritt k und je Anzahl n, mit der Schranke arctan(2^(1-n)); das violette Quadrat ist der gewählte Schritt.</source>
        <translation>The size of the angle error for each step k and each count n, with the bound arctan(2^(1-n)); the violet square is the chosen step.</translation>
    </message>
    <message>
        <source>Der Punkt, die Vierteldrehungen zum Startvektor und der Zeiger nach jedem Schritt auf dem Einheitskreis.</source>
        <translation>The point, the quarter turns to the start vector and the vector after every step on the unit circle.</translation>
    </message>
    <message>
        <source>Der Zeiger, wie die Schritte ihn rechnen: er dreht sich und wächst mit jedem Schritt.</source>
        <translation>The vector as the steps compute it: it turns and grows with every step.</translation>
    </message>
    <message>
        <source>Der Punkt, die Anzahl n und die vier Zeilen des Hauptfensters.</source>
        <translation>The point, the count n and the main window’s four lines.</translation>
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
        <source>Schritt k: Start vor dem ersten Schritt, 1 bis n die Mikrodrehungen, Ende die Korrektur durch den Rest.</source>
        <translation>Step k: Start before the first step, 1 to n the micro-rotations, End the correction by the residual.</translation>
    </message>
    <message>
        <source>Drehrichtung d des Schritts (↺ +1 gegen, ↻ -1 im Uhrzeigersinn), in der Startzeile der Quadrant Q.</source>
        <translation>The step’s direction d (↺ +1 counter-clockwise, ↻ -1 clockwise), in the start row the quadrant Q.</translation>
    </message>
    <message>
        <source>Der Winkel arctan(2^(1-k)) des Schritts in Grad, am Start die Vordrehung Q·90°, am Ende die Korrektur durch den Rest.</source>
        <translation>The step’s angle arctan(2^(1-k)) in degrees, at the start the pre-rotation Q·90°, at the end the correction by the residual.</translation>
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
        <source>gewählt</source>
        <translation>chosen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Noch kein Punkt.</source>
        <translation>No point yet.</translation>
    </message>
    <message>
        <source>Start: der Punkt X = %1, Y = %2</source>
        <translation>Start: the point X = %1, Y = %2</translation>
    </message>
    <message>
        <source>Quadrant %1: vorab %1 Vierteldrehungen im Uhrzeigersinn, um %2°</source>
        <translation>Quadrant %1: first %1 quarter turns clockwise, by %2°</translation>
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
        <source>Z%1 = Z%2 - d%1·arctan(%3), in Bogenmaß</source>
        <translation>Z%1 = Z%2 - d%1·arctan(%3), in radians</translation>
    </message>
    <message>
        <source>Winkel (2·Z%1/π + Q)·90° = %2°, vorher %3°</source>
        <translation>Angle (2·Z%1/π + Q)·90° = %2°, before %3°</translation>
    </message>
    <message>
        <source>Ende: die Korrektur durch den Rest Y%1, mit R = 2K/π = %2</source>
        <translation>End: the correction by the residual Y%1, with R = 2K/π = %2</translation>
    </message>
    <message>
        <source>Anteil der Korrektur: R·Y%1·90° = %2°</source>
        <translation>Share of the correction: R·Y%1·90° = %2°</translation>
    </message>
    <message>
        <source>Fehler ohne die Korrektur %1°, mit ihr %2°</source>
        <translation>Error without the correction %1°, with it %2°</translation>
    </message>
    <message>
        <source>Länge = K·X%1 = %2·%3 = %4</source>
        <translation>Length = K·X%1 = %2·%3 = %4</translation>
    </message>
    <message>
        <source>Noch kein Schritt: der Zeiger hat</source>
        <translation>No step yet: the vector has</translation>
    </message>
    <message>
        <source>seine Länge, die Verstärkung ist 1.</source>
        <translation>its own length, the gain is 1.</translation>
    </message>
    <message>
        <source>Verstärkung der ersten %1 Schritte:</source>
        <translation>Gain of the first %1 steps:</translation>
    </message>
    <message>
        <source>Konstante des Programms:</source>
        <translation>The program’s constant:</translation>
    </message>
    <message>
        <source>Längenfehler K/K%1 - 1:</source>
        <translation>Length error K/K%1 - 1:</translation>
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
