// SPDX-License-Identifier: GPL-3.0-or-later
#include "festkommafenster.h"
#include "pixel_font.h"

#include "cordic/zahlentext.h"
#include "dialogs.h"
#include "error_box.h"
#include "hdl_entwurf.h"
#include "tform1.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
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
QString hex(int64_t v, int bits) { return QString::fromStdString(HexMuster(v, bits)); }

// Degrees to three significant digits of one LSB of A bits.
int degreeDecimals(int winkelbits)
{
    return std::max(3, 3 + static_cast<int>(std::ceil(-std::log10(360.0 / std::ldexp(1.0, winkelbits)))));
}

const QStringList kHeadings = {QStringLiteral("k"),      QStringLiteral("D"),      QStringLiteral("Bit"),
                               QStringLiteral("a_k"),    QStringLiteral("X"),      QStringLiteral("X hex"),
                               QStringLiteral("Y"),      QStringLiteral("Y hex"),  QStringLiteral("Z"),
                               QStringLiteral("Z hex")};

enum Saved { Verilog, Vhdl, Vektoren };

} // namespace

Festkommafenster::Festkommafenster(const TForm1& form, Dialogs& dialogs, QWidget* parent)
    : Werkzeugfenster(parent),
      Breite(new QSpinBox(this)),
      Schutzbits(new QSpinBox(this)),
      Winkelbits(new QSpinBox(this)),
      Schritte(new QSpinBox(this)),
      Rundung(new QComboBox(this)),
      Vergleich(new QLabel(this)),
      Tabelle(new QTableWidget(0, static_cast<int>(kHeadings.size()), this)),
      Kennzahlen(new QLabel(this)),
      FehlerJeN(new QLineSeries),
      AktuellesN(new QScatterSeries),
      VerilogButton(new QPushButton(this)),
      VhdlButton(new QPushButton(this)),
      VektorenButton(new QPushButton(this)),
      form_(form),
      dialogs_(dialogs),
      chart_(new QChart),
      axisN_(new QValueAxis),
      axisError_(new QLogValueAxis)
{
    setWindowIcon(form.windowIcon());

    // The parameters, with the model's ranges; n's range follows W and G.
    const FestkommaEntwurf start{16, 2, 16, form.n(), cordic::Rundung::Abschneiden};
    Breite->setRange(kFestkommaMinBreite, kFestkommaMaxBreite);
    Breite->setValue(start.breite);
    Schutzbits->setRange(0, kFestkommaMaxSchutzbits);
    Schutzbits->setValue(start.schutzbits);
    Winkelbits->setRange(kFestkommaMinWinkelbits, kFestkommaMaxWinkelbits);
    Winkelbits->setValue(start.winkelbits);
    Schritte->setRange(1, GroessteSchrittzahl(start.breite, start.schutzbits));
    Schritte->setValue(start.schritte);
    formN_ = form.n();
    Rundung->addItems({QString(), QString()});  // abschneiden, runden
    parameters_ = new QFormLayout;
    for (QWidget* field : std::initializer_list<QWidget*>{Breite, Schutzbits, Winkelbits, Schritte, Rundung}) {
        auto* label = new QLabel(this);  // its text by the language, in retranslate()
        label->setBuddy(field);
        parameters_->addRow(label, field);
    }

    Vergleich->setFont(fixedPitchFont());
    Vergleich->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Vergleich->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    Diagramm = new QChartView(chart_, this);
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
    right->addWidget(Tabelle, 1);
    right->addLayout(buttons);
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 0);
    columns->addLayout(right, 1);

    for (QSpinBox* box : {Breite, Schutzbits, Winkelbits, Schritte})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (!updating_)
                EntwurfGeaendert();
        });
    connect(Rundung, &QComboBox::currentIndexChanged, this, [this] { EntwurfGeaendert(); });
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
    connect(&form, &TForm1::measured, this, [this] {
        if (isVisible())
            PunktGeaendert();
    });
    retranslate();
    EntwurfGeaendert();
}

Festkommafenster::~Festkommafenster() = default;

void Festkommafenster::retranslate()
{
    setWindowTitle(tr("Festkomma-Entwurf"));
    Rundung->setItemText(0, tr("abschneiden"));
    Rundung->setItemText(1, tr("runden"));
    const auto label = [this](QWidget* field, const QString& text) {
        if (auto* l = qobject_cast<QLabel*>(parameters_->labelForField(field)))
            l->setText(text);
    };
    label(Breite, tr("Eingangsbreite &W (Bit)"));
    label(Schutzbits, tr("&Schutzbits G"));
    label(Winkelbits, tr("Winkel&breite A (Bit)"));
    label(Schritte, tr("Schritte &n"));
    label(Rundung, tr("&Rundung"));
    FehlerJeN->setName(tr("größter Winkelfehler je n"));
    AktuellesN->setName(tr("dieser Entwurf"));
    axisN_->setTitleText(tr("Schritte n"));
    axisError_->setTitleText(tr("|Fehler| in LSB"));
    chart_->setTitle(tr("Winkelfehler über n"));
    VerilogButton->setText(tr("&Verilog speichern…"));
    VhdlButton->setText(tr("V&HDL speichern…"));
    VektorenButton->setText(tr("&Testvektoren speichern…"));
    // The figures and the comparison are text too.
    if (!jeSchrittzahl_.empty()) {
        fillFigures();
        fillComparison();
    }
}

FestkommaEntwurf Festkommafenster::entwurf() const
{
    return {Breite->value(), Schutzbits->value(), Winkelbits->value(), Schritte->value(),
            Rundung->currentIndex() == 1 ? cordic::Rundung::Runden : cordic::Rundung::Abschneiden};
}

void Festkommafenster::showEvent(QShowEvent* event)
{
    PunktGeaendert();
    Werkzeugfenster::showEvent(event);
}


void Festkommafenster::EntwurfGeaendert()
{
    // n's range follows W and G; a value beyond it is clamped by the box.
    updating_ = true;
    Schritte->setMaximum(GroessteSchrittzahl(Breite->value(), Schutzbits->value()));
    updating_ = false;
    jeSchrittzahl_ = GenauigkeitJeSchrittzahl(entwurf());
    fillFigures();
    PunktGeaendert();
}

void Festkommafenster::PunktGeaendert()
{
    // A new n in the main window becomes the design's n.
    if (form_.n() != formN_) {
        formN_ = form_.n();
        updating_ = true;
        Schritte->setValue(std::min(formN_, Schritte->maximum()));
        updating_ = false;
        fillFigures();
    }
    messung_ = FestkommaMessen(entwurf(), form_.record().mx, form_.record().my);
    fillComparison();
    fillTable();
}

void Festkommafenster::fillComparison()
{
    const FestkommaEntwurf e = entwurf();
    const Messwerte& r = form_.record();
    const FestkommaVerlauf& v = messung_.verlauf;
    const int d = degreeDecimals(e.winkelbits);
    QStringList lines;
    lines << tr("Punkt X = %1, Y = %2 → x = %3, y = %4 (%5 Bit)")
                 .arg(zahl(r.mx, 6), zahl(r.my, 6), ganz(v.x), ganz(v.y))
                 .arg(e.breite);
    lines << tr("Festkomma (n = %1): Winkel %2 = %3 LSB = %4°, Betrag %5 = %6 → Länge %7")
                 .arg(e.schritte)
                 .arg(hex(static_cast<int64_t>(v.ergebnis.winkel), e.winkelbits),
                      ganz(static_cast<int64_t>(v.ergebnis.winkel)), zahl(messung_.winkelGrad, d),
                      hex(v.ergebnis.betrag, e.registerbreite()), ganz(v.ergebnis.betrag),
                      zahl(messung_.laenge, 6));
    lines << tr("80 Bit (n = %1):     Winkel %2°, Länge %3")
                 .arg(form_.n())
                 .arg(zahl(r.winkelwert, 10), zahl(r.er, 10));
    lines << tr("Fehler gegen den exakten Winkel von (x, y): %1 LSB = %2°")
                 .arg(zahl(messung_.fehlerLsb, 3), zahl(messung_.fehlerGrad, d));
    Vergleich->setText(lines.join(QLatin1Char('\n')));
}

void Festkommafenster::fillTable()
{
    const FestkommaEntwurf e = entwurf();
    const FestkommaVerlauf& v = messung_.verlauf;
    const int R = e.registerbreite(), A = e.winkelbits;
    Tabelle->setRowCount(static_cast<int>(v.schritte.size()) + 1);
    const auto set = [&](int row, const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tabelle->setItem(row, c, item);
        }
    };
    set(0, {QStringLiteral("Q = %1").arg(v.quadrant), QString(), QString(), QString(), ganz(v.x0), hex(v.x0, R),
            ganz(v.y0), hex(v.y0, R), ganz(0), hex(0, A)});
    int row = 1;
    for (const FestkommaSchritt& s : v.schritte)
        set(row++, {ganz(s.k), s.d > 0 ? QStringLiteral("+1") : QStringLiteral("-1"),
                    s.d > 0 ? QStringLiteral("1") : QStringLiteral("0"), ganz(s.a), ganz(s.x), hex(s.x, R),
                    ganz(s.y), hex(s.y, R), ganz(s.z), hex(s.z, A)});
}

void Festkommafenster::fillFigures()
{
    const FestkommaEntwurf e = entwurf();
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

    QList<QPointF> points;
    double lowest = 1e300, highest = 0;
    for (const FestkommaGenauigkeit& f : jeSchrittzahl_) {
        const double y = std::max(f.winkelLsbMax, 1e-3);  // a log axis takes no zero
        points << QPointF(f.schritte, y);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    FehlerJeN->replace(points);
    AktuellesN->replace({QPointF(e.schritte, std::max(g.winkelLsbMax, 1e-3))});
    axisN_->setRange(1, static_cast<double>(jeSchrittzahl_.size()));
    axisError_->setRange(std::pow(10.0, std::floor(std::log10(lowest))), std::pow(10.0, std::ceil(std::log10(highest))));
}

void Festkommafenster::speichern(const QString& caption, const QString& filters, int what)
{
    SaveFileRequest request;
    request.caption = caption;
    request.filters = filters;
    // The module's name as the file's: verilator -Wall wants the two alike.
    const char* ending = what == Verilog ? ".v" : what == Vhdl ? ".vhd" : ".hex";
    request.offered = QString::fromLatin1(kStandardEntwurfsname) + QLatin1String(ending);
    const auto name = dialogs_.saveFileName(this, request);
    if (!name)
        return;
    const FestkommaEntwurf e = entwurf();
    const std::string text = what == Verilog ? VerilogText(e, kStandardEntwurfsname)
                             : what == Vhdl  ? VhdlText(e, kStandardEntwurfsname)
                                             : TestvektorText(e, kTestvektoren, 1);
    TextSchreiben(QFile::encodeName(*name).toStdString(), text);
}

} // namespace cordic::ui
