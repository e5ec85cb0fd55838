// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QSettings;
class QWidget;

namespace cordic::ui {

class Werkzeugfenster;

// The main window's tool windows, one row each: the key it is remembered
// under, the menu action that shows it (F1 to F4), how it is made on first
// use and the size below which it is cramped. One way for all of them to
// open (at the size their layout asks for, placed by the owner, or where it
// was left last time), to close, and to be remembered from run to run.
class Werkzeugtafel {
public:
    struct Werkzeug {
        QString schluessel;
        QAction* aktion;  // checkable: it shows and hides the window; else it shows it
        std::function<Werkzeugfenster*()> machen;
        QSize kleinste;
        bool merken = true;  // whether it opens again next run when it was open
        // It has the controls of point and n itself, so where room is short
        // it may cover the main window's scroll bar and button too.
        bool eigenstaendig = false;
        Werkzeugfenster* fenster = nullptr;
    };
    // `platzieren` gives a window that has no remembered place its place and
    // size (from its opening size); `settings` may be null.
    using Platzierung = std::function<void(QWidget* fenster, QSize kleinste, bool eigenstaendig)>;
    Werkzeugtafel(QSettings* settings, Platzierung platzieren);

    void hinzufuegen(Werkzeug werkzeug);

    // Shows (made on first use) or hides the window of the row `schluessel`.
    void zeigen(const QString& schluessel, bool sichtbar);
    Werkzeugfenster* fenster(const QString& schluessel) const;
    // The windows made so far.
    std::vector<Werkzeugfenster*> alle() const;

    // The windows open last time, opened again.
    void wiederOeffnen();
    // At the main window's close: what is open is remembered, then every
    // window is hidden.
    void schliessen();

private:
    Werkzeug* zeile(const QString& schluessel);
    void merke(const Werkzeug& w, bool offen) const;
    void einrichten(Werkzeug& w);

    QSettings* settings_;
    Platzierung platzieren_;
    std::vector<Werkzeug> zeilen_;
    bool closing_ = false;
};

} // namespace cordic::ui
