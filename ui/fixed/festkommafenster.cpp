// SPDX-License-Identifier: GPL-3.0-or-later
#include "festkommafenster.h"
#include "pixel_font.h"

#include "cordic/cordic_drehung.h"
#include "cordic/zahlentext.h"
#include "dialogs.h"
#include "error_box.h"
#include "hdl_entwurf.h"
#include "tform1.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace cordic::ui {
namespace {

QString zahl(double v, int decimals) { return QString::fromStdString(FestkommaText(v, 0, decimals)); }
QString ganz(int64_t v) { return QString::number(static_cast<qlonglong>(v)); }
// A bit pattern as Verilog writes it, with its width: 14'h37ff.
QString hex(int64_t v, int bits) { return QStringLiteral("%1'h%2").arg(bits).arg(QString::fromStdString(HexMuster(v, bits))); }


// Degrees to three significant digits of one LSB of A bits.
int degreeDecimals(int winkelbits)
{
    // For A = 16 one LSB is 360 / 65536 = 0.00549 degrees; the negated logarithm 2.26 rounds up to
    // 3, which gives 6 decimals. For A = 8 an LSB is 1.4 degrees, the rounded logarithm is 0 and 3
    // decimals remain, the least ever shown.
    return std::max(3, 3 + static_cast<int>(std::ceil(-std::log10(360.0 / std::ldexp(1.0, winkelbits)))));
}

// Their number sets the table's column count, and fillSteps writes its cells in this same order;
// change both together.
const QStringList kHeadings = {QStringLiteral("k"),      QStringLiteral("D"),      QStringLiteral("Bit"),
                               QStringLiteral("a_k"),    QStringLiteral("X"),      QStringLiteral("X hex"),
                               QStringLiteral("Y"),      QStringLiteral("Y hex"),  QStringLiteral("Z"),
                               QStringLiteral("Z hex")};

// Passed to speichern as a plain int, where it selects the file's ending and its text.
enum Saved { Verilog, Vhdl, Vektoren };

} // namespace

// The fields get their values before any signal is connected, so no slot runs while the window is
// half built. The texts and the first measurement come at the very end, from retranslate and
// EntwurfGeaendert.
Festkommafenster::Festkommafenster(const TForm1& form, Dialogs& dialogs, QWidget* parent)
    : Werkzeugfenster(parent),
      form_(form),
      dialogs_(dialogs),
      ModusWahl(new QComboBox(this)),
      Breite(new QSpinBox(this)),
      Schutzbits(new QSpinBox(this)),
      Winkelbits(new QSpinBox(this)),
      Schritte(new QSpinBox(this)),
      Rundung(new QComboBox(this)),
      Name(new QLineEdit(this)),
      NameFehler(new QLabel(this)),
      Vergleich(new QLabel(this)),
      Beschnitten(new QLabel(this)),
      Tabelle(new QTableWidget(0, static_cast<int>(kHeadings.size()), this)),
      Kennzahlen(new QLabel(this)),
      FehlerJeN(new QLineSeries),
      AktuellesN(new QScatterSeries),
      VerilogButton(new QPushButton(this)),
      VhdlButton(new QPushButton(this)),
      VektorenButton(new QPushButton(this)),
      chart_(new QChart),
      axisN_(new QValueAxis),
      axisError_(new QLogValueAxis)
{
    setWindowIcon(form.windowIcon());

    // The parameters, with the model's ranges; n's range follows W and G.
    const FestkommaEntwurf start{16, 2, 16, form.n(), cordic::Rundung::Abschneiden};
    // In each box the range comes before the value: a spin box clamps a value to the range it has
    // at that moment, at first 0 to 99.
    Breite->setRange(kFestkommaMinBreite, kFestkommaMaxBreite);
    Breite->setValue(start.breite);
    Schutzbits->setRange(0, kFestkommaMaxSchutzbits);
    Schutzbits->setValue(start.schutzbits);
    Winkelbits->setRange(kFestkommaMinWinkelbits, kFestkommaMaxWinkelbits);
    Winkelbits->setValue(start.winkelbits);
    // The box clamps a main window's n that is too large for this W and G.
    Schritte->setRange(1, GroessteSchrittzahl(start.breite, start.schutzbits));
    Schritte->setValue(start.schritte);
    // The main window's n as it is, not as clamped by the box. PunktGeaendert compares with it to
    // notice a new n there.
    formN_ = form.n();
    // The entries are empty until retranslate names them. Code reads only the index, here and in
    // ModusWahl: 1 is rounding in the one and rotation in the other, so their order must not
    // change.
    Rundung->addItems({QString(), QString()});  // abschneiden, runden
    ModusWahl->addItems({QString(), QString()});  // Vektor, Drehung
    // The main window's mode is the design's to start with.
    ModusWahl->setCurrentIndex(form.modus() == Modus::Drehung ? 1 : 0);
    // rotation() reads ModusWahl, so the mode has to be set before the default name is chosen.
    Name->setText(QString::fromLatin1(rotation() ? kStandardRotationsname : kStandardEntwurfsname));
    parameters_ = new QFormLayout;
    for (QWidget* field : std::initializer_list<QWidget*>{ModusWahl, Breite, Schutzbits, Winkelbits, Schritte, Rundung, Name}) {
        auto* label = new QLabel(this);  // its text by the language, in retranslate()
        label->setBuddy(field);
        parameters_->addRow(label, field);
    }
    parameters_->addRow(NameFehler);
    NameFehler->setWordWrap(true);
    NameFehler->hide();

    // What tests and the user's tools find them by.
    const std::pair<QObject*, const char*> names[] = {
        {ModusWahl, "Modus"},
        {Breite, "Breite"},         {Schutzbits, "Schutzbits"},   {Winkelbits, "Winkelbits"},
        {Schritte, "Schritte"},     {Rundung, "Rundung"},         {Name, "Name"},
        {NameFehler, "NameFehler"}, {Vergleich, "Vergleich"},     {Beschnitten, "Beschnitten"},
        {Tabelle, "Tabelle"},       {Kennzahlen, "Kennzahlen"},   {VerilogButton, "VerilogButton"},
        {VhdlButton, "VhdlButton"}, {VektorenButton, "VektorenButton"}};
    // The widgets' object names are independent of the language, unlike their labels.
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1String(name));
    // A warning stands out from the numbers.
    for (QLabel* warning : {NameFehler, Beschnitten}) {
        QPalette palette = warning->palette();
        palette.setColor(QPalette::WindowText, QColor(190, 0, 0));
        warning->setPalette(palette);
    }

    Vergleich->setFont(fixedPitchFont());
    Vergleich->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lets the user select the numbers and copy them.
    Vergleich->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Beschnitten->setWordWrap(true);
    Beschnitten->hide();
    Kennzahlen->setFont(fixedPitchFont());
    Kennzahlen->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Tabelle->setHorizontalHeaderLabels(kHeadings);
    Tabelle->setFont(fixedPitchFont());
    Tabelle->verticalHeader()->hide();
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setAlternatingRowColors(true);
    Tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tabelle->setMinimumSize(640, 300);

    // The largest angle error over n, logarithmic: where more steps stop
    // helping for this word length.
    FehlerJeN->setPen(QPen(QColor(0, 140, 0), 2));
    AktuellesN->setColor(QColor(230, 120, 0));
    AktuellesN->setMarkerSize(10);
    // The chart takes ownership of its series and axes. Both must belong to it before attachAxis
    // can join them, hence this order.
    chart_->addSeries(FehlerJeN);
    chart_->addSeries(AktuellesN);
    axisN_->setLabelFormat(QStringLiteral("%d"));
    axisError_->setLabelFormat(QStringLiteral("%g"));
    chart_->addAxis(axisN_, Qt::AlignBottom);
    chart_->addAxis(axisError_, Qt::AlignLeft);
    for (QAbstractSeries* s : chart_->series()) {
        s->attachAxis(axisN_);
        s->attachAxis(axisError_);
    }
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundBrush(Qt::white);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    // The view takes over the chart, and this window owns the view.
    Diagramm = new QChartView(chart_, this);
    Diagramm->setObjectName(QStringLiteral("Diagramm"));
    Diagramm->setMinimumSize(360, 280);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(VerilogButton);
    buttons->addWidget(VhdlButton);
    buttons->addWidget(VektorenButton);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addLayout(parameters_);
    left->addWidget(Kennzahlen);
    left->addWidget(Diagramm, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(Vergleich);
    right->addWidget(Beschnitten);
    right->addWidget(Tabelle, 1);
    right->addLayout(buttons);
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 0);
    columns->addLayout(right, 1);

    // updating_ is set while code changes Schritte itself. Without the test, each such change
    // would start another full measurement from within the running one.
    for (QSpinBox* box : {Breite, Schutzbits, Winkelbits, Schritte})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (!updating_)
                EntwurfGeaendert();
        });
    connect(Rundung, &QComboBox::currentIndexChanged, this, [this] { EntwurfGeaendert(); });
    connect(ModusWahl, &QComboBox::currentIndexChanged, this, [this] {
        // The other mode's default name becomes this mode's; a name of the
        // user's own stays.
        const QString vectoring = QString::fromLatin1(kStandardEntwurfsname);
        const QString turning = QString::fromLatin1(kStandardRotationsname);
        // rotation() already gives the new mode here. After a switch to rotation the text is
        // therefore compared with the vectoring default and, if equal, replaced by the rotation
        // one.
        if (Name->text() == (rotation() ? vectoring : turning))
            Name->setText(rotation() ? turning : vectoring);
        // Measured first, so that retranslate refills its texts from results that belong to the
        // new mode.
        EntwurfGeaendert();
        retranslate();  // W's label and the chart's texts follow the mode
    });
    connect(Name, &QLineEdit::textChanged, this, [this] { NameGeaendert(); });
    // The click handlers capture it by value, because this local ends with the constructor.
    const ErrorBox errorBox(dialogs);
    connect(VerilogButton, &QPushButton::clicked, this, [this, errorBox] {
        errorBox.runEvent(this, [this] {
            speichern(tr("Verilog speichern"), tr("Verilog (*.v)"), Verilog);
        });
    });
    connect(VhdlButton, &QPushButton::clicked, this, [this, errorBox] {
        errorBox.runEvent(this, [this] {
            speichern(tr("VHDL speichern"), tr("VHDL (*.vhd)"), Vhdl);
        });
    });
    connect(VektorenButton, &QPushButton::clicked, this, [this, errorBox] {
        errorBox.runEvent(this, [this] {
            speichern(tr("Testvektoren speichern"), tr("Testvektoren (*.hex)"), Vektoren);
        });
    });
    // A hidden window skips the work; showEvent catches up with the latest point when it is
    // opened.
    connect(&form, &TForm1::measured, this, [this] {
        if (isVisible())
            PunktGeaendert();
    });
    // A new mode in the main window chooses the same here; the choice stays
    // the user's until the main window's mode changes again.
    connect(&form, &TForm1::modusGewechselt, this, [this](Modus modus) {
        // If the index changes, ModusWahl's own slot measures the design in the new mode. If it
        // was already the same, no signal is sent, and the call below still takes up the new point
        // or angle.
        ModusWahl->setCurrentIndex(modus == Modus::Drehung ? 1 : 0);
        if (isVisible())
            PunktGeaendert();
    });
    // No results exist yet, so this call sets only the fixed texts; EntwurfGeaendert then measures
    // and fills in the rest.
    retranslate();
    EntwurfGeaendert();
}

Festkommafenster::~Festkommafenster() = default;

// Sets every text that depends on the language or on the mode, and is therefore also called when
// the mode changes. It measures nothing: texts with numbers are written again from the stored
// results.
void Festkommafenster::retranslate()
{
    setWindowTitle(tr("Festkomma-Entwurf"));
    Rundung->setItemText(0, tr("abschneiden"));
    Rundung->setItemText(1, tr("runden"));
    ModusWahl->setItemText(0, tr("Winkel messen (Vektor)"));
    ModusWahl->setItemText(1, tr("Sinus und Kosinus (Drehung)"));
    // The constructor made the labels without keeping pointers to them, so each is looked up by
    // its field. The "&" letters work as shortcuts because each label has its field as buddy.
    const auto label = [this](QWidget* field, const QString& text) {
        if (auto* l = qobject_cast<QLabel*>(parameters_->labelForField(field)))
            l->setText(text);
    };
    label(ModusWahl, tr("M&odus"));
    label(Breite, rotation() ? tr("Ausgangsbreite &W (Bit)") : tr("Eingangsbreite &W (Bit)"));
    label(Schutzbits, tr("&Schutzbits G"));
    label(Winkelbits, tr("Winkel&breite A (Bit)"));
    label(Schritte, tr("Schritte &n"));
    label(Rundung, tr("&Rundung"));
    label(Name, tr("&Modulname"));
    Name->setToolTip(tr("Name des Verilog-Moduls und der VHDL-Entity, zugleich der Dateiname: ein Buchstabe, "
                        "dann Buchstaben, Ziffern und einzelne _, kein _ am Ende, kein reserviertes Wort"));
    FehlerJeN->setName(rotation() ? tr("größter Fehler je n") : tr("größter Winkelfehler je n"));
    AktuellesN->setName(tr("dieser Entwurf"));
    axisN_->setTitleText(tr("Schritte n"));
    axisError_->setTitleText(tr("|Fehler| in LSB"));
    chart_->setTitle(rotation() ? tr("Fehler von cos und sin über n") : tr("Winkelfehler über n"));
    VerilogButton->setText(tr("&Verilog speichern…"));
    VhdlButton->setText(tr("V&HDL speichern…"));
    VektorenButton->setText(tr("&Testvektoren speichern…"));
    // The figures, the comparison and the name's reason are text too.
    if (!(rotation() ? drehfehlerJeN_.empty() : jeSchrittzahl_.empty())) {
        fillFigures();
        // fillRotation writes the step table again as well. For the vector mode the table is left
        // alone, since it holds no translated text.
        if (rotation())
            fillRotation();
        else
            fillComparison();
    }
    NameGeaendert();
}

// Read afresh from the fields at each call, with no stored copy. Results kept in members therefore
// fit this design only after the slots have measured it.
FestkommaEntwurf Festkommafenster::entwurf() const
{
    return {Breite->value(),
            Schutzbits->value(),
            Winkelbits->value(),
            Schritte->value(),
            Rundung->currentIndex() == 1 ? cordic::Rundung::Runden : cordic::Rundung::Abschneiden,
            rotation() ? FestkommaModus::Rotation : FestkommaModus::Vektor};
}

bool Festkommafenster::rotation() const { return ModusWahl->currentIndex() == 1; }

// The angle the rotation design is tried with: the main window's own while that window rotates,
// otherwise the angle it measured for its point. This window's mode can differ from the main
// window's, so both cases occur.
double Festkommafenster::drehwinkel() const
{
    return form_.modus() == Modus::Drehung ? form_.drehwinkel() : form_.record().winkelwert;
}

std::string Festkommafenster::modulname() const { return Name->text().toStdString(); }

// Runs at each edit of the name and from retranslate, since the reason shown is translated text.
// Only the two buttons whose files contain the name are switched.
void Festkommafenster::NameGeaendert()
{
    // The tool's own rule for --name; the texts need a name that is one,
    // the test vectors none.
    const Namensfehler wrong = EntwurfsnameFehler(modulname());
    const bool ok = wrong == Namensfehler::Keiner;
    VerilogButton->setEnabled(ok);
    VhdlButton->setEnabled(ok);
    NameFehler->setVisible(!ok);
    if (ok) {
        NameFehler->clear();
        return;
    }
    // The reason in the windows' language, naming the name in quotes.
    const QString quoted = QLatin1Char('"') + Name->text() + QLatin1Char('"');
    QString reason;
    switch (wrong) {
    case Namensfehler::Keiner: break;
    case Namensfehler::Leer: reason = tr("der Name ist leer"); break;
    case Namensfehler::ZuLang: reason = tr("%1 ist länger als %2 Zeichen").arg(quoted).arg(kLaengsterEntwurfsname); break;
    case Namensfehler::KeinBuchstabeVorn: reason = tr("%1 beginnt nicht mit einem Buchstaben").arg(quoted); break;
    case Namensfehler::FremdeZeichen: reason = tr("%1 enthält anderes als Buchstaben, Ziffern und _").arg(quoted); break;
    case Namensfehler::Unterstriche: reason = tr("%1: _ darf weder doppelt noch am Ende stehen").arg(quoted); break;
    case Namensfehler::Vergeben: reason = tr("%1 ist in Verilog, SystemVerilog oder VHDL schon vergeben").arg(quoted); break;
    case Namensfehler::SignalDesEntwurfs: reason = tr("so heißt ein Signal des Entwurfs: %1").arg(quoted); break;
    }
    NameFehler->setText(tr("Kein Modulname: %1").arg(reason));
}

// Brings in what changed in the main window while this one was hidden and its signals were
// skipped, before the window appears.
void Festkommafenster::showEvent(QShowEvent* event)
{
    PunktGeaendert();
    Werkzeugfenster::showEvent(event);
}


// The slot for a changed design: it limits n, measures the accuracy for each possible n, then
// shows the figures and finally the current point. Everything after the first step relies on n
// lying within the measured range.
void Festkommafenster::EntwurfGeaendert()
{
    // n's range follows W and G; a value beyond it is clamped by the box.
    updating_ = true;
    // Lowering the maximum can change the value and so send valueChanged; updating_ keeps that
    // from starting this method again. The design is read only afterwards, with the clamped n.
    Schritte->setMaximum(GroessteSchrittzahl(Breite->value(), Schutzbits->value()));
    updating_ = false;
    const FestkommaEntwurf e = entwurf();
    if (rotation()) {
        // The error of every n over 2^12 angles, the design's own figures
        // over up to 2^16: quick enough to follow every change of a box.
        const auto stride = [&](int bits) {
            // The distance between tried angles, so that about 2^bits of them cover the turn. With
            // A = 16, bits = 12 and a cap of at least 16 it is 1 << 4 = 16, and 65536 / 16 = 4096
            // angles are tried. At 12 bits or fewer each angle is tried.
            return e.winkelbits <= bits ? uint64_t{1}
                                        : uint64_t{1} << (std::min(e.winkelbits, kRotationAlleWinkelBis) - bits);
        };
        drehfehlerJeN_.clear();
        FestkommaEntwurf each = e;
        // Only n varies; word lengths and rounding stay the design's. The entry for n lands at
        // index n - 1, which plot relies on.
        for (each.schritte = 1; each.schritte <= GroessteSchrittzahl(e.breite, e.schutzbits); ++each.schritte)
            drehfehlerJeN_.push_back(RotationsGenauigkeitMessen(each, stride(kDrehKurveBits)).lsbMax);
        // min_element returns the first of equal minima, so a tie goes to fewer steps: errors of
        // 5, 2 and 2 give index 1 and thus n = 2.
        drehBeste_ = static_cast<int>(std::min_element(drehfehlerJeN_.begin(), drehfehlerJeN_.end()) -
                                      drehfehlerJeN_.begin()) + 1;
        // The design's own n is measured again over a finer set of angles than the curve, so its
        // maximum can exceed the curve's value at that n.
        drehGenauigkeit_ = RotationsGenauigkeitMessen(e, stride(kDrehKennzahlenBits));
    } else {
        jeSchrittzahl_ = GenauigkeitJeSchrittzahl(e);
    }
    fillFigures();
    PunktGeaendert();
}

// Evaluates the design at the main window's current point or angle and shows the result. It runs
// for each new measurement while the window is visible, on showing, and at the end of
// EntwurfGeaendert.
void Festkommafenster::PunktGeaendert()
{
    // A new n in the main window becomes the design's n.
    if (form_.n() != formN_) {
        // Compared with the last n seen there, not with the box: an n the user set here stays
        // until the main window's n changes, and an n clamped by the box does not count as new
        // each time.
        formN_ = form_.n();
        updating_ = true;
        Schritte->setValue(std::min(formN_, Schritte->maximum()));
        updating_ = false;
        fillFigures();
    }
    if (rotation()) {
        drehmessung_ = RotationsMessen(entwurf(), drehwinkel());
        fillRotation();
        // fillRotation has filled the step table too; the vector mode does this in a separate
        // call.
        return;
    }
    messung_ = FestkommaMessen(entwurf(), form_.record().mx, form_.record().my);
    fillComparison();
    fillTable();
}

// Shows the fixed-point result beside the 80-bit one for the same angle, then the register values
// of each step. It reads drehmessung_, which PunktGeaendert must have set for the current design.
void Festkommafenster::fillRotation()
{
    const FestkommaEntwurf e = entwurf();
    const RotationsVerlauf& v = drehmessung_.verlauf;
    const int d = degreeDecimals(e.winkelbits), W = e.breite, A = e.winkelbits;
    const bool turning = form_.modus() == Modus::Drehung;
    // The 80-bit rotation by the same angle with the main window's n.
    const Drehung dr = turning ? form_.drehung() : CordicDrehung(drehwinkel(), form_.n());
    QStringList lines;
    lines << (turning ? tr("Drehwinkel des Hauptfensters: %1°") : tr("Winkel des Punktes im Hauptfenster: %1°"))
                 .arg(zahl(drehwinkel(), 6));
    // The two-text arg call fills %1 and %2 in one pass; each single call after it takes the
    // lowest number left, first %3 and then %4. The order of the calls must follow the numbers in
    // the text.
    lines << tr("→ i_angle %1 = %2 LSB (%3 Bit) = %4°")
                 .arg(hex(static_cast<int64_t>(v.winkel), A), ganz(static_cast<int64_t>(v.winkel)))
                 .arg(A)
                 .arg(zahl(drehmessung_.winkelGrad, d));
    lines << tr("Festkomma (n = %1): cos %2 = %3 → %4")
                 .arg(e.schritte)
                 .arg(hex(v.ergebnis.cos, W), ganz(v.ergebnis.cos), zahl(drehmessung_.cos, 10));
    lines << tr("Festkomma (n = %1): sin %2 = %3 → %4")
                 .arg(e.schritte)
                 .arg(hex(v.ergebnis.sin, W), ganz(v.ergebnis.sin), zahl(drehmessung_.sin, 10));
    lines << tr("80 Bit (n = %1):     cos %2, sin %3").arg(form_.n()).arg(zahl(dr.cos, 10), zahl(dr.sin, 10));
    lines << tr("Fehler gegen (2^(W-1) - 1) cos und sin: cos %1 LSB, sin %2 LSB")
                 .arg(zahl(drehmessung_.cosFehlerLsb, 3), zahl(drehmessung_.sinFehlerLsb, 3));
    Vergleich->setText(lines.join(QLatin1Char('\n')));
    Beschnitten->hide();  // an angle is taken modulo a turn: nothing to clamp

    // A rotation starts with Y = 0 and the angle in Z, the reverse of the vector mode, where Z
    // starts at 0.
    fillSteps(v.quadrant, v.x0, 0, v.z0, v.schritte);
}

// Writes the figures last measured by EntwurfGeaendert. Gain, start value and latency are the
// exception: they are computed here from the design as it stands.
void Festkommafenster::fillRotationFigures()
{
    const FestkommaEntwurf e = entwurf();
    const RotationsGenauigkeit& g = drehGenauigkeit_;
    QStringList lines;
    lines << tr("Genauigkeit über %1 Winkel").arg(ganz(static_cast<int64_t>(g.winkel)));
    lines << tr("gegen (2^(W-1) - 1) cos und sin:");
    lines << tr("cos-Fehler max    %1 LSB, RMS %2 LSB").arg(zahl(g.cosLsbMax, 3), zahl(g.cosLsbRms, 3));
    lines << tr("sin-Fehler max    %1 LSB, RMS %2 LSB").arg(zahl(g.sinLsbMax, 3), zahl(g.sinLsbRms, 3));
    lines << tr("effektive Bits    %1").arg(zahl(g.effektiveBits, 2));
    lines << tr("Verstärkung       %1").arg(zahl(Verstaerkung(e.schritte), 10));
    lines << tr("Startwert von X   %1").arg(ganz(RotationsStartwert(e)));
    lines << tr("Latenz            %1 Takte").arg(Latenz(e));
    // The best n comes from the coarser sweep of the curve, so its own number of angles is given:
    // with 12 bits for the curve, A = 16 gives 4096 and A = 10 gives 1024.
    lines << tr("beste Schrittzahl %1 (über %2 Winkel)").arg(drehBeste_).arg(1 << std::min(e.winkelbits, kDrehKurveBits));
    Kennzahlen->setText(lines.join(QLatin1Char('\n')));
}

// Shows the main window's point as the design receives it, the fixed-point result, the 80-bit one
// and the error. It reads messung_, so FestkommaMessen must have run for the current design and
// point.
void Festkommafenster::fillComparison()
{
    const FestkommaEntwurf e = entwurf();
    const Messwerte& r = form_.record();
    const FestkommaVerlauf& v = messung_.verlauf;
    const int d = degreeDecimals(e.winkelbits);
    // A coordinate clamped to W bits carries a mark, and a line below says why.
    const auto input = [](int64_t value, bool clamped) {
        return clamped ? ganz(value) + QStringLiteral(" ⚠") : ganz(value);
    };
    QStringList lines;
    // Four texts fill %1 to %4 in one pass and the width then takes %5. The point is shown both as
    // entered and as the integers the design works on.
    lines << tr("Punkt X = %1, Y = %2 → x = %3, y = %4 (%5 Bit)")
                 .arg(zahl(r.mx, 6), zahl(r.my, 6), input(v.x, messung_.xBeschnitten),
                      input(v.y, messung_.yBeschnitten))
                 .arg(e.breite);
    // The angle is written with its A bits, the magnitude with the register width instead of W.
    lines << tr("Festkomma (n = %1): Winkel %2 = %3 LSB = %4°, Betrag %5 = %6 → Länge %7")
                 .arg(e.schritte)
                 .arg(hex(static_cast<int64_t>(v.ergebnis.winkel), e.winkelbits),
                      ganz(static_cast<int64_t>(v.ergebnis.winkel)), zahl(messung_.winkelGrad, d),
                      hex(v.ergebnis.betrag, e.registerbreite()), ganz(v.ergebnis.betrag),
                      zahl(messung_.laenge, 6));
    lines << tr("80 Bit (n = %1):     Winkel %2°, Länge %3")
                 .arg(form_.n())
                 .arg(zahl(r.winkelwert, 10), zahl(r.er, 10));
    // The origin has no angle, so its angle has no error.
    if (v.x == 0 && v.y == 0)
        lines << tr("Fehler gegen den exakten Winkel von (x, y): keiner, (0, 0) hat keinen Winkel");
    else
        lines << tr("Fehler gegen den exakten Winkel von (x, y): %1 LSB = %2°")
                     .arg(zahl(messung_.fehlerLsb, 3), zahl(messung_.fehlerGrad, d));
    Vergleich->setText(lines.join(QLatin1Char('\n')));

    // X and Y are checked separately, so none, one or two lines appear. An empty list hides the
    // label, which also removes a warning left by an earlier point.
    QStringList clamped;
    const QString range = QStringLiteral("%1 … %2").arg(ganz(KleinsteEingabe(e.breite)), ganz(GroessteEingabe(e.breite)));
    if (messung_.xBeschnitten)
        clamped << tr("⚠ X = %1 liegt außerhalb der %2 Bit (%3): x ist auf %4 beschnitten.")
                       .arg(zahl(r.mx, 6))
                       .arg(e.breite)
                       .arg(range, ganz(v.x));
    if (messung_.yBeschnitten)
        clamped << tr("⚠ Y = %1 liegt außerhalb der %2 Bit (%3): y ist auf %4 beschnitten.")
                       .arg(zahl(r.my, 6))
                       .arg(e.breite)
                       .arg(range, ganz(v.y));
    Beschnitten->setText(clamped.join(QLatin1Char('\n')));
    Beschnitten->setVisible(!clamped.isEmpty());
}

// In vector mode the angle register starts at 0 and collects the angle, so 0 stands for z0.
void Festkommafenster::fillTable()
{
    const FestkommaVerlauf& v = messung_.verlauf;
    fillSteps(v.quadrant, v.x0, v.y0, 0, v.schritte);
}

// Fills the step table for both modes; the callers differ only in the start values. X and Y are
// shown with the register width, Z with A bits.
void Festkommafenster::fillSteps(int quadrant, int64_t x0, int64_t y0, int64_t z0,
                                 const std::vector<FestkommaSchritt>& steps)
{
    const FestkommaEntwurf e = entwurf();
    const int R = e.registerbreite(), A = e.winkelbits;
    // One row more than there are steps, for the start values: 16 steps make 17 rows. Rows left
    // over from a longer design are removed here.
    Tabelle->setRowCount(static_cast<int>(steps.size()) + 1);
    const auto set = [&](int row, const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // leaks nothing.
            Tabelle->setItem(row, c, item);
        }
    };
    // The start row: the quadrant and the registers' start values.
    set(0, {QStringLiteral("Q = %1").arg(quadrant), QString(), QString(), QString(), ganz(x0), hex(x0, R), ganz(y0),
            hex(y0, R), ganz(z0), hex(z0, A)});
    int row = 1;
    // D is the direction of the step and Bit the same decision as one bit: +1 is written as 1, -1
    // as 0.
    for (const FestkommaSchritt& s : steps)
        set(row++, {ganz(s.k), s.d > 0 ? QStringLiteral("+1") : QStringLiteral("-1"),
                    s.d > 0 ? QStringLiteral("1") : QStringLiteral("0"), ganz(s.a), ganz(s.x), hex(s.x, R),
                    ganz(s.y), hex(s.y, R), ganz(s.z), hex(s.z, A)});
}

// Writes the accuracy figures and redraws the curve from stored results, without measuring. The
// current mode's vector must hold an entry for the design's n.
void Festkommafenster::fillFigures()
{
    const FestkommaEntwurf e = entwurf();
    if (rotation()) {
        fillRotationFigures();
        plot(drehfehlerJeN_);
        return;
    }
    // Index 0 belongs to n = 1, so a design with 16 steps reads entry 15.
    const FestkommaGenauigkeit& g = jeSchrittzahl_[static_cast<size_t>(e.schritte - 1)];
    const int best = BesteSchrittzahl(jeSchrittzahl_);
    const int d = degreeDecimals(e.winkelbits);
    QStringList lines;
    lines << tr("Genauigkeit über %1 Einheitsvektoren").arg(kFestkommaSweepPunkte);
    lines << tr("der Länge %1 (jedes Zehntelgrad):").arg(ganz(GroessteEingabe(e.breite)));
    lines << tr("Winkelfehler max  %1 LSB = %2°").arg(zahl(g.winkelLsbMax, 3), zahl(g.winkelGradMax, d));
    lines << tr("Winkelfehler RMS  %1 LSB = %2°").arg(zahl(g.winkelLsbRms, 3), zahl(g.winkelGradRms, d));
    lines << tr("Betragsfehler max %1 LSB, RMS %2 LSB").arg(zahl(g.betragLsbMax, 3), zahl(g.betragLsbRms, 3));
    lines << tr("effektive Bits    %1").arg(zahl(g.effektiveBits, 2));
    lines << tr("Verstärkung       %1").arg(zahl(Verstaerkung(e.schritte), 10));
    lines << tr("Latenz            %1 Takte").arg(Latenz(e));
    lines << tr("beste Schrittzahl %1").arg(best);
    Kennzahlen->setText(lines.join(QLatin1Char('\n')));

    // The curve needs just one number for each n, here the largest angle error; the rotation's
    // vector already has this form.
    std::vector<double> largest;
    for (const FestkommaGenauigkeit& f : jeSchrittzahl_)
        largest.push_back(f.winkelLsbMax);
    plot(largest);
}

// Draws the curve for either mode and fits both axes to it. The vector must reach at least to the
// n in the box, because that point is picked out by its index.
void Festkommafenster::plot(const std::vector<double>& largest)
{
    // The largest error of each n (index n - 1), the design's n marked.
    QList<QPointF> points;
    // Start values beyond any expected error, so the first point replaces both.
    double lowest = 1e300, highest = 0;
    for (size_t i = 0; i < largest.size(); ++i) {
        const double y = std::max(largest[i], 1e-3);  // a log axis takes no zero
        points << QPointF(static_cast<double>(i + 1), y);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    const int n = Schritte->value();
    FehlerJeN->replace(points);
    // The marker is one point of the curve itself: n = 5 takes points[4], whose x is 5.
    AktuellesN->replace({points[n - 1]});
    axisN_->setRange(1, static_cast<double>(largest.size()));
    // The limits go outward to whole powers of ten: errors from 0.4 to 30 LSB give an axis from
    // 0.1 to 100. The lower bound of 1e-3 set above keeps the logarithm finite.
    axisError_->setRange(std::pow(10.0, std::floor(std::log10(lowest))), std::pow(10.0, std::ceil(std::log10(highest))));
}

// Asks for a file name, builds the chosen text and writes it. Exceptions are not caught here; the
// click handlers call it through errorBox.runEvent.
void Festkommafenster::speichern(const QString& caption, const QString& filters, int what)
{
    SaveFileRequest request;
    request.caption = caption;
    request.filters = filters;
    // The module's name as the file's: verilator -Wall wants the two alike.
    const char* ending = what == Verilog ? ".v" : what == Vhdl ? ".vhd" : ".hex";
    request.offered = Name->text() + QLatin1String(ending);
    const auto name = dialogs_.saveFileName(this, request);
    // No name means the dialog was cancelled, and nothing is built or written.
    if (!name)
        return;
    const FestkommaEntwurf e = entwurf();
    // The name goes into the Verilog and VHDL texts only. The test vectors do without it, so their
    // button stays enabled when the name is not valid.
    const std::string text = what == Verilog ? VerilogText(e, modulname())
                             : what == Vhdl  ? VhdlText(e, modulname())
                                             : TestvektorText(e, kTestvektoren, 1);
    // The text is complete before the file is touched. The file may get another name in the
    // dialog; the module keeps the one in the field.
    TextSchreiben(QFile::encodeName(*name).toStdString(), text);
}

} // namespace cordic::ui
