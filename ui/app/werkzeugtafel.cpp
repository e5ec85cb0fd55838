// SPDX-License-Identifier: GPL-3.0-or-later
#include "werkzeugtafel.h"

#include "werkzeugfenster.h"

#include <QAction>
#include <QSettings>

namespace cordic::ui {
namespace {

// Keeps a table of tool windows, makes each one when it is first shown, and stores its geometry
// and open state in the settings. A checkable action and its window are tied both ways: toggling
// the action leads to zeigen(), and closing the window unchecks the action. The rows have to be
// added before wiederOeffnen(), which goes over those present. schliessen() saves first and then
// sets a flag that stops later saves, so hiding the windows cannot record them as closed.
QString key(const QString& schluessel, const char* what)
{
    return QStringLiteral("Werkzeugfenster/%1/%2").arg(schluessel, QLatin1String(what));
}

} // namespace

Werkzeugtafel::Werkzeugtafel(QSettings* settings, Platzierung platzieren)
    : settings_(settings), platzieren_(std::move(platzieren))
{
}

void Werkzeugtafel::hinzufuegen(Werkzeug werkzeug)
{
    zeilen_.push_back(std::move(werkzeug));
    Werkzeug& w = zeilen_.back();
    // The connections hold a copy of the key, not a pointer to the row: a later push_back may move
    // the rows.
    const QString schluessel = w.schluessel;
    if (w.aktion->isCheckable())
        QObject::connect(w.aktion, &QAction::toggled, w.aktion,
                         [this, schluessel](bool on) { zeigen(schluessel, on); });
    else
        QObject::connect(w.aktion, &QAction::triggered, w.aktion, [this, schluessel] { zeigen(schluessel, true); });
}

// The pointer holds until the next hinzufuegen(), which may move the rows.
Werkzeugtafel::Werkzeug* Werkzeugtafel::zeile(const QString& schluessel)
{
    for (Werkzeug& w : zeilen_)
        if (w.schluessel == schluessel)
            return &w;
    return nullptr;
}

// Null stands both for an unknown key and for a window not made yet.
Werkzeugfenster* Werkzeugtafel::fenster(const QString& schluessel) const
{
    for (const Werkzeug& w : zeilen_)
        if (w.schluessel == schluessel)
            return w.fenster;
    return nullptr;
}

std::vector<Werkzeugfenster*> Werkzeugtafel::alle() const
{
    std::vector<Werkzeugfenster*> list;
    for (const Werkzeug& w : zeilen_)
        if (w.fenster)
            list.push_back(w.fenster);
    return list;
}

void Werkzeugtafel::einrichten(Werkzeug& w)
{
    w.fenster = w.machen();
    w.fenster->setObjectName(w.schluessel);
    QAction* aktion = w.aktion;
    if (aktion->isCheckable())
        QObject::connect(w.fenster, &Werkzeugfenster::geschlossen, aktion, [aktion] { aktion->setChecked(false); });
    // Where it was left last time, if that still holds its layout; else
    // at its opening size, placed by the owner.
    if (settings_ && w.merken && settings_->contains(key(w.schluessel, "Geometrie")) &&
        w.fenster->restoreGeometry(settings_->value(key(w.schluessel, "Geometrie")).toByteArray()) &&
        w.fenster->size().expandedTo(w.fenster->minimumSizeHint()) == w.fenster->size())
        return;
    // Reached without a usable stored geometry, or with one too small: a restored 300 x 200
    // against a minimum hint of 350 x 180 expands to 350 x 200, which differs, so the window is
    // placed afresh.
    w.fenster->resize(w.fenster->oeffnungsGroesse());
    platzieren_(w.fenster, w.kleinste, w.eigenstaendig);
}

void Werkzeugtafel::zeigen(const QString& schluessel, bool sichtbar)
{
    Werkzeug* w = zeile(schluessel);
    if (!w)
        return;
    if (!sichtbar) {
        if (w->fenster && w->fenster->isVisible()) {
            merke(*w, false);
            w->fenster->hide();
        }
        return;
    }
    if (!w->fenster)
        einrichten(*w);
    // The check mark leads: setChecked(true) emits toggled, which calls zeigen() again with the
    // action now checked, and that inner call shows and saves the window. Going on here would do
    // both twice.
    if (w->aktion->isCheckable() && !w->aktion->isChecked()) {
        w->aktion->setChecked(true);  // comes back here through the action
        return;
    }
    w->fenster->show();
    w->fenster->raise();
    w->fenster->activateWindow();
    merke(*w, true);
}

void Werkzeugtafel::merke(const Werkzeug& w, bool offen) const
{
    if (!settings_ || closing_ || !w.merken || !w.fenster)
        return;
    settings_->setValue(key(w.schluessel, "Geometrie"), w.fenster->saveGeometry());
    settings_->setValue(key(w.schluessel, "offen"), offen);
}

void Werkzeugtafel::wiederOeffnen()
{
    if (!settings_)
        return;
    for (Werkzeug& w : zeilen_)
        if (w.merken && settings_->value(key(w.schluessel, "offen"), false).toBool())
            zeigen(w.schluessel, true);
}

void Werkzeugtafel::schliessen()
{
    // What is open now opens again next time.
    for (const Werkzeug& w : zeilen_)
        if (w.fenster)
            merke(w, w.fenster->isVisible());
    closing_ = true;
    for (const Werkzeug& w : zeilen_)
        if (w.fenster)
            w.fenster->hide();
    if (settings_)
        settings_->sync();
}

} // namespace cordic::ui
