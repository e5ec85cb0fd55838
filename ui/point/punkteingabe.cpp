// SPDX-License-Identifier: GPL-3.0-or-later
#include "punkteingabe.h"

#include "cordic/cordic_drehung.h"
#include "cordic/cordic_schritte.h"
#include "cordic/einheitsvektor.h"
#include "cordic/kurztext.h"
#include "cordic/zahl_lesen.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cordic::ui {
namespace {

// The angle is taken within one turn either way; the length as far out as
// the coordinates may go.
constexpr double kGroessterWinkel = 360;

QString kurz(double x) { return QString::fromStdString(KurzText(x)); }

// Made without a parent: the form layout it is added to hands it to its page, which then owns it.
QLineEdit* feld(const QString& tip)
{
    auto* line = new QLineEdit;
    line->setToolTip(tip);
    line->setMinimumWidth(220);
    return line;
}

} // namespace

// Builds all three pages once and leaves the dialog hidden. zeigen() and zeigenWinkel() choose
// which pages can be seen, and accept() reads the current one.
Punkteingabe::Punkteingabe(QWidget* parent)
    : QDialog(parent),
      Art(new QTabWidget(this)),
      XFeld(feld(tr("X des Punktes in Radien des Einheitskreises, nach rechts"))),
      YFeld(feld(tr("Y des Punktes in Radien des Einheitskreises, nach oben"))),
      LaengeFeld(feld(tr("Abstand des Punktes vom Mittelpunkt, in Radien des Einheitskreises"))),
      WinkelFeld(feld(tr("Winkel in Grad, gegen den Uhrzeigersinn von der positiven x-Achse"))),
      DrehwinkelFeld(feld(tr("Der Winkel, um den der Vektor (1, 0) gedreht wird, in Grad, gegen den Uhrzeigersinn"))),
      Meldung(new QLabel(this)),
      Knoepfe(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    Art->setObjectName(QStringLiteral("Art"));
    XFeld->setObjectName(QStringLiteral("XFeld"));
    YFeld->setObjectName(QStringLiteral("YFeld"));
    LaengeFeld->setObjectName(QStringLiteral("LaengeFeld"));
    WinkelFeld->setObjectName(QStringLiteral("WinkelFeld"));
    DrehwinkelFeld->setObjectName(QStringLiteral("DrehwinkelFeld"));
    Meldung->setObjectName(QStringLiteral("Meldung"));
    Knoepfe->setObjectName(QStringLiteral("Knoepfe"));
    setWindowTitle(tr("Punkt eingeben"));

    auto* kartesisch = new QWidget;
    auto* xy = new QFormLayout(kartesisch);
    // The letter after "&" becomes the access key, and the form layout makes the field the label's
    // buddy, so Alt+X moves the focus to XFeld.
    xy->addRow(tr("&X:"), XFeld);
    xy->addRow(tr("&Y:"), YFeld);
    auto* polar = new QWidget;
    auto* lw = new QFormLayout(polar);
    lw->addRow(tr("&Länge:"), LaengeFeld);
    lw->addRow(tr("&Winkel in Grad:"), WinkelFeld);
    // The order of the addTab calls fixes the indices 0, 1 and 2 that seitenZeigen(), accept() and
    // the page-change handler rely on.
    Art->addTab(kartesisch, tr("X und Y"));
    Art->addTab(polar, tr("Länge und Winkel"));
    auto* drehung = new QWidget;
    auto* dw = new QFormLayout(drehung);
    dw->addRow(tr("&Drehwinkel in Grad:"), DrehwinkelFeld);
    Art->addTab(drehung, tr("Drehwinkel"));
    Art->setTabToolTip(0, tr("Der Punkt durch seine Koordinaten"));
    Art->setTabToolTip(1, tr("Der Punkt durch seine Länge und seinen Winkel"));
    Art->setTabToolTip(2, tr("Die Drehung berechnet Kosinus und Sinus dieses Winkels"));
    seitenZeigen(false);

    auto* hinweis = new QLabel(tr("Zahlen mit Punkt oder Komma: 0.6, 0,6, -1e-3"), this);
    hinweis->setEnabled(false);
    Meldung->setStyleSheet(QStringLiteral("color: #b00000"));
    Meldung->setWordWrap(true);
    Knoepfe->button(QDialogButtonBox::Ok)->setText(tr("Übernehmen"));
    Knoepfe->button(QDialogButtonBox::Ok)->setToolTip(tr("Setzt den Punkt und misst ihn (Eingabetaste)"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Art);
    layout->addWidget(hinweis);
    layout->addWidget(Meldung);
    layout->addWidget(Knoepfe);

    setTabOrder(XFeld, YFeld);
    setTabOrder(LaengeFeld, WinkelFeld);
    // OK leads to the overridden accept(), which closes the dialog only after the input passed;
    // Cancel goes straight to reject() and checks nothing.
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &Punkteingabe::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the pages were added, so building them does not run it. The message is
    // cleared because it spoke of a field on the page just left.
    connect(Art, &QTabWidget::currentChanged, this, [this](int page) {
        Meldung->clear();
        QLineEdit* first = page == 0 ? XFeld : page == 1 ? LaengeFeld : DrehwinkelFeld;
        first->setFocus();
        first->selectAll();
    });
}

// accept() reads the number back from the text, so what is announced is what the field says, not
// the x and y passed here. The length and angle fields are not filled from the point; they keep
// their last text.
void Punkteingabe::zeigen(double x, double y)
{
    XFeld->setText(kurz(x));
    YFeld->setText(kurz(y));
    seitenZeigen(false);
    Art->setCurrentIndex(0);
    setWindowTitle(tr("Punkt eingeben"));
    oeffnen(XFeld);
}

void Punkteingabe::zeigenWinkel(double winkel)
{
    DrehwinkelFeld->setText(kurz(winkel));
    // The page is made visible before it is selected. The title is set at each showing, as the
    // same dialog serves both uses.
    seitenZeigen(true);
    Art->setCurrentIndex(2);
    setWindowTitle(tr("Drehwinkel eingeben"));
    oeffnen(DrehwinkelFeld);
}

// The point's two pages, or the rotation's one.
void Punkteingabe::seitenZeigen(bool drehung)
{
    // Hiding the current tab makes Qt move to another one, so callers select the page they want
    // after this call.
    Art->setTabVisible(0, !drehung);
    Art->setTabVisible(1, !drehung);
    Art->setTabVisible(2, drehung);
}

// The shared end of both ways to show the dialog. show() returns at once, so the result comes
// later through a signal; raise() and activateWindow() matter when the dialog is already open
// behind another window.
void Punkteingabe::oeffnen(QLineEdit* erstes)
{
    Meldung->clear();
    show();
    raise();
    activateWindow();
    // Needed although the page-change handler sets the focus too: that one does not run when the
    // wanted page was already the current one.
    erstes->setFocus();
    erstes->selectAll();
}

// The field's number within the bounds, or false with the message shown and
// the field focused.
bool Punkteingabe::lesen(QLineEdit* feld, const QString& name, double lowest, double highest, double& value)
{
    const QString text = feld->text();
    QString problem;
    // A number within the bounds returns at once with value filled in. Every other verdict only
    // words the problem and goes on to the shared end, which shows it and selects the field's text
    // for retyping.
    switch (EingabeLesen(text.toStdString(), value, lowest, highest)) {
    case Befund::Zahl: return true;
    case Befund::KeineZahl:
        // Blank text is asked for a number, other text is quoted: "abc" in the X field gives "X:
        // „abc“ ist keine Zahl." Passing name and text in one arg() call keeps a typed "%1" from
        // being taken for a placeholder.
        problem = text.trimmed().isEmpty() ? tr("%1: bitte eine Zahl eingeben.").arg(name)
                                           : tr("%1: „%2“ ist keine Zahl.").arg(name, text);
        break;
    case Befund::NichtEndlich: problem = tr("%1: „%2“ ist nicht endlich.").arg(name, text); break;
    case Befund::AusserBereich:
        problem = tr("%1: „%2“ liegt nicht zwischen %3 und %4.").arg(name, text, kurz(lowest), kurz(highest));
        break;
    }
    Meldung->setText(problem);
    feld->setFocus();
    feld->selectAll();
    return false;
}

// Each page follows the same order: read its fields, leave on the first bad one with the dialog
// still open, then clear the message, close and announce.
void Punkteingabe::accept()
{
    double x = 0, y = 0;
    if (Art->currentIndex() == 2) {
        double winkel = 0;
        if (!lesen(DrehwinkelFeld, tr("Drehwinkel"), -kGroessterDrehwinkel, kGroessterDrehwinkel, winkel))
            return;
        Meldung->clear();
        // The base version closes the dialog; calling accept() unqualified would recurse. It comes
        // before the signal, so receivers run with the dialog already closed.
        QDialog::accept();
        emit winkelEingegeben(winkel);
        return;
    }
    if (Art->currentIndex() == 0) {
        // The || stops at the first field that fails, so its message and focus are not overwritten
        // by the second. With both fields bad, X is reported first and Y at the next try.
        if (!lesen(XFeld, tr("X"), -kMaxTraceCoordinate, kMaxTraceCoordinate, x) ||
            !lesen(YFeld, tr("Y"), -kMaxTraceCoordinate, kMaxTraceCoordinate, y))
            return;
    } else {
        double laenge = 0, grad = 0;
        // The length starts at 0, as the direction is the angle's part. Neither coordinate of a
        // point exceeds its length, so this upper bound limits X and Y as well.
        if (!lesen(LaengeFeld, tr("Länge"), 0, kMaxTraceCoordinate, laenge) ||
            !lesen(WinkelFeld, tr("Winkel"), -kGroessterWinkel, kGroessterWinkel, grad))
            return;
        const Punkt p = PolarPunkt(laenge, grad);
        x = p.x;
        y = p.y;
    }
    Meldung->clear();
    QDialog::accept();
    emit punktEingegeben(x, y);
}

} // namespace cordic::ui
