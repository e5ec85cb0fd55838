// SPDX-License-Identifier: GPL-3.0-or-later
#include "hauptfenster.h"

#include "anleitung.h"
#include "button.h"
#include "dialogs.h"
#include "error_box.h"
#include "fehlerbild.h"
#include "festkommafenster.h"
#include "punkteingabe.h"
#include "schrittfenster.h"
#include "tform1.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QCloseEvent>
#include <QScreen>
#include <algorithm>

#ifndef CORDIC_VERSION
#define CORDIC_VERSION "?"
#endif

namespace cordic::ui {

Hauptfenster::Hauptfenster(Dialogs& dialogs) : dialogs_(dialogs), fehlerBox_(dialogs), form_(new TForm1(dialogs))
{
    setWindowTitle(form_->windowTitle());
    setWindowIcon(form_->windowIcon());
    const QSize formSize = form_->size();
    setCentralWidget(form_);

    DateiMenu = menuBar()->addMenu(QStringLiteral("&Datei"));
    TafelSpeichernAction = DateiMenu->addAction(QStringLiteral("&Tafel speichern…"));
    DateiMenu->addSeparator();
    BeendenAction = DateiMenu->addAction(QStringLiteral("&Beenden"));
    BeendenAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    AnsichtMenu = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    SchritteAction = AnsichtMenu->addAction(QStringLiteral("&Schritte"));
    SchritteAction->setShortcut(QKeySequence(Qt::Key_F2));
    SchritteAction->setCheckable(true);
    FehlerbildAction = AnsichtMenu->addAction(QStringLiteral("&Fehlerbild"));
    FehlerbildAction->setShortcut(QKeySequence(Qt::Key_F3));
    FehlerbildAction->setCheckable(true);
    FestkommaAction = AnsichtMenu->addAction(QStringLiteral("Festkomma-&Entwurf"));
    FestkommaAction->setShortcut(QKeySequence(Qt::Key_F4));
    FestkommaAction->setCheckable(true);
    AnsichtMenu->addSeparator();
    PunktAction = AnsichtMenu->addAction(tr("&Punkt eingeben…"));
    PunktAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The step window, the atlas and the designer have no menu bar: the key
    // works in whichever of the program's windows is active.
    PunktAction->setShortcutContext(Qt::ApplicationShortcut);

    HilfeMenu = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    KurzanleitungAction = HilfeMenu->addAction(QStringLiteral("&Kurzanleitung"));
    KurzanleitungAction->setShortcut(QKeySequence(Qt::Key_F1));
    UeberAction = HilfeMenu->addAction(QStringLiteral("Ü&ber"));

    // The menu entry is the button: the same click, the same error box.
    connect(TafelSpeichernAction, &QAction::triggered, form_, [this] { form_->TafelButton->click(); });
    connect(BeendenAction, &QAction::triggered, this, &QWidget::close);
    connect(SchritteAction, &QAction::toggled, this, [this](bool on) { showSteps(on); });
    connect(FehlerbildAction, &QAction::toggled, this, [this](bool on) { showAtlas(on); });
    connect(FestkommaAction, &QAction::toggled, this, [this](bool on) { showFixedPoint(on); });
    connect(PunktAction, &QAction::triggered, this, [this] { showPointDialog(); });
    connect(KurzanleitungAction, &QAction::triggered, this, [this] { showGuide(); });
    connect(UeberAction, &QAction::triggered, this,
            [this] { dialogs_.notice(this, QStringLiteral("Über cordic"), Ueber()); });

    // The form keeps its design size beneath the menu bar.
    resize(formSize.width(), formSize.height() + menuBar()->sizeHint().height());
    // The focus starts on the button, as in the form alone.
    form_->TafelButton->setFocus();
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::showSteps(bool visible)
{
    if (!visible) {
        if (schritte_)
            schritte_->hide();
        return;
    }
    if (!schritte_) {
        // A window of its own that goes with the main window.
        schritte_ = new Schrittfenster(*form_, this);
        connect(schritte_, &Schrittfenster::closed, this, [this] { SchritteAction->setChecked(false); });
        placeBeside(schritte_);
    }
    schritte_->show();
    schritte_->raise();
}

void Hauptfenster::showAtlas(bool visible)
{
    if (!visible) {
        if (fehlerbild_)
            fehlerbild_->hide();
        return;
    }
    if (!fehlerbild_) {
        fehlerbild_ = new Fehlerbild(dialogs_, this);
        connect(fehlerbild_, &Fehlerbild::geschlossen, this, [this] { FehlerbildAction->setChecked(false); });
        // A click on the map is the user's change of point and n, with the
        // form's error box if the measurement fails.
        connect(fehlerbild_, &Fehlerbild::punktGewaehlt, form_, [this](double x, double y, int n) {
            fehlerBox_.runEvent(form_, [&] { form_->PunktUndZahlSetzen(x, y, n); });
        });
        placeBeside(fehlerbild_);
    }
    fehlerbild_->show();
    fehlerbild_->raise();
}

void Hauptfenster::showFixedPoint(bool visible)
{
    if (!visible) {
        if (festkomma_)
            festkomma_->hide();
        return;
    }
    if (!festkomma_) {
        festkomma_ = new Festkommafenster(*form_, dialogs_, this);
        connect(festkomma_, &Festkommafenster::geschlossen, this, [this] { FestkommaAction->setChecked(false); });
        placeBeside(festkomma_);
    }
    festkomma_->show();
    festkomma_->raise();
}

void Hauptfenster::showPointDialog()
{
    if (!punkteingabe_) {
        punkteingabe_ = new Punkteingabe(this);
        // The typed point is the user's change of point, measured with the
        // n the scroll bar shows, with the form's error box if it fails.
        connect(punkteingabe_, &Punkteingabe::punktEingegeben, form_, [this](double x, double y) {
            fehlerBox_.runEvent(form_, [&] { form_->PunktUndZahlSetzen(x, y, form_->n()); });
        });
    }
    punkteingabe_->zeigen(form_->record().mx, form_->record().my);
}

void Hauptfenster::showGuide()
{
    if (!anleitung_) {
        anleitung_ = new Anleitung(this);
        placeBeside(anleitung_);
    }
    anleitung_->show();
    anleitung_->raise();
    anleitung_->activateWindow();
}

void Hauptfenster::placeBeside(QWidget* window) const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : frameGeometry();
    window->move(besidePosition(frameGeometry(), window->frameSize(), room));
}

void Hauptfenster::closeEvent(QCloseEvent* event)
{
    if (schritte_)
        schritte_->hide();
    if (fehlerbild_)
        fehlerbild_->hide();
    if (festkomma_)
        festkomma_->hide();
    if (anleitung_)
        anleitung_->hide();
    QMainWindow::closeEvent(event);
}

QPoint besidePosition(const QRect& mainFrame, const QSize& size, const QRect& room)
{
    constexpr int gap = 8;
    int x = mainFrame.right() + 1 + gap;
    if (x + size.width() > room.right() + 1) {
        x = mainFrame.left() - gap - size.width();
        if (x < room.left())
            x = std::max(room.left(), room.right() + 1 - size.width());
    }
    const int y = std::clamp(mainFrame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    return {x, y};
}

QString Hauptfenster::Ueber()
{
    return QStringLiteral(
               "cordic %1\n\n"
               "CORDIC misst Winkel und Länge eines Punktes, indem es den Vektor in immer "
               "kleineren Schritten, die nur Halbierungen und Additionen brauchen, auf die "
               "x-Achse dreht und die Schrittwinkel aufsummiert.\n\n"
               "Lizenz: GPL-3.0-or-later (GNU General Public License, Version 3 oder später).")
        .arg(QStringLiteral(CORDIC_VERSION));
}

} // namespace cordic::ui
