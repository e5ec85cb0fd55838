// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/cordic_drehung.h"
#include "cordic/cordic_schritte.h"
#include "csv_zeile.h"

#include <QTableWidget>
#include <array>
#include <string>
#include <vector>

class QPainter;

namespace cordic::ui {

class Dialogs;

// The step table: the start, a row a step, the closing row "Ende", in the
// core's number texts. Choosing a row announces the step; its copy (Ctrl+C)
// and its CSV are built from the trace, with the numbers cordic-schritte
// --csv writes, never from the texts shown. It shows a measurement or, in
// rotation mode, a rotation: whichever was set last.
class Schritttabelle : public QTableWidget {
    Q_OBJECT
public:
    explicit Schritttabelle(QWidget* parent = nullptr);

    void setVerlauf(const CordicVerlauf& verlauf);  // n = 0: empty
    // A rotation: k, the direction, the step angle, X, Y, the angle still
    // to turn Z and the errors of cos and sin.
    void setDrehVerlauf(const DrehVerlauf& verlauf);
    // Selects the step's row (0 the start, n + 1 "Ende") without announcing it.
    void waehlen(int schritt);

    // The chosen rows as tab-separated data under the data header: what
    // Ctrl+C copies.
    QString gewaehlteZeilen() const;
    // The whole table as CSV data; failures throw EInOutError.
    void speichern(const QString& fileName, CsvForm form) const;
    // The table as a picture: every row, not only those in sight.
    QSize bildGroesse() const;
    void zeichnen(QPainter& painter) const;
    // Copy, CSV and picture in its context menu, their dialogs those of `dialogs`.
    void dateiAktionen(Dialogs& dialogs);

    // The width it needs to show every column whole.
    int volleBreite() const;

signals:
    void gewaehlt(int schritt);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    int setColumnWidths(bool growOnly);
    void zeilenSetzen();
    // The rows shown, as text, in the mode shown.
    std::vector<std::array<std::string, 8>> zeilenTexte() const;
    std::vector<std::string> csvKopf() const;
    std::vector<std::vector<std::string>> csvZeilen() const;

    CordicVerlauf verlauf_;
    DrehVerlauf drehVerlauf_;
    bool drehung_ = false;  // a rotation is shown
    bool choosing_ = false;  // the table selects its row itself
};

} // namespace cordic::ui
