// SPDX-License-Identifier: GPL-3.0-or-later
#include "schrittfenster.h"

#include "faecherbild.h"
#include "formeltafel.h"
#include "formeltexte.h"
#include "kontextaktion.h"
#include "pixel_font.h"
#include "schrittdiagramm.h"
#include "schritttabelle.h"
#include "tform1.h"
#include "zeigerbild.h"
#include "cordic/schrittbild.h"
#include "cordic/zahlentext.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>

namespace cordic::ui {
namespace {

// The seconds a step takes while playing.
constexpr int kTempi[] = {250, 500, 1000, 2000};
// An index into kTempi, not a duration in itself. steuerung() uses it both for the first choice in
// the tempo box and for the timer's first interval.
constexpr int kStandardTempo = 1;  // half a second

// The number of one of the main window's four lines, without its label.
QString zahlDerZeile(const std::string& zeile)
{
    // A line such as "X = 3" gives "3". Without an equals sign indexOf returns -1, the cut starts
    // at 0 and the whole line comes back trimmed.
    const QString text = QString::fromStdString(zeile);
    return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
}

} // namespace

// Builds the parts first and connects them next. The texts come last, because retranslate() ends
// in Aktualisieren(), which writes to the table, the pictures, the formulas and the controls and
// so needs them to exist.
Schrittfenster::Schrittfenster(const TForm1& form, QWidget* parent)
    : Werkzeugfenster(parent),
      form_(form),
      kopf_(new QLabel(this)),
      tabelle_(new Schritttabelle(this)),
      faecher_(new Faecherbild(this)),
      zeiger_(new Zeigerbild(this)),
      diagramm_(new Schrittdiagramm(this)),
      // Room for the longest rule and a step's twelve lines; the gain's
      // lines are short.
      formeln_(new Formeltafel(71, 12, this)),
      verstaerkung_(new Formeltafel(30, 12, this)),
      zumStart_(new QToolButton(this)),
      zurueck_(new QToolButton(this)),
      vor_(new QToolButton(this)),
      zumEnde_(new QToolButton(this)),
      abspielen_(new QToolButton(this)),
      tempo_(new QComboBox(this)),
      anzahl_(new QSpinBox(this)),
      anzahlText_(new QLabel(this)),
      takt_(new QTimer(this)),
      drehung_(new QVariantAnimation(this)),
      gemessenIn_(form.modus())
{
    setWindowIcon(form.windowIcon());
    kopf_->setObjectName(QStringLiteral("Kopf"));
    faecher_->setObjectName(QStringLiteral("Bild"));
    zeiger_->setObjectName(QStringLiteral("Zeiger"));
    formeln_->setObjectName(QStringLiteral("Formeln"));
    verstaerkung_->setObjectName(QStringLiteral("Verstaerkung"));
    zumStart_->setObjectName(QStringLiteral("ZumStart"));
    zurueck_->setObjectName(QStringLiteral("Zurueck"));
    vor_->setObjectName(QStringLiteral("Vor"));
    zumEnde_->setObjectName(QStringLiteral("ZumEnde"));
    abspielen_->setObjectName(QStringLiteral("Abspielen"));
    tempo_->setObjectName(QStringLiteral("Tempo"));
    anzahl_->setObjectName(QStringLiteral("Anzahl"));
    takt_->setObjectName(QStringLiteral("Takt"));
    drehung_->setObjectName(QStringLiteral("Drehung"));

    kopf_->setFont(fixedPitchFont());
    kopf_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines of a fixed height, as wide as the table is given: a new text
    // does not relayout the window; its lines are cut rather than widen it.
    kopf_->setFixedHeight(2 * QFontMetrics(fixedPitchFont()).lineSpacing() + 4);
    // Ignored across: the label's text has no say in the column's width, which the table and the
    // formulas decide.
    kopf_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    kopf_->setMinimumWidth(100);

    // Two columns in splitters, so that the user can drag the room between
    // the parts: on the left the table (every column whole) over the
    // formulas and the gain; on the right the fan, the turning vector and
    // the plot. At 1024 x 768 the window is a whole lesson on its own.
    auto* formulas = new QWidget;
    auto* formulasLayout = new QHBoxLayout(formulas);
    formulasLayout->setContentsMargins(0, 0, 0, 0);
    formulasLayout->addWidget(formeln_);
    formulasLayout->addWidget(verstaerkung_);
    formulasLayout->addStretch(1);
    auto* formulasRoom = new QScrollArea;
    // The scroll area takes ownership of the panel, which was made without a parent. Resizable,
    // the panel fills the area and scrolls only where it does not fit, so the area may shrink to
    // its 60 pixels of minimum height.
    formulasRoom->setWidget(formulas);
    formulasRoom->setWidgetResizable(true);
    formulasRoom->setFrameShape(QFrame::NoFrame);
    formulasRoom->setMinimumHeight(60);
    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(kopf_);
    topLayout->addWidget(steuerung());
    topLayout->addWidget(tabelle_, 1);
    auto* links = new QSplitter(Qt::Vertical);
    links->addWidget(top);
    links->addWidget(formulasRoom);
    // Extra height goes to the table; the formulas keep theirs.
    links->setStretchFactor(0, 1);
    links->setStretchFactor(1, 0);
    auto* rechts = new QSplitter(Qt::Vertical);
    rechts->addWidget(faecher_);
    rechts->addWidget(zeiger_);
    rechts->addWidget(diagramm_);
    rechts->setStretchFactor(0, 4);
    rechts->setStretchFactor(1, 3);
    rechts->setStretchFactor(2, 3);
    teilung_ = new QSplitter(Qt::Horizontal, this);
    teilung_->setObjectName(QStringLiteral("Teilung"));
    teilung_->addWidget(links);
    teilung_->addWidget(rechts);
    // When the window widens, the pictures on the right take the new room and the table's column
    // stays as it is.
    teilung_->setStretchFactor(0, 0);
    teilung_->setStretchFactor(1, 1);
    for (QSplitter* splitter : {teilung_, links, rechts})
        splitter->setChildrenCollapsible(false);
    // The wider of the two parts on the left decides: the table with its columns whole, or the two
    // formula panels side by side. The same width goes into the wanted window size below, with 420
    // pixels added for the pictures.
    const int tableWidth = std::max(tabelle_->volleBreite(), formulas->sizeHint().width());
    // Starting sizes in pixels. The splitter scales them to the room it really has, so they act as
    // proportions once the window has another size.
    teilung_->setSizes({tableWidth, 300});
    rechts->setSizes({300, 230, 230});
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(teilung_);
    setGewuenschteGroesse(QSize(tableWidth + 420, 860));

    // This runs for a hidden window too, so that measured_ and gemessenIn_ stay right; only the
    // costly refresh waits until the window is shown.
    connect(&form, &TForm1::measured, this, [this] {
        // A rotation sets no point, nor does the switch back to vectoring.
        measured_ = measured_ || (form_.modus() == Modus::Vektor && gemessenIn_ == Modus::Vektor);
        // Set after the test above, which needs the mode of the previous signal. Going from
        // rotation back to vectoring gives Vektor now but Drehung before, so that signal does not
        // count as a point; the next one in vectoring mode does.
        gemessenIn_ = form_.modus();
        if (isVisible())
            Aktualisieren();
    });
    connect(tabelle_, &Schritttabelle::gewaehlt, this, &Schrittfenster::SchrittWaehlen);
    // Hovering highlights a vector in the fan; a click chooses its step.
    connect(faecher_, &Faecherbild::clicked, this, &Schrittfenster::SchrittWaehlen);
    // A press or drag in the fan or the turning vector: the point there, with the n it has;
    // in rotation mode, in the fan, the angle of that point.
    connect(faecher_, &Faecherbild::punktGezogen, this, [this](double x, double y) {
        // form_ is const here, so the window cannot set the point itself: it asks by signal and
        // draws the result when measured arrives.
        if (modus_ == Modus::Drehung)
            emit winkelGewaehlt(PunktDrehwinkel(x, y), form_.n());
        else
            emit punktGewaehlt(x, y, form_.n());
    });
    // The turning vector of a rotation lies before its quarter turns: its
    // plane is not the angle's.
    connect(zeiger_, &Zeigerbild::punktGezogen, this, [this](double x, double y) {
        if (modus_ == Modus::Vektor)
            emit punktGewaehlt(x, y, form_.n());
    });
    // Must stay the last call: it labels the controls made by steuerung() and fills the parts
    // through Aktualisieren().
    retranslate();
}

Schrittfenster::~Schrittfenster() = default;

// The controls in two rows, so that the table's column stays narrow; their
// keys work wherever the focus is in the window.
QWidget* Schrittfenster::steuerung()
{
    // Ties a button to its icon and key. The key goes through click(), which does nothing on a
    // disabled button, so the enabling in showChosen() governs the keys as well as the mouse.
    const auto control = [this](QToolButton* button, QStyle::StandardPixmap icon, const QKeySequence& key) {
        button->setIcon(style()->standardIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    };
    control(zumStart_, QStyle::SP_MediaSkipBackward, QKeySequence(Qt::Key_Home));
    control(zurueck_, QStyle::SP_MediaSeekBackward, QKeySequence(Qt::Key_Left));
    control(vor_, QStyle::SP_MediaSeekForward, QKeySequence(Qt::Key_Right));
    control(zumEnde_, QStyle::SP_MediaSkipForward, QKeySequence(Qt::Key_End));
    control(abspielen_, QStyle::SP_MediaPlay, QKeySequence(Qt::Key_Space));
    abspielen_->setCheckable(true);
    // The item's data holds the milliseconds; its text stays empty until retranslate() writes it.
    for (int ms : kTempi)
        tempo_->addItem(QString(), ms);
    // Chosen before currentIndexChanged is connected, so the slot does not run for it and the
    // timer needs its interval set by hand on the next line.
    tempo_->setCurrentIndex(kStandardTempo);
    takt_->setInterval(kTempi[kStandardTempo]);
    connect(zumStart_, &QToolButton::clicked, this, [this] { SchrittWaehlen(0); });
    // At the start this asks for -1, which SchrittWaehlen() clamps to 0; the buttons need no
    // limits of their own.
    connect(zurueck_, &QToolButton::clicked, this, [this] { SchrittWaehlen(schritt_ - 1); });
    connect(vor_, &QToolButton::clicked, this, [this] { SchrittWaehlen(schritt_ + 1); });
    connect(zumEnde_, &QToolButton::clicked, this, [this] { SchrittWaehlen(schritte() + 1); });
    // A click checks the button first; Spielen sets it as it goes.
    connect(abspielen_, &QToolButton::clicked, this, [this](bool checked) { Spielen(checked); });
    // A running timer takes the new interval at once. A turn already under way keeps its duration,
    // because nextTick() sets that anew for each step.
    connect(tempo_, &QComboBox::currentIndexChanged, this,
            [this](int i) { takt_->setInterval(tempo_->itemData(i).toInt()); });
    connect(takt_, &QTimer::timeout, this, &Schrittfenster::nextTick);
    // The animated value is the phase of the turn, 0 at its beginning and 1 when the step is
    // complete.
    drehung_->setStartValue(0.0);
    drehung_->setEndValue(1.0);
    drehung_->setEasingCurve(QEasingCurve::InOutSine);
    // Each frame reads schritt_ afresh, so the animation has to be stopped before another step is
    // chosen, as SchrittWaehlen() does.
    connect(drehung_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& phase) { zeiger_->setSchritt(schritt_, phase.toDouble()); });

    // n of the main window, here too: the spin box and the keys + and -.
    anzahl_->setRange(kMinIterations, kMaxIterations);
    anzahl_->setValue(form_.n());
    // Typed numbers are reported when the entry is finished; otherwise typing 25 could ask for a
    // measurement with 2 on the way.
    anzahl_->setKeyboardTracking(false);
    // As the label's buddy, the box gets the focus from the mnemonic in the label's text, "&n =".
    anzahlText_->setBuddy(anzahl_);
    connect(anzahl_, &QSpinBox::valueChanged, this, [this](int n) {
        if (n != form_.n())
            emit zahlGewaehlt(n);
    });
    // The equals key counts as plus because on many keyboards + is its shifted sign.
    for (const auto& [keys, step] : {std::pair{QList<QKeySequence>{Qt::Key_Plus, Qt::Key_Equal}, 1},
                                     std::pair{QList<QKeySequence>{Qt::Key_Minus}, -1}})
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            // step is a structured binding, which C++17 does not let a lambda capture by name
            // alone; the initialiser makes a copy of it.
            connect(shortcut, &QShortcut::activated, this, [this, step = step] {
                // Steps from the main window's n, not from the box, which may hold an unfinished
                // entry. At either end the clamp gives back the same n and no signal goes out.
                const int n = std::clamp(form_.n() + step, kMinIterations, kMaxIterations);
                if (n != form_.n())
                    emit zahlGewaehlt(n);
            });
        }

    // Made without a parent; the layout it is added to in the constructor gives it one.
    auto* controls = new QWidget;
    auto* grid = new QGridLayout(controls);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(zumStart_, 0, 0);
    grid->addWidget(zurueck_, 0, 1);
    grid->addWidget(vor_, 0, 2);
    grid->addWidget(zumEnde_, 0, 3);
    grid->addWidget(abspielen_, 1, 0, 1, 2);
    grid->addWidget(tempo_, 1, 2, 1, 2);
    grid->addWidget(anzahlText_, 1, 5, Qt::AlignRight);
    grid->addWidget(anzahl_, 1, 6);
    // The empty column 4 takes the spare width and pushes the n box to the right edge.
    grid->setColumnStretch(4, 1);
    return controls;
}

void Schrittfenster::retranslate()
{
    setWindowTitle(tr("Schritte"));
    // The controls: the label, and in the tooltip what it does and its key.
    const auto label = [](QToolButton* button, const QString& text, const QString& tip, Qt::Key key) {
        button->setText(text);
        button->setToolTip(tip + QStringLiteral(" (%1)").arg(QKeySequence(key).toString(QKeySequence::NativeText)));
    };
    label(zumStart_, tr("Start"), tr("Zum Start, der Zeile vor dem ersten Schritt"), Qt::Key_Home);
    label(zurueck_, tr("Zurück"), tr("Einen Schritt zurück"), Qt::Key_Left);
    label(vor_, tr("Vor"), tr("Einen Schritt vor"), Qt::Key_Right);
    label(zumEnde_, tr("Ende"), tr("Zur letzten Zeile, der Korrektur durch den Rest"), Qt::Key_End);
    // Follows the button's state, so that new texts set while it plays still say "Pause".
    label(abspielen_, abspielen_->isChecked() ? tr("Pause") : tr("Abspielen"),
          tr("Die Schritte nacheinander abspielen oder anhalten"), Qt::Key_Space);
    // The texts are made from the milliseconds in the item data: 250 becomes 0.25, with the
    // decimal sign of the default locale.
    for (int i = 0; i < tempo_->count(); ++i)
        tempo_->setItemText(i, tr("%1 s je Schritt").arg(QLocale().toString(tempo_->itemData(i).toInt() / 1000.0)));
    tempo_->setToolTip(tr("Wie lange jeder Schritt beim Abspielen steht."));
    anzahlText_->setText(tr("&n ="));
    anzahl_->setToolTip(tr("Die Anzahl n der Schritte, wie die Bildlaufleiste des Hauptfensters (Tasten + und −)."));
    formeln_->setToolTip(tr("Die Rechenregeln des gewählten Schritts mit seinen Zahlen."));
    // This uses the mode last shown. If the form has changed its mode since, Aktualisieren() below
    // notices and sets the tips again.
    tipsSetzen();
    // The head line and the formulas.
    Aktualisieren();
}

// The tips of the parts that show another thing in each mode.
void Schrittfenster::tipsSetzen()
{
    if (modus_ == Modus::Drehung) {
        faecher_->setToolTip(tr("Die Zielrichtung θ (gestrichelt), die Vierteldrehungen zum Startvektor und der Zeiger "
                                "nach jedem Schritt auf dem Einheitskreis, wie er sich auf θ zu dreht. Ein Klick auf "
                                "einen Zeiger wählt seinen Schritt; Drücken und Ziehen daneben setzt den Winkel."));
        zeiger_->setToolTip(tr("Der Zeiger (X, Y), wie die Schritte ihn rechnen, vor den Vierteldrehungen: er beginnt "
                               "bei (K_n, 0) und wächst mit jedem Schritt bis zur Länge 1."));
        kopf_->setToolTip(tr("Der Winkel θ, die Anzahl n, cos, sin und der Rest wie im Hauptfenster."));
        verstaerkung_->setToolTip(tr("K_n, mit dem die Drehung beginnt, die feste Konstante K der Messung daneben "
                                     "und die Verstärkung der Schritte bis hierher."));
        return;
    }
    faecher_->setToolTip(tr("Der Punkt, die Vierteldrehungen zum Startvektor und der Zeiger nach jedem Schritt auf "
                            "dem Einheitskreis. Ein Klick auf einen Zeiger wählt seinen Schritt; Drücken und Ziehen "
                            "daneben setzt den Punkt."));
    zeiger_->setToolTip(tr("Der Zeiger, wie die Schritte ihn rechnen: er dreht sich und wächst mit jedem Schritt. "
                           "Drücken und Ziehen setzt den Punkt."));
    kopf_->setToolTip(tr("Der Punkt, die Anzahl n, die Länge und der Winkel wie im Hauptfenster."));
    verstaerkung_->setToolTip(tr("Die Verstärkung der Schritte bis hierher, die Konstante K des Programms und der "
                                 "Längenfehler, den ihr Unterschied macht."));
}

// The length n of the trace in use, 0 when there is none. The rows that can be chosen run from 0
// to n + 1: with n = 10, 0 is the start, 1 to 10 are the steps and 11 is "Ende".
int Schrittfenster::schritte() const { return modus_ == Modus::Drehung ? drehVerlauf_.drehung.n : verlauf_.n; }

void Schrittfenster::showEvent(QShowEvent* event)
{
    // Hidden, it does not follow; shown again, it catches up.
    Aktualisieren();
    Werkzeugfenster::showEvent(event);
}

// Takes mode, n and values from the form, computes the trace anew, hands it to the views and only
// then restores the chosen step, because showChosen() looks that step up in the new trace.
void Schrittfenster::Aktualisieren()
{
    // Has to be read before the mode and the traces change, since schritte() depends on both. With
    // n = 10 and step 11 chosen, a change to n = 12 must lead to 13; afterwards 11 would look like
    // an ordinary step.
    const bool endChosen = schritte() > 0 && schritt_ > schritte();
    if (form_.modus() != modus_) {
        modus_ = form_.modus();
        tipsSetzen();
    }
    if (modus_ == Modus::Drehung) {
        const int n = form_.n();
        drehVerlauf_ = CordicDrehschritte(form_.drehwinkel(), n);
        // Only the trace of the current mode is kept; the other is emptied.
        verlauf_ = CordicVerlauf{};
        if (anzahl_->value() != n) {
            // The box merely mirrors the form here. Blocked, it does not report the value back as
            // if the user had chosen it.
            const QSignalBlocker quiet(anzahl_);
            anzahl_->setValue(n);
        }
        const std::array<std::string, 4> zeilen = Drehzeilen(drehVerlauf_.drehung);
        // The values go in with one call of arg(), which replaces the places together, so a
        // percent sign inside a value could not be taken for a place.
        kopf_->setText(tr("θ = %1°    n = %2\ncos = %3    sin = %4    Rest = %5")
                           .arg(zahlDerZeile(zeilen[0]), QString::fromStdString(GanzzahlText(n, 0)),
                                zahlDerZeile(zeilen[1]), zahlDerZeile(zeilen[2]), zahlDerZeile(zeilen[3])));
        faecher_->setDrehFan(Drehfaecher(drehVerlauf_), drehVerlauf_.referenz, drehVerlauf_.drehung.quadrant);
        zeiger_->setDrehVerlauf(drehVerlauf_);
        tabelle_->setDrehVerlauf(drehVerlauf_);
        diagramm_->setDrehVerlauf(drehVerlauf_);
        // With step 20 chosen, a drop to n = 8 gives min(20, 9) = 9, which is "Ende".
        schritt_ = endChosen ? n + 1 : std::min(schritt_, n + 1);
        showChosen();
        return;
    }
    drehVerlauf_ = DrehVerlauf{};
    const Messwerte& m = form_.record();
    // The origin has no vector in the main window, nor here.
    const bool point = !(m.mx == 0 && m.my == 0);
    const int n = form_.n();
    // An empty trace has n = 0. This makes schritte() return 0, on which the plot clears its
    // curves and showChosen() disables the controls.
    verlauf_ = point ? CordicSchritte(m.mx, m.my, n) : CordicVerlauf{};
    if (anzahl_->value() != n) {
        const QSignalBlocker quiet(anzahl_);
        anzahl_->setValue(n);
    }
    if (point) {
        const std::array<std::string, 4> zeilen = Messzeilen(m);
        kopf_->setText(tr("X = %1    Y = %2    n = %3\nLänge = %4    Winkel = %5")
                           .arg(zahlDerZeile(zeilen[0]), zahlDerZeile(zeilen[1]),
                                QString::fromStdString(GanzzahlText(n, 0)), zahlDerZeile(zeilen[2]),
                                zahlDerZeile(zeilen[3])));
    } else if (measured_) {
        // Both messages belong to mx = my = 0; measured_ tells a chosen origin from a point that
        // was never set.
        kopf_->setText(tr("Der Ursprung hat keinen Winkel: ein Klick neben die Mitte der Zeichenfläche setzt einen "
                          "Punkt."));
    } else {
        kopf_->setText(tr("Noch kein Punkt: ein Klick in die Zeichenfläche des Hauptfensters setzt ihn."));
    }
    faecher_->setFan(Faecher(verlauf_), FaecherPunkt(verlauf_), verlauf_.quadrant);
    zeiger_->setVerlauf(verlauf_);
    tabelle_->setVerlauf(verlauf_);
    diagramm_->setVerlauf(verlauf_);
    // "Ende" stays "Ende" when n changes; any other step stays while it exists.
    schritt_ = endChosen ? verlauf_.n + 1 : std::min(schritt_, verlauf_.n + 1);
    // After the new trace is in place and before showChosen(), which then disables the play button
    // that this call has reset.
    if (!point)
        Spielen(false);
    showChosen();
}

// The one way by which the table, the fan, the buttons and the playing change the step. It leaves
// takt_ running, so a step chosen during play becomes the place from which playing goes on.
void Schrittfenster::SchrittWaehlen(int schritt)
{
    schritt = std::clamp(schritt, 0, schritte() + 1);
    // With no steps the clamp above would still let 1 through.
    if (schritte() == 0)
        schritt = 0;
    // Stopped before schritt_ changes: a later frame would draw the new step with the old turn's
    // phase, and showChosen() leaves the turning vector alone while the animation runs.
    drehung_->stop();
    schritt_ = schritt;
    showChosen();
}

void Schrittfenster::showChosen()
{
    const int n = schritte();
    if (n > 0)
        tabelle_->waehlen(schritt_);
    // The fan has no vector for "Ende", so the last step's stands for it: with n = 10, step 11
    // marks 10. Without a trace -1 is passed in place of a step.
    faecher_->setChosen(n > 0 ? std::min(schritt_, n) : -1);
    // While a step turns in, the animation sets the vector. A refresh of the window in that time
    // must not make it jump to the finished step.
    if (drehung_->state() != QAbstractAnimation::Running)
        zeiger_->setSchritt(schritt_);
    diagramm_->setSchritt(schritt_);
    if (modus_ == Modus::Drehung) {
        formeln_->setText(Formeltexte::formeln(drehVerlauf_, schritt_));
        verstaerkung_->setText(Formeltexte::verstaerkung(drehVerlauf_, schritt_));
    } else {
        formeln_->setText(Formeltexte::formeln(verlauf_, schritt_));
        verstaerkung_->setText(Formeltexte::verstaerkung(verlauf_, schritt_));
    }
    zumStart_->setEnabled(n > 0 && schritt_ > 0);
    zurueck_->setEnabled(n > 0 && schritt_ > 0);
    // Still enabled at step n, because "Ende" follows it; disabled at n + 1. Playing needs no such
    // limit, as it begins again from the start there.
    vor_->setEnabled(n > 0 && schritt_ <= n);
    zumEnde_->setEnabled(n > 0 && schritt_ <= n);
    abspielen_->setEnabled(n > 0);
}

bool Schrittfenster::spielt() const { return takt_->isActive(); }

// Also brings the button in line with the real state: a click has already checked it, and if there
// is nothing to play it is unchecked again below.
void Schrittfenster::Spielen(bool an)
{
    an = an && schritte() > 0;
    if (an && !takt_->isActive()) {
        // From "Ende" it plays again from the start.
        if (schritt_ > schritte())
            SchrittWaehlen(0);
        // The first tick comes after a whole interval, so the step shown now stands that long
        // before the next one.
        takt_->start();
    } else if (!an) {
        takt_->stop();
        // Stopped in the middle of a turn, the vector would rest between two steps; it is set to
        // the whole of the chosen one.
        if (drehung_->state() == QAbstractAnimation::Running) {
            drehung_->stop();
            zeiger_->setSchritt(schritt_);
        }
    }
    // setChecked() does not emit clicked, so this does not call Spielen() again.
    abspielen_->setChecked(an);
    abspielen_->setIcon(style()->standardIcon(an ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    abspielen_->setText(an ? tr("Pause") : tr("Abspielen"));
}

void Schrittfenster::nextTick()
{
    // Reached when "Ende" was chosen by hand while playing.
    if (schritt_ > schritte()) {
        Spielen(false);
        return;
    }
    SchrittWaehlen(schritt_ + 1);
    // SchrittWaehlen() has just set the vector to the finished step. It goes back to phase 0 here,
    // before control returns to the event loop, so the finished position is not painted ahead of
    // the turn.
    if (schritt_ <= schritte()) {
        // The step turns in over most of its time, then stands.
        zeiger_->setSchritt(schritt_, 0);
        // At 500 ms a step turns for 300 and stands for 200. The turn ends before the next tick,
        // which would otherwise cut it off.
        drehung_->setDuration(std::max(1, takt_->interval() * 3 / 5));
        drehung_->start();
    } else {
        Spielen(false);  // it stops at "Ende"
    }
}

QSize Schrittfenster::bildGroesse(Ansicht ansicht) const
{
    switch (ansicht) {
    case Ansicht::Tabelle: return tabelle_->bildGroesse();
    case Ansicht::Faecher: return faecher_->size();
    case Ansicht::Diagramm: return diagramm_->bildGroesse();
    }
    // For a value outside the enumeration: an invalid size.
    return {};
}

void Schrittfenster::bildSpeichern(Ansicht ansicht, const QString& fileName, FigureFormat format)
{
    // Indexed by the value of ansicht below, so the order here must match the enumeration: Tabelle
    // 0, Faecher 1, Diagramm 2.
    const QString names[] = {tr("Schritttabelle"), tr("Zeiger nach jedem Schritt"),
                             modus_ == Modus::Drehung ? tr("Fehler von cos und sin") : tr("Winkelfehler")};
    // The drawing function captures local variables by reference, so it may be called only until
    // saveFigure() returns.
    saveFigure(fileName, bildGroesse(ansicht), names[static_cast<int>(ansicht)], format, [&](QPainter& p) {
        if (ansicht == Ansicht::Tabelle)
            tabelle_->zeichnen(p);
        else if (ansicht == Ansicht::Faecher)
            faecher_->zeichnen(p);
        else
            diagramm_->zeichnen(p);
    });
}

QString Schrittfenster::gewaehlteZeilen() const { return tabelle_->gewaehlteZeilen(); }

void Schrittfenster::tabelleSpeichern(const QString& fileName, CsvForm form) const
{
    tabelle_->speichern(fileName, form);
}

void Schrittfenster::dateiAktionen(Dialogs& dialogs)
{
    tabelle_->dateiAktionen(dialogs);
    diagramm_->dateiAktionen(dialogs);
    // The action keeps a reference to dialogs, which must live as long as the action can be
    // triggered. Title and size are read when it is triggered, so they fit the language and the
    // window of that moment.
    kontextAktion(faecher_, CORDIC_DATEI_TEXT("Bild speichern…"), [this, &dialogs] {
        askAndSaveFigure(dialogs, this, tr("Zeiger nach jedem Schritt"), faecher_->size(),
                         [this](QPainter& p) { faecher_->zeichnen(p); });
    });
}

} // namespace cordic::ui
