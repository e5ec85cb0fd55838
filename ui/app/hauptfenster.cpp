// SPDX-License-Identifier: GPL-3.0-or-later
#include "hauptfenster.h"

#include "button.h"
#include "figure.h"
#include "paint_box.h"
#include "placement.h"
#include "zoom.h"
#include "dialogs.h"
#include "error_box.h"
#include "fehlerbild.h"
#include "festkommafenster.h"
#include "schrittfenster.h"
#include "tform1.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QCloseEvent>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#ifndef CORDIC_VERSION
#define CORDIC_VERSION "?"
#endif

namespace cordic::ui {

Hauptfenster::Hauptfenster(Dialogs& dialogs, QSettings* settings)
    : settings_(settings), dialogs_(dialogs), fehlerBox_(dialogs), form_(new TForm1(dialogs))
{
    setWindowTitle(form_->windowTitle());
    setWindowIcon(form_->windowIcon());
    const QSize formSize = form_->size();
    setCentralWidget(form_);

    DateiMenu = menuBar()->addMenu(QStringLiteral("&Datei"));
    TafelSpeichernAction = DateiMenu->addAction(QStringLiteral("&Tafel speichern…"));
    ZeichnungSpeichernAction = DateiMenu->addAction(tr("&Zeichnung speichern…"));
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

    HilfeMenu = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    KurzanleitungAction = HilfeMenu->addAction(QStringLiteral("&Kurzanleitung"));
    KurzanleitungAction->setShortcut(QKeySequence(Qt::Key_F1));
    UeberAction = HilfeMenu->addAction(QStringLiteral("Ü&ber"));

    // These keys work from every window of the program, not only from this one.
    for (QAction* a : {BeendenAction, SchritteAction, FehlerbildAction, FestkommaAction, KurzanleitungAction})
        a->setShortcutContext(Qt::ApplicationShortcut);
    MenueAction = new QAction(this);
    MenueAction->setShortcut(QKeySequence(Qt::Key_F10));
    MenueAction->setShortcutContext(Qt::ApplicationShortcut);
    addAction(MenueAction);
    connect(MenueAction, &QAction::triggered, this, [this] {
        activateWindow();
        raise();
        menuBar()->setActiveAction(DateiMenu->menuAction());
    });

    // The menu entry is the button: the same click, the same error box.
    connect(TafelSpeichernAction, &QAction::triggered, form_, [this] { form_->TafelButton->click(); });
    connect(BeendenAction, &QAction::triggered, this, &QWidget::close);
    connect(ZeichnungSpeichernAction, &QAction::triggered, this, [this] {
        askAndSaveFigure(dialogs_, this, tr("CORDIC-Zeichnung"), form_->PBox->size(),
                         [this](QPainter& p) { form_->PBox->PaintTo(p); });
    });
    connect(SchritteAction, &QAction::toggled, this, [this](bool on) { showSteps(on); });
    connect(FehlerbildAction, &QAction::toggled, this, [this](bool on) { showAtlas(on); });
    connect(FestkommaAction, &QAction::toggled, this, [this](bool on) { showFixedPoint(on); });
    connect(KurzanleitungAction, &QAction::triggered, this,
            [this] { dialogs_.notice(this, QStringLiteral("Kurzanleitung"), Kurzanleitung()); });
    connect(UeberAction, &QAction::triggered, this,
            [this] { dialogs_.notice(this, QStringLiteral("Über CORDIC"), Ueber()); });

    // The form keeps its design size beneath the menu bar.
    resize(formSize.width(), formSize.height() + menuBar()->sizeHint().height());
    // The focus starts on the button, as in the form alone.
    form_->TafelButton->setFocus();
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::showSteps(bool visible)
{
    if (visible && !schritte_) {
        schritte_ = new Schrittfenster(*form_, this);
        connect(schritte_, &Schrittfenster::closed, this, [this] { SchritteAction->setChecked(false); });
        schritte_->dateiAktionen(dialogs_);
        adopt(schritte_, QStringLiteral("Schritte"), QSize(800, 500));
    }
    showTool(schritte_, visible);
}

void Hauptfenster::showAtlas(bool visible)
{
    if (visible && !fehlerbild_) {
        fehlerbild_ = new Fehlerbild(dialogs_, this);
        connect(fehlerbild_, &Fehlerbild::geschlossen, this, [this] { FehlerbildAction->setChecked(false); });
        // A click on the map is the user's change of point and n, with the
        // form's error box if the measurement fails.
        connect(fehlerbild_, &Fehlerbild::punktGewaehlt, form_, [this](double x, double y, int n) {
            fehlerBox_.runEvent(form_, [&] { form_->PunktUndZahlSetzen(x, y, n); });
        });
        // The plot comes when the atlas is computed: at the window's zoom.
        connect(fehlerbild_, &Fehlerbild::fertigGerechnet, this,
                [this] { setZoom(fehlerbild_, zoomOf(fehlerbild_)); });
        adopt(fehlerbild_, QStringLiteral("Fehlerbild"), QSize(640, 420));
    }
    showTool(fehlerbild_, visible);
}

void Hauptfenster::showFixedPoint(bool visible)
{
    if (visible && !festkomma_) {
        festkomma_ = new Festkommafenster(*form_, dialogs_, this);
        connect(festkomma_, &Festkommafenster::geschlossen, this, [this] { FestkommaAction->setChecked(false); });
        adopt(festkomma_, QStringLiteral("Festkomma"), QSize(800, 500));
    }
    showTool(festkomma_, visible);
}

void Hauptfenster::adopt(QWidget* window, const QString& key, QSize smallest)
{
    window->setObjectName(key);
    // A tool window of the main window: one task-bar entry, above it.
    window->setWindowFlags(Qt::Tool);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    const auto keys = [window](QList<QKeySequence> sequences, auto what) {
        auto* action = new QAction(window);
        action->setShortcuts(sequences);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        connect(action, &QAction::triggered, window, what);
    };
    keys({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}, [window] { window->close(); });
    keys({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [window] { setZoom(window, zoomedIn(zoomOf(window))); });
    keys({QKeySequence::ZoomOut}, [window] { setZoom(window, zoomedOut(zoomOf(window))); });
    keys({QKeySequence(Qt::CTRL | Qt::Key_0)}, [window] { setZoom(window, 1.0); });

    const QString prefix = QStringLiteral("Werkzeugfenster/") + key;
    if (settings_ && settings_->contains(prefix + QStringLiteral("/Geometrie")) &&
        window->restoreGeometry(settings_->value(prefix + QStringLiteral("/Geometrie")).toByteArray()))
        return;
    place(window, smallest);
}

void Hauptfenster::showTool(QWidget* window, bool visible)
{
    if (!window)
        return;
    if (!visible) {
        if (window->isVisible())
            remember(window, false);
        window->hide();
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
    remember(window, true);
}

void Hauptfenster::remember(QWidget* window, bool open) const
{
    if (!settings_ || closing_)
        return;
    const QString prefix = QStringLiteral("Werkzeugfenster/") + window->objectName();
    settings_->setValue(prefix + QStringLiteral("/Geometrie"), window->saveGeometry());
    settings_->setValue(prefix + QStringLiteral("/offen"), open);
}

QRect Hauptfenster::keepVisible() const
{
    // From the drawing area's right edge to the form's: the label of n, the
    // scroll bar and the button.
    const QRect area = form_->PBox->geometry();
    const QPoint topLeft = form_->mapToGlobal(QPoint(area.right() + 1, 0));
    return {topLeft, QSize(form_->width() - area.right() - 1, form_->height())};
}

void Hauptfenster::place(QWidget* window, QSize smallest) const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    ToolPlacement p;
    p.room = screen ? screen->availableGeometry() : frameGeometry();
    p.mainFrame = frameGeometry();
    p.keepVisible = keepVisible();
    for (QWidget* other : {static_cast<QWidget*>(schritte_), static_cast<QWidget*>(fehlerbild_),
                           static_cast<QWidget*>(festkomma_)})
        if (other && other != window && other->isVisible())
            p.others.append(other->frameGeometry());
    // The window manager's frame, as far as it is known before the window
    // is shown: the main window's.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    p.wanted = window->size().grownBy(frame);
    p.smallest = smallest.grownBy(frame);
    const QRect placed = placeToolWindow(p).marginsRemoved(frame);
    // Where the room is smaller than the window's layout asks for, it gets
    // that room all the same: its parts shrink, nothing leaves the screen.
    window->setMinimumSize(window->minimumSizeHint().boundedTo(placed.size()));
    window->setGeometry(placed);
}

void Hauptfenster::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (reopened_ || !settings_)
        return;
    reopened_ = true;
    // The tool windows open last time open again, once this window stands.
    QTimer::singleShot(0, this, [this] { reopenRemembered(); });
}

void Hauptfenster::reopenRemembered()
{
    const auto wasOpen = [this](const char* key) {
        return settings_->value(QStringLiteral("Werkzeugfenster/%1/offen").arg(QLatin1String(key)), false).toBool();
    };
    if (wasOpen("Schritte"))
        SchritteAction->setChecked(true);
    if (wasOpen("Fehlerbild"))
        FehlerbildAction->setChecked(true);
    if (wasOpen("Festkomma"))
        FestkommaAction->setChecked(true);
    activateWindow();
}

void Hauptfenster::closeEvent(QCloseEvent* event)
{
    // What is open now opens again next time.
    for (QWidget* w : {static_cast<QWidget*>(schritte_), static_cast<QWidget*>(fehlerbild_),
                       static_cast<QWidget*>(festkomma_)})
        if (w) {
            remember(w, w->isVisible());
        }
    closing_ = true;
    for (QWidget* w : {static_cast<QWidget*>(schritte_), static_cast<QWidget*>(fehlerbild_),
                       static_cast<QWidget*>(festkomma_)})
        if (w)
            w->hide();
    if (settings_)
        settings_->sync();
    QMainWindow::closeEvent(event);
}

QString Hauptfenster::Kurzanleitung()
{
    return QStringLiteral(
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
    return QStringLiteral(
               "cordic %1\n\n"
               "CORDIC misst Winkel und Länge eines Punktes, indem es den Vektor in immer "
               "kleineren Schritten, die nur Halbierungen und Additionen brauchen, auf die "
               "x-Achse dreht und die Schrittwinkel aufsummiert.\n\n"
               "Lizenz: GPL-3.0-or-later (GNU General Public License, Version 3 oder später).")
        .arg(QStringLiteral(CORDIC_VERSION));
}

} // namespace cordic::ui
