// SPDX-License-Identifier: GPL-3.0-or-later
#include "fehlerbild.h"

#include "cordic/einheitsvektor.h"
#include "dialogs.h"
#include "error_box.h"
#include "fehlerbild_csv.h"
#include "fehlerkarte.h"
#include "text_file_writer.h"
#include "cordic/zahlentext.h"

#include <QBuffer>
#include <algorithm>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>

namespace cordic::ui {
namespace {

// The angle error spans 10^-17 (and exact zeros) to a few tenths of a
// degree; the length error 10^-11 to a few hundredths.
constexpr Dekaden kWinkelDekaden{-17, 0};
constexpr Dekaden kLaengenDekaden{-12, -1};

// The counts whose largest error the measurement's description states.
constexpr int kGenannteZahlen[] = {3, 5, 8, 16, 21};

// The exponent form of the program's number text: width 14 gives six
// significant digits (hover), 12 four (the figures beside the plot).
QString zahl(double x, int width = 14)
{
    return QString::fromStdString(FestkommaText(x, width, -1)).trimmed();
}

QString grad(int t)
{
    return QString::fromStdString(ZehntelText(t)) + QChar(u'°');
}

// er - 1 is exact in doubles: er lies within a factor 2 of 1.
QString fortschrittText(int n)
{
    return QStringLiteral("berechne n = %1 (%2 … %3)").arg(n).arg(kMinIterations).arg(kMaxIterations);
}

double laengenFehler(const Fehlerzelle& cell) { return cell.er - 1.0; }

} // namespace

Fehlerbild::Fehlerbild(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Reiter(new QTabWidget(this)),
      WinkelKarte(new Fehlerkarte(QStringLiteral("Winkelfehler |gemessener Winkel − Sollwinkel|"),
                                  QStringLiteral("in Grad"), Fehlerkarte::Skala::Betrag, kWinkelDekaden)),
      LaengenKarte(new Fehlerkarte(QStringLiteral("Längenfehler: gemessene Länge − 1"),
                                   QStringLiteral("Länge − 1"), Fehlerkarte::Skala::Vorzeichen,
                                   kLaengenDekaden)),
      PlotSeite(new QWidget),
      NDiagramm(new QChartView),
      Genauigkeit(new QLabel),
      ZellenText(new QLabel(this)),
      Fortschritt(new QProgressBar(this)),
      BildButton(new QPushButton(QStringLiteral("Bild speichern…"), this)),
      DatenButton(new QPushButton(QStringLiteral("Daten speichern…"), this)),
      dialogs_(dialogs),
      fehlerBox_(dialogs)
{
    setWindowTitle(QStringLiteral("Fehlerbild"));
    resize(900, 560);

    NDiagramm->setRenderHint(QPainter::Antialiasing);
    NDiagramm->setBackgroundBrush(Qt::white);
    NDiagramm->setMinimumWidth(300);
    Genauigkeit->setTextFormat(Qt::RichText);
    Genauigkeit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Genauigkeit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* plotLayout = new QHBoxLayout(PlotSeite);
    plotLayout->addWidget(NDiagramm, 1);
    plotLayout->addWidget(Genauigkeit);

    Reiter->addTab(WinkelKarte, QStringLiteral("Winkelfehler"));
    Reiter->addTab(LaengenKarte, QStringLiteral("Längenfehler"));
    Reiter->addTab(PlotSeite, QStringLiteral("Fehler über n"));

    ZellenText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Fortschritt->setRange(0, kIterationCounts);
    // The n being computed, in a bar as wide as its widest text: it neither
    // wraps nor moves the buttons.
    Fortschritt->setFormat(fortschrittText(kMinIterations));
    Fortschritt->setFixedWidth(Fortschritt->fontMetrics().horizontalAdvance(fortschrittText(kMaxIterations)) + 48);
    BildButton->setEnabled(false);
    DatenButton->setEnabled(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ZellenText, 1);
    bottom->addWidget(Fortschritt);
    bottom->addWidget(BildButton);
    bottom->addWidget(DatenButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Reiter, 1);
    layout->addLayout(bottom);

    for (Fehlerkarte* karte : {WinkelKarte, LaengenKarte}) {
        connect(karte, &Fehlerkarte::zelleGezeigt, this,
                [this](int n, int t) { ZellenText->setText(zellenText(n, t)); });
        connect(karte, &Fehlerkarte::verlassen, ZellenText, &QLabel::clear);
        connect(karte, &Fehlerkarte::zelleGeklickt, this, [this](int n, int t) {
            const Punkt unit = Einheitsvektor(t, kZehntelGrad);
            emit punktGewaehlt(unit.x, unit.y, n);
        });
    }
    connect(BildButton, &QPushButton::clicked, this, &Fehlerbild::BildButtonClick);
    connect(DatenButton, &QPushButton::clicked, this, &Fehlerbild::DatenButtonClick);
}

Fehlerbild::~Fehlerbild() = default;

void Fehlerbild::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (gestartet_)
        return;
    gestartet_ = true;
    // One n per turn of the event loop: the main window stays responsive.
    QTimer::singleShot(0, this, &Fehlerbild::rechneWeiter);
}

void Fehlerbild::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit geschlossen();
}

void Fehlerbild::rechneWeiter()
{
    atlas_.naechsteZeileRechnen();
    Fortschritt->setValue(atlas_.fertigeZeilen());
    Fortschritt->setFormat(fortschrittText(std::min(kMinIterations + atlas_.fertigeZeilen(), kMaxIterations)));
    if (!atlas_.fertig()) {
        QTimer::singleShot(0, this, &Fehlerbild::rechneWeiter);
        return;
    }
    zeigeErgebnis();
}

void Fehlerbild::zeigeErgebnis()
{
    WinkelKarte->setWerte([this](int n, int t) { return atlas_.zelle(n, t).diff; });
    LaengenKarte->setWerte([this](int n, int t) { return laengenFehler(atlas_.zelle(n, t)); });

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Fehler über n: die 360 ganzen Grad der Tafel"));
    auto* groesster = new QLineSeries;
    groesster->setName(QStringLiteral("größter |Fehler|"));
    auto* rms = new QLineSeries;
    rms->setName(QStringLiteral("RMS-Fehler"));
    auto* schranke = new QLineSeries;
    schranke->setName(QStringLiteral("Schranke arctan(2^(1−n))"));
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        const Gradfehler& g = atlas_.gradfehler(n);
        groesster->append(n, g.groesster);
        rms->append(n, g.rms);
        schranke->append(n, g.schranke);
    }
    groesster->setPen(QPen(QColor(68, 1, 84), 2));
    groesster->setPointsVisible(true);
    rms->setPen(QPen(QColor(33, 145, 140), 2));
    rms->setPointsVisible(true);
    schranke->setPen(QPen(QColor(128, 128, 128), 1.5, Qt::DashLine));
    for (QLineSeries* series : {groesster, rms, schranke})
        chart->addSeries(series);

    auto* achseN = new QValueAxis;
    achseN->setRange(kMinIterations, kMaxIterations);
    achseN->setTickCount((kMaxIterations - kMinIterations) / 2 + 1);
    achseN->setLabelFormat(QStringLiteral("%d"));
    achseN->setTitleText(QStringLiteral("n (CORDIC-Schritte)"));
    auto* achseFehler = new QLogValueAxis;
    achseFehler->setBase(10);
    achseFehler->setRange(1e-15, 1e2);
    achseFehler->setLabelFormat(QStringLiteral("%.0e"));
    achseFehler->setMinorTickCount(0);
    achseFehler->setTitleText(QStringLiteral("Fehler in Grad"));
    chart->addAxis(achseN, Qt::AlignBottom);
    chart->addAxis(achseFehler, Qt::AlignLeft);
    for (QLineSeries* series : {groesster, rms, schranke}) {
        series->attachAxis(achseN);
        series->attachAxis(achseFehler);
    }
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(4, 4, 4, 4));
    NDiagramm->setChart(chart);

    QString figures = QStringLiteral("<b>Größter Winkelfehler</b><br>über die 360 ganzen Grad<br><br><table>");
    for (int n : kGenannteZahlen)
        figures += QStringLiteral("<tr><td>n = %1:&nbsp;</td><td align=right>%2°</td></tr>")
                       .arg(n)
                       .arg(zahl(atlas_.gradfehler(n).groesster, 12));
    figures += QStringLiteral("</table><br>ab n = 21: 2<sup>−44</sup> Grad,<br>eine Einheit der letzten<br>"
                              "Stelle eines double<br>zwischen 256 und 512");
    Genauigkeit->setText(figures);

    Fortschritt->hide();
    BildButton->setEnabled(true);
    DatenButton->setEnabled(true);
    emit fertigGerechnet();
}

QString Fehlerbild::zellenText(int n, int t) const
{
    const Fehlerzelle& cell = atlas_.zelle(n, t);
    return QStringLiteral("n = %1   Winkel %2   Winkelfehler %3°   Länge − 1 = %4")
        .arg(n)
        .arg(grad(t), zahl(cell.diff), zahl(laengenFehler(cell)));
}

QSize Fehlerbild::bildGroesse() const { return Reiter->currentWidget()->size(); }

void Fehlerbild::bildZeichnen(QPainter& painter) const
{
    QWidget* page = Reiter->currentWidget();
    painter.fillRect(QRect(QPoint(0, 0), page->size()), Qt::white);
    if (auto* karte = qobject_cast<Fehlerkarte*>(page))
        karte->zeichnen(painter, true);
    else
        // The plot and the figures beside it, drawn by their own painting
        // onto the painter's device; without the interface's background.
        page->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void Fehlerbild::bildSpeichern(const QString& fileName) const
{
    bildSpeichern(fileName, figureFormatOf(QString(), fileName));
}

void Fehlerbild::bildSpeichern(const QString& fileName, FigureFormat format) const
{
    saveFigure(fileName, bildGroesse(), QStringLiteral("Fehlerbild: ") + Reiter->tabText(Reiter->currentIndex()),
               format, [this](QPainter& p) { bildZeichnen(p); });
}

void Fehlerbild::datenSpeichern(const QString& fileName, CsvForm form) const
{
    FehlerbildCsvSchreiben(QFile::encodeName(fileName).toStdString(), atlas_, form);
}

void Fehlerbild::BildButtonClick()
{
    askAndSaveFigure(dialogs_, this, QStringLiteral("Fehlerbild: ") + Reiter->tabText(Reiter->currentIndex()),
                     bildGroesse(), [this](QPainter& p) { bildZeichnen(p); });
}

void Fehlerbild::DatenButtonClick()
{
    SaveFileRequest request;
    request.caption = tr("Daten speichern");
    const QString standard = tr("CSV-Datei (*.csv)");
    request.filters = standard + QStringLiteral(";;") + tr("CSV-Datei, deutsch: Semikolon, Dezimalkomma (*.csv)");
    QString filter;
    request.chosenFilter = &filter;
    const auto name = dialogs_.saveFileName(this, request);
    if (!name)
        return;
    try {
        datenSpeichern(*name, filter.isEmpty() || filter == standard ? CsvForm::Standard : CsvForm::Deutsch);
    } catch (const std::exception& e) {
        showFileFailure(dialogs_, this, request.caption, tr("Daten konnten nicht gespeichert werden"), *name, e);
    }
}

} // namespace cordic::ui
