// SPDX-License-Identifier: GPL-3.0-or-later
#include "hauptfenster.h"

#include "button.h"
#include "dialogs.h"
#include "error_box.h"
#include "fehlerbild.h"
#include "festkommafenster.h"
#include "schrittfenster.h"
#include "tform1.h"
#include "translations.h"

#include <QAction>
#include <QActionGroup>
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

Hauptfenster::Hauptfenster(Dialogs& dialogs, LanguageSwitch* language)
    : dialogs_(dialogs),
      fehlerBox_(dialogs),
      form_(new TForm1(dialogs)),
      ownLanguage_(language ? nullptr : std::make_unique<LanguageSwitch>()),
      language_(language ? language : ownLanguage_.get())
{
    setWindowTitle(form_->windowTitle());
    setWindowIcon(form_->windowIcon());
    const QSize formSize = form_->size();
    setCentralWidget(form_);

    DateiMenu = menuBar()->addMenu(QString());
    TafelSpeichernAction = DateiMenu->addAction(QString());
    DateiMenu->addSeparator();
    BeendenAction = DateiMenu->addAction(QString());
    BeendenAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    AnsichtMenu = menuBar()->addMenu(QString());
    SchritteAction = AnsichtMenu->addAction(QString());
    SchritteAction->setShortcut(QKeySequence(Qt::Key_F2));
    SchritteAction->setCheckable(true);
    FehlerbildAction = AnsichtMenu->addAction(QString());
    FehlerbildAction->setShortcut(QKeySequence(Qt::Key_F3));
    FehlerbildAction->setCheckable(true);
    FestkommaAction = AnsichtMenu->addAction(QString());
    FestkommaAction->setShortcut(QKeySequence(Qt::Key_F4));
    FestkommaAction->setCheckable(true);
    AnsichtMenu->addSeparator();
    SpracheMenu = AnsichtMenu->addMenu(QString());
    // Each language by its own name, whatever the language shown.
    DeutschAction = SpracheMenu->addAction(QStringLiteral("&Deutsch"));  // same in every language
    EnglishAction = SpracheMenu->addAction(QStringLiteral("&English"));  // same in every language
    auto* languages = new QActionGroup(this);
    for (QAction* action : {DeutschAction, EnglishAction}) {
        action->setCheckable(true);
        languages->addAction(action);
    }
    (language_->language() == Language::English ? EnglishAction : DeutschAction)->setChecked(true);

    HilfeMenu = menuBar()->addMenu(QString());
    KurzanleitungAction = HilfeMenu->addAction(QString());
    KurzanleitungAction->setShortcut(QKeySequence(Qt::Key_F1));
    UeberAction = HilfeMenu->addAction(QString());
    retranslate();

    // The menu entry is the button: the same click, the same error box.
    connect(TafelSpeichernAction, &QAction::triggered, form_, [this] { form_->TafelButton->click(); });
    connect(BeendenAction, &QAction::triggered, this, &QWidget::close);
    connect(SchritteAction, &QAction::toggled, this, [this](bool on) { showSteps(on); });
    connect(FehlerbildAction, &QAction::toggled, this, [this](bool on) { showAtlas(on); });
    connect(FestkommaAction, &QAction::toggled, this, [this](bool on) { showFixedPoint(on); });
    connect(DeutschAction, &QAction::triggered, this, [this] { language_->choose(Language::German); });
    connect(EnglishAction, &QAction::triggered, this, [this] { language_->choose(Language::English); });
    connect(KurzanleitungAction, &QAction::triggered, this,
            [this] { dialogs_.notice(this, tr("Kurzanleitung"), Kurzanleitung()); });
    connect(UeberAction, &QAction::triggered, this, [this] { dialogs_.notice(this, tr("Über cordic"), Ueber()); });

    // The form keeps its design size beneath the menu bar.
    resize(formSize.width(), formSize.height() + menuBar()->sizeHint().height());
    // The focus starts on the button, as in the form alone.
    form_->TafelButton->setFocus();
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::retranslate()
{
    DateiMenu->setTitle(tr("&Datei"));
    TafelSpeichernAction->setText(tr("&Tafel speichern…"));
    BeendenAction->setText(tr("&Beenden"));
    AnsichtMenu->setTitle(tr("&Ansicht"));
    SchritteAction->setText(tr("&Schritte"));
    FehlerbildAction->setText(tr("&Fehlerbild"));
    FestkommaAction->setText(tr("Festkomma-&Entwurf"));
    SpracheMenu->setTitle(tr("S&prache"));
    HilfeMenu->setTitle(tr("&Hilfe"));
    KurzanleitungAction->setText(tr("&Kurzanleitung"));
    UeberAction->setText(tr("Ü&ber"));
}

void Hauptfenster::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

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

QString Hauptfenster::Kurzanleitung()
{
    return tr(
        "Ein Klick in die Zeichenfläche setzt den Punkt; mit gedrückter Maustaste lässt er "
        "sich ziehen, auch über den Fensterrand hinaus. Der Punkt wird mit n CORDIC-Schritten "
        "gemessen: links oben stehen X und Y in Radien des roten Einheitskreises, die "
        "gemessene Länge und der Winkel in Grad.\n\n"
        "Die Bildlaufleiste rechts wählt n von 3 bis 25. Mit Tab wechselt der Fokus zwischen "
        "der Schaltfläche und der Leiste; Pfeiltasten, Bild auf/ab, Pos1 und Ende verstellen "
        "sie.\n\n"
        "„mache Tafel“ oder Datei ▸ Tafel speichern… schreibt für n = 5 bis 24 und jeden "
        "ganzen Grad den Winkelfehler und die gemessene Länge des Einheitsvektors in eine "
        "Textdatei.\n\n"
        "Ansicht ▸ Schritte (F2) öffnet das Schrittfenster. Es folgt jeder Messung: eine "
        "Tabellenzeile je Schritt mit Drehrichtung, Schrittwinkel, X und Y, dem Winkel bis "
        "dahin, seinem Fehler und der Länge; die Zeiger nach jedem Schritt, ohne ihr "
        "Wachstum auf den Einheitskreis gebracht; und der Fehler je Schritt und je n im "
        "Diagramm, mit der Schranke arctan(2^(1−n)).\n\n"
        "Ansicht ▸ Fehlerbild (F3) zeigt den Fehler für jedes n von 3 bis 25 und jedes "
        "Zehntelgrad als Farbbild (Winkelfehler logarithmisch, Längenfehler mit Vorzeichen) "
        "und den größten und den RMS-Fehler über die ganzen Grad der Tafel über n. Ein "
        "Klick ins Bild setzt den Punkt auf diesen Einheitsvektor und die Leiste auf dieses "
        "n. Bild und Daten (CSV) lassen sich speichern.\n\n"
        "Ansicht ▸ Festkomma-Entwurf (F4) rechnet den Punkt, auf W Bit gerundet, mit einem "
        "CORDIC in Festkomma-Arithmetik, wie ihn Hardware rechnet (Breite W, Schutzbits G, "
        "Winkelbreite A, Schritte n, Abschneiden oder Runden), neben der 80-Bit-Messung: die "
        "Register jedes Schritts dezimal und hexadezimal, die Genauigkeit des Entwurfs und "
        "der größte Winkelfehler über n. Der Entwurf lässt sich als Verilog, als VHDL und "
        "mit Testvektoren speichern.");
}

QString Hauptfenster::Ueber()
{
    return tr("cordic %1\n\n"
              "CORDIC misst Winkel und Länge eines Punktes, indem es den Vektor in immer "
              "kleineren Schritten, die nur Halbierungen und Additionen brauchen, auf die "
              "x-Achse dreht und die Schrittwinkel aufsummiert.\n\n"
              "Lizenz: GPL-3.0-or-later (GNU General Public License, Version 3 oder später).")
        .arg(QStringLiteral(CORDIC_VERSION));
}

} // namespace cordic::ui
