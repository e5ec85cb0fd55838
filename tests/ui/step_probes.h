// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step window's views as the tests and the window benchmark look at
// them: by their object names, and the plot through its own small interface.

#include "faecherbild.h"
#include "formeltafel.h"
#include "schrittdiagramm.h"
#include "schrittfenster.h"
#include "window_probes.h"
#include "zeigerbild.h"

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>

namespace step_probes {

using Kurve = cordic::ui::Schrittdiagramm::Kurve;

// Found by type alone, without a name, so it relies on the window holding a single
// Schrittdiagramm; findChild() returns null if there is none. The window keeps ownership of what
// it finds.
inline cordic::ui::Schrittdiagramm* diagramm(const QObject& w) { return w.findChild<cordic::ui::Schrittdiagramm*>(); }
// The pointer forms in this header dereference without a check. Hauptfenster::Schritte() is null
// until the step window is first opened, so open it before probing.
inline cordic::ui::Schrittdiagramm* diagramm(const QObject* w) { return diagramm(*w); }
// Returns the points by value: a snapshot that does not follow a later measurement, so call it
// again after each change. The plot must exist.
inline QList<QPointF> kurve(const QObject& w, Kurve k) { return diagramm(w)->punkte(k); }
inline QList<QPointF> kurve(const QObject* w, Kurve k) { return kurve(*w, k); }

// The string has to equal the object name set in the window. A renamed part still compiles here
// and shows up when the tests run.
inline QTableWidget* tabelle(const QObject& w) { return teil<QTableWidget>(w, "Tabelle"); }
inline QTableWidget* tabelle(const QObject* w) { return tabelle(*w); }
inline QLabel* kopf(const QObject& w) { return teil<QLabel>(w, "Kopf"); }
inline QLabel* kopf(const QObject* w) { return kopf(*w); }
inline cordic::ui::Faecherbild* bild(const QObject& w) { return teil<cordic::ui::Faecherbild>(w, "Bild"); }
inline cordic::ui::Faecherbild* bild(const QObject* w) { return bild(*w); }
inline cordic::ui::Zeigerbild* zeiger(const QObject& w) { return teil<cordic::ui::Zeigerbild>(w, "Zeiger"); }
inline cordic::ui::Zeigerbild* zeiger(const QObject* w) { return zeiger(*w); }
inline cordic::ui::Formeltafel* formeln(const QObject& w) { return teil<cordic::ui::Formeltafel>(w, "Formeln"); }
inline cordic::ui::Formeltafel* formeln(const QObject* w) { return formeln(*w); }
// Same type as formeln(), so the object name is what tells the two panels apart.
inline cordic::ui::Formeltafel* verstaerkung(const QObject& w)
{
    return teil<cordic::ui::Formeltafel>(w, "Verstaerkung");
}
inline cordic::ui::Formeltafel* verstaerkung(const QObject* w) { return verstaerkung(*w); }
// The view around the plot, for key presses, tool tips and render hints; the curve points come
// from diagramm().
inline QChartView* diagrammAnsicht(const QObject& w) { return teil<QChartView>(w, "Diagramm"); }
inline QChartView* diagrammAnsicht(const QObject* w) { return diagrammAnsicht(*w); }
inline QLabel* legende(const QObject& w) { return teil<QLabel>(w, "Legende"); }
inline QLabel* legende(const QObject* w) { return legende(*w); }
inline QSplitter* teilung(const QObject& w) { return teil<QSplitter>(w, "Teilung"); }
inline QSplitter* teilung(const QObject* w) { return teilung(*w); }
// Takes the name from the caller because the window has several tool buttons, such as "ZumStart",
// "Vor" and "Abspielen".
inline QToolButton* knopf(const QObject& w, const char* name) { return teil<QToolButton>(w, name); }
inline QToolButton* knopf(const QObject* w, const char* name) { return knopf(*w, name); }
inline QComboBox* tempo(const QObject& w) { return teil<QComboBox>(w, "Tempo"); }
inline QComboBox* tempo(const QObject* w) { return tempo(*w); }
inline QSpinBox* anzahl(const QObject& w) { return teil<QSpinBox>(w, "Anzahl"); }
inline QSpinBox* anzahl(const QObject* w) { return anzahl(*w); }
// Active while the steps are playing. Tests may shorten its interval to reach the end sooner.
inline QTimer* takt(const QObject& w) { return teil<QTimer>(w, "Takt"); }
inline QTimer* takt(const QObject* w) { return takt(*w); }
inline QVariantAnimation* drehung(const QObject& w) { return teil<QVariantAnimation>(w, "Drehung"); }
inline QVariantAnimation* drehung(const QObject* w) { return drehung(*w); }

} // namespace step_probes
