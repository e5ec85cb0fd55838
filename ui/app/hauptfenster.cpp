// SPDX-License-Identifier: GPL-3.0-or-later
#include "hauptfenster.h"

#include "anleitung.h"
#include "button.h"
#include "figure.h"
#include "paint_box.h"
#include "placement.h"
#include "zoom.h"
#include "dialogs.h"
#include "error_box.h"
#include "fehlerbild.h"
#include "festkommafenster.h"
#include "punkteingabe.h"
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
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#ifndef CORDIC_VERSION
#define CORDIC_VERSION "?"
#endif

namespace cordic::ui {

Hauptfenster::Hauptfenster(Dialogs& dialogs, LanguageSwitch* language, QSettings* settings)
    : settings_(settings),
      dialogs_(dialogs),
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
    ZeichnungSpeichernAction = DateiMenu->addAction(QString());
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
    PunktAction = AnsichtMenu->addAction(QString());
    PunktAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The step window, the atlas and the designer have no menu bar: the key
    // works in whichever of the program's windows is active.
    PunktAction->setShortcutContext(Qt::ApplicationShortcut);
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
    connect(DeutschAction, &QAction::triggered, this, [this] { language_->choose(Language::German); });
    connect(EnglishAction, &QAction::triggered, this, [this] { language_->choose(Language::English); });
    connect(PunktAction, &QAction::triggered, this, [this] { showPointDialog(); });
    connect(KurzanleitungAction, &QAction::triggered, this, [this] { showGuide(); });
    connect(UeberAction, &QAction::triggered, this, [this] { dialogs_.notice(this, tr("Über CORDIC"), Ueber()); });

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
    ZeichnungSpeichernAction->setText(tr("&Zeichnung speichern…"));
    BeendenAction->setText(tr("&Beenden"));
    AnsichtMenu->setTitle(tr("&Ansicht"));
    SchritteAction->setText(tr("&Schritte"));
    FehlerbildAction->setText(tr("&Fehlerbild"));
    FestkommaAction->setText(tr("Festkomma-&Entwurf"));
    PunktAction->setText(tr("&Punkt eingeben…"));
    SpracheMenu->setTitle(tr("Sp&rache"));  // P is the point's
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
        anleitung_->resize(760, 720);
        place(anleitung_, QSize(480, 400));
    }
    anleitung_->show();
    anleitung_->raise();
    anleitung_->activateWindow();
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
    p.least = window->minimumSizeHint().grownBy(frame);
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
                       static_cast<QWidget*>(festkomma_), static_cast<QWidget*>(anleitung_)})
        if (w)
            w->hide();
    if (settings_)
        settings_->sync();
    QMainWindow::closeEvent(event);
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
