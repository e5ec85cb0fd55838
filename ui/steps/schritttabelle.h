// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/cordic_schritte.h"
#include "csv_zeile.h"

#include <QTableWidget>

class QPainter;

namespace cordic::ui {

class Dialogs;

// The step table: the start, a row a step, the closing row "Ende", in the
// core's number texts. Choosing a row announces the step; its copy (Ctrl+C)
// and its CSV are built from the trace, with the numbers cordic-schritte
// --csv writes, never from the texts shown.
class Schritttabelle : public QTableWidget {
    Q_OBJECT
public:
    explicit Schritttabelle(QWidget* parent = nullptr);

    void setVerlauf(const CordicVerlauf& verlauf);  // n = 0: empty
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

    CordicVerlauf verlauf_;
    bool choosing_ = false;  // the table selects its row itself
};

} // namespace cordic::ui
