// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "farbskala.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

namespace cordic::ui {

// A heat map of one error over all n (rows, 3 at the bottom) and all tenths
// of a degree (columns, 0 to 359.9), with its axes and a labelled colour
// legend. It only draws the values it is given and reports the cell under
// the pointer; it computes nothing.
class Fehlerkarte : public QWidget {
    Q_OBJECT
public:
    enum class Skala {
        Betrag,       // |e| on a viridis-like scale
        Vorzeichen,   // e on a diverging scale, the sign by its hue
    };
    struct Zelle {
        int n;
        int t;
    };

    Fehlerkarte(QString titel, QString legendenTitel, Skala skala, Dekaden dekaden,
                QWidget* parent = nullptr);

    // The error of every cell, read once here; the map shows it from now on.
    void setWerte(const std::function<double(int n, int t)>& wert);
    bool hatWerte() const { return !bild_.isNull(); }
    // No values: an empty frame until the next setWerte.
    void leeren();
    // The map's title, the legend's and the angle axis's, in the language
    // shown.
    void setTitel(QString titel, QString legendenTitel, QString achsenTitel);

    // Tooltips: one for the map's cells, one for the colour legend.
    void setTips(QString karte, QString legende);
    // The colour bar of the legend, and the tooltip shown at p (empty where
    // none).
    QRect legendenRechteck() const;
    QString tipBei(QPointF p) const;

    // The rectangle the cells fill, and where a cell lies in it (a cell is
    // narrower than a pixel: 3,600 columns share the map's width).
    QRect kartenRechteck() const;
    std::optional<Zelle> zelleBei(QPointF p) const;
    QPointF mitteVon(Zelle zelle) const;

    // The map as on the screen; for a file with every cell (one image pixel
    // a cell) instead of the columns averaged to the screen's pixels.
    void zeichnen(QPainter& p, bool fuerDatei) const;

signals:
    void zelleGezeigt(int n, int t);
    void zelleGeklickt(int n, int t);
    void verlassen();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor farbe(double e) const;
    void zeichneAchsen(QPainter& p, const QRect& karte) const;
    void zeichneLegende(QPainter& p) const;

    QString titel_;
    QString legendenTitel_;
    QString achsenTitel_;
    QString kartenTip_;
    QString legendenTip_;
    Skala skala_;
    Dekaden dekaden_;
    QImage bild_;                  // one pixel a cell, n = 25 in the top row
    mutable QImage verkleinert_;   // the columns averaged down to the map's width
};

} // namespace cordic::ui
