// SPDX-License-Identifier: GPL-3.0-or-later
#include "hauptfenster.h"

#include "anleitung.h"
#include "button.h"
#include "figure.h"
#include "paint_box.h"
#include "placement.h"
#include "werkzeugfenster.h"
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
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#ifndef CORDIC_VERSION
#define CORDIC_VERSION "?"
#endif

namespace cordic::ui {
namespace {

// Where the mode is kept from run to run, beside the language.
constexpr char kModusKey[] = "Ansicht/Modus";
constexpr char kVektorWert[] = "vektor";
constexpr char kDrehungWert[] = "drehung";

} // namespace

Hauptfenster::Hauptfenster(Dialogs& dialogs, LanguageSwitch* language, QSettings* settings)
    : settings_(settings),
      dialogs_(dialogs),
      fehlerBox_(dialogs),
      form_(new TForm1(dialogs)),
      werkzeuge_(settings, [this](QWidget* window, QSize smallest, bool standsAlone) {
          place(window, smallest, standsAlone);
      }),
      ownLanguage_(language ? nullptr : std::make_unique<LanguageSwitch>()),
      language_(language ? language : ownLanguage_.get())
{
    setWindowTitle(form_->windowTitle());
    setWindowIcon(form_->windowIcon());
    const QSize formSize = form_->size();
    setCentralWidget(form_);

    DateiMenu = menuBar()->addMenu(QString());
    DateiMenu->setObjectName(QStringLiteral("DateiMenu"));
    TafelSpeichernAction = DateiMenu->addAction(QString());
    ZeichnungSpeichernAction = DateiMenu->addAction(QString());
    DateiMenu->addSeparator();
    BeendenAction = DateiMenu->addAction(QString());
    BeendenAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    AnsichtMenu = menuBar()->addMenu(QString());
    AnsichtMenu->setObjectName(QStringLiteral("AnsichtMenu"));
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
    ModusMenu = AnsichtMenu->addMenu(QString());
    ModusMenu->setObjectName(QStringLiteral("ModusMenu"));
    VektorAction = ModusMenu->addAction(QString());
    VektorAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    DrehungAction = ModusMenu->addAction(QString());
    DrehungAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    auto* modes = new QActionGroup(this);
    for (QAction* action : {VektorAction, DrehungAction}) {
        action->setCheckable(true);
        action->setShortcutContext(Qt::ApplicationShortcut);
        modes->addAction(action);
    }
    VektorAction->setChecked(true);
    PunktAction = AnsichtMenu->addAction(QString());
    PunktAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The step window, the atlas and the designer have no menu bar: the key
    // works in whichever of the program's windows is active.
    PunktAction->setShortcutContext(Qt::ApplicationShortcut);
    SpracheMenu = AnsichtMenu->addMenu(QString());
    SpracheMenu->setObjectName(QStringLiteral("SpracheMenu"));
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
    HilfeMenu->setObjectName(QStringLiteral("HilfeMenu"));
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
    // The tool windows, one row each: made on first use, one frame for all.
    werkzeuge_.hinzufuegen({QStringLiteral("Schritte"), SchritteAction,
                            [this] {
                                auto* w = new Schrittfenster(*form_, this);
                                w->dateiAktionen(dialogs_);
                                connect(w, &Schrittfenster::punktGewaehlt, this, &Hauptfenster::punktSetzen);
                                connect(w, &Schrittfenster::winkelGewaehlt, this, &Hauptfenster::winkelSetzen);
                                connect(w, &Schrittfenster::zahlGewaehlt, form_, [this](int n) {
                                    fehlerBox_.runEvent(form_, [&] { form_->ZahlSetzen(n); });
                                });
                                return w;
                            },
                            QSize(800, 500), true, true});
    werkzeuge_.hinzufuegen({QStringLiteral("Fehlerbild"), FehlerbildAction,
                            [this] {
                                auto* w = new Fehlerbild(dialogs_, this);
                                // A click on the map is the user's change of point and n.
                                connect(w, &Fehlerbild::punktGewaehlt, this, &Hauptfenster::punktSetzen);
                                connect(w, &Fehlerbild::winkelGewaehlt, this, &Hauptfenster::winkelSetzen);
                                // It shows the form's mode, and follows it.
                                w->modusSetzen(form_->modus());
                                connect(form_, &TForm1::modusGewechselt, w, &Fehlerbild::modusSetzen);
                                // The plot comes when the atlas is computed: at the window's zoom.
                                connect(w, &Fehlerbild::fertigGerechnet, w, [w] { setZoom(w, zoomOf(w)); });
                                return w;
                            },
                            QSize(640, 420)});
    werkzeuge_.hinzufuegen({QStringLiteral("Festkomma"), FestkommaAction,
                            [this] { return new Festkommafenster(*form_, dialogs_, this); }, QSize(800, 500)});
    werkzeuge_.hinzufuegen({QStringLiteral("Anleitung"), KurzanleitungAction, [this] { return new Anleitung(this); },
                            QSize(480, 400), false});
    connect(DeutschAction, &QAction::triggered, this, [this] { language_->choose(Language::German); });
    connect(EnglishAction, &QAction::triggered, this, [this] { language_->choose(Language::English); });
    connect(PunktAction, &QAction::triggered, this, [this] { showPointDialog(); });
    connect(VektorAction, &QAction::triggered, this, [this] { modusWaehlen(Modus::Vektor); });
    connect(DrehungAction, &QAction::triggered, this, [this] { modusWaehlen(Modus::Drehung); });
    // The menu follows the form, whoever changed its mode.
    connect(form_, &TForm1::modusGewechselt, this, [this](Modus modus) {
        (modus == Modus::Drehung ? DrehungAction : VektorAction)->setChecked(true);
    });
    // The mode of the last run, where it was remembered; else the window's own.
    if (settings_ && settings_->value(kModusKey).toString() == QLatin1String(kDrehungWert))
        form_->ModusSetzen(Modus::Drehung);
    connect(UeberAction, &QAction::triggered, this, [this] { dialogs_.notice(this, tr("Über CORDIC"), Ueber()); });

    // The form keeps its design size beneath the menu bar.
    resize(formSize.width(), formSize.height() + menuBar()->sizeHint().height());
    // The focus starts on the button, as in the form alone.
    form_->TafelButton->setFocus();

    // The program's keys, and the tool windows' own (closing, zoom), reach
    // their actions even where a field would take them for editing (a spin
    // box takes Ctrl+E, a line edit Ctrl+W).
    for (QAction* a : {BeendenAction, SchritteAction, FehlerbildAction, FestkommaAction, PunktAction,
                       VektorAction, DrehungAction, KurzanleitungAction, MenueAction})
        programmTasten_ << a->shortcuts();
    programmTasten_ << QKeySequence(QKeySequence::ZoomIn) << QKeySequence(QKeySequence::ZoomOut)
                    << QKeySequence(Qt::CTRL | Qt::Key_Equal) << QKeySequence(Qt::CTRL | Qt::Key_0)
                    << QKeySequence(Qt::CTRL | Qt::Key_W);
    qApp->installEventFilter(this);
}

bool Hauptfenster::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (programmTasten_.contains(QKeySequence(key->keyCombination()))) {
            // Not the field's: the shortcut goes to the action.
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

Schrittfenster* Hauptfenster::Schritte() const
{
    return qobject_cast<Schrittfenster*>(werkzeuge_.fenster(QStringLiteral("Schritte")));
}

Fehlerbild* Hauptfenster::Atlas() const
{
    return qobject_cast<Fehlerbild*>(werkzeuge_.fenster(QStringLiteral("Fehlerbild")));
}

Festkommafenster* Hauptfenster::Festkomma() const
{
    return qobject_cast<Festkommafenster*>(werkzeuge_.fenster(QStringLiteral("Festkomma")));
}

Anleitung* Hauptfenster::Hilfe() const
{
    return qobject_cast<Anleitung*>(werkzeuge_.fenster(QStringLiteral("Anleitung")));
}

void Hauptfenster::punktSetzen(double x, double y, int n)
{
    fehlerBox_.runEvent(form_, [&] { form_->PunktUndZahlSetzen(x, y, n); });
}

void Hauptfenster::winkelSetzen(double winkel, int n)
{
    fehlerBox_.runEvent(form_, [&] { form_->WinkelUndZahlSetzen(winkel, n); });
}

void Hauptfenster::modusWaehlen(Modus modus)
{
    form_->ModusSetzen(modus);
    if (!settings_)
        return;
    settings_->setValue(kModusKey, QLatin1String(modus == Modus::Drehung ? kDrehungWert : kVektorWert));
    settings_->sync();
    if (settings_->status() != QSettings::NoError)
        qWarning("cordic: the mode could not be saved in %s", qPrintable(settings_->fileName()));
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
    ModusMenu->setTitle(tr("&Modus"));
    VektorAction->setText(tr("&Winkel messen (Vektor)"));
    DrehungAction->setText(tr("&Sinus und Kosinus (Drehung)"));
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

void Hauptfenster::showPointDialog()
{
    if (!punkteingabe_) {
        punkteingabe_ = new Punkteingabe(this);
        // The typed point is the user's change of point, measured with the
        // n the scroll bar shows, with the form's error box if it fails.
        connect(punkteingabe_, &Punkteingabe::punktEingegeben, form_,
                [this](double x, double y) { punktSetzen(x, y, form_->n()); });
        connect(punkteingabe_, &Punkteingabe::winkelEingegeben, form_,
                [this](double winkel) { winkelSetzen(winkel, form_->n()); });
    }
    if (form_->modus() == Modus::Drehung)
        punkteingabe_->zeigenWinkel(form_->drehwinkel());
    else
        punkteingabe_->zeigen(form_->record().mx, form_->record().my);
}

QRect Hauptfenster::keepVisible() const
{
    // From the drawing area's right edge to the form's: the label of n, the
    // scroll bar and the button.
    const QRect area = form_->PBox->geometry();
    const QPoint topLeft = form_->mapToGlobal(QPoint(area.right() + 1, 0));
    return {topLeft, QSize(form_->width() - area.right() - 1, form_->height())};
}

void Hauptfenster::place(QWidget* window, QSize smallest, bool standsAlone) const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    ToolPlacement p;
    p.room = screen ? screen->availableGeometry() : frameGeometry();
    p.mainFrame = frameGeometry();
    p.keepVisible = standsAlone ? QRect() : keepVisible();
    for (QWidget* other : werkzeuge_.alle())
        if (other != window && other->isVisible())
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
    QTimer::singleShot(0, this, [this] {
        werkzeuge_.wiederOeffnen();
        activateWindow();
    });
}

void Hauptfenster::closeEvent(QCloseEvent* event)
{
    werkzeuge_.schliessen();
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
