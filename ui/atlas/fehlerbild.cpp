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
double laengenFehler(const Fehlerzelle& cell) { return cell.er - 1.0; }

void writeBytes(const QString& fileName, const QByteArray& bytes)
{
    TextFileWriter file(QFile::encodeName(fileName).toStdString());
    file.write(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    file.close();
}

} // namespace

Fehlerbild::Fehlerbild(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Reiter(new QTabWidget(this)),
      WinkelKarte(new Fehlerkarte(QString(), QString(), Fehlerkarte::Skala::Betrag, kWinkelDekaden)),
      LaengenKarte(new Fehlerkarte(QString(), QString(), Fehlerkarte::Skala::Vorzeichen, kLaengenDekaden)),
      PlotSeite(new QWidget),
      NDiagramm(new QChartView),
      Genauigkeit(new QLabel),
      ZellenText(new QLabel(this)),
      Fortschritt(new QProgressBar(this)),
      BildButton(new QPushButton(this)),
      DatenButton(new QPushButton(this)),
      dialogs_(dialogs),
      fehlerBox_(dialogs)
{
    resize(900, 560);

    NDiagramm->setRenderHint(QPainter::Antialiasing);
    NDiagramm->setBackgroundBrush(Qt::white);
    NDiagramm->setMinimumWidth(420);
    Genauigkeit->setTextFormat(Qt::RichText);
    Genauigkeit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Genauigkeit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* plotLayout = new QHBoxLayout(PlotSeite);
    plotLayout->addWidget(NDiagramm, 1);
    plotLayout->addWidget(Genauigkeit);

    Reiter->addTab(WinkelKarte, QString());
    Reiter->addTab(LaengenKarte, QString());
    Reiter->addTab(PlotSeite, QString());

    ZellenText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Fortschritt->setRange(0, kIterationCounts);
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
    connect(BildButton, &QPushButton::clicked, this,
            [this] { fehlerBox_.runEvent(this, [this] { BildButtonClick(); }); });
    connect(DatenButton, &QPushButton::clicked, this,
            [this] { fehlerBox_.runEvent(this, [this] { DatenButtonClick(); }); });
    retranslate();
}

void Fehlerbild::retranslate()
{
    setWindowTitle(tr("Fehlerbild"));
    WinkelKarte->setTexte(tr("Winkelfehler |gemessener Winkel − Sollwinkel|"), tr("in Grad"));
    LaengenKarte->setTexte(tr("Längenfehler: gemessene Länge − 1"), tr("Länge − 1"));
    Reiter->setTabText(Reiter->indexOf(WinkelKarte), tr("Winkelfehler"));
    Reiter->setTabText(Reiter->indexOf(LaengenKarte), tr("Längenfehler"));
    Reiter->setTabText(Reiter->indexOf(PlotSeite), tr("Fehler über n"));
    Fortschritt->setFormat(tr("berechne n = %v von %m …"));
    BildButton->setText(tr("Bild speichern…"));
    DatenButton->setText(tr("Daten speichern…"));
    // The hover text comes again with the next move.
    ZellenText->clear();
    if (fertig())
        beschrifteErgebnis();
}

void Fehlerbild::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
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
    auto* groesster = new QLineSeries;
    auto* rms = new QLineSeries;
    auto* schranke = new QLineSeries;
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
    auto* achseFehler = new QLogValueAxis;
    achseFehler->setBase(10);
    achseFehler->setRange(1e-15, 1e2);
    achseFehler->setLabelFormat(QStringLiteral("%.0e"));
    achseFehler->setMinorTickCount(0);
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
    beschrifteErgebnis();

    Fortschritt->hide();
    BildButton->setEnabled(true);
    DatenButton->setEnabled(true);
    emit fertigGerechnet();
}

// The texts of the plot and the figures beside it, once they exist.
void Fehlerbild::beschrifteErgebnis()
{
    QChart* chart = NDiagramm->chart();
    const QList<QAbstractSeries*> series = chart->series();  // largest, RMS, bound
    chart->setTitle(tr("Fehler über n: die 360 ganzen Grad der Tafel"));
    series.at(0)->setName(tr("größter |Fehler|"));
    series.at(1)->setName(tr("RMS-Fehler"));
    series.at(2)->setName(tr("Schranke arctan(2^(1−n))"));
    chart->axes(Qt::Horizontal).constFirst()->setTitleText(tr("n (CORDIC-Schritte)"));
    chart->axes(Qt::Vertical).constFirst()->setTitleText(tr("Fehler in Grad"));

    QString figures = tr("<b>Größter Winkelfehler</b><br>über die 360 ganzen Grad<br><br>") + QStringLiteral("<table>");
    for (int n : kGenannteZahlen)
        figures += QStringLiteral("<tr><td>n = %1:&nbsp;</td><td align=right>%2°</td></tr>")
                       .arg(n)
                       .arg(zahl(atlas_.gradfehler(n).groesster, 12));
    figures += QStringLiteral("</table><br>") + tr("ab n = 21: 2<sup>−44</sup> Grad,<br>eine Einheit der letzten<br>"
                                                   "Stelle eines double<br>zwischen 256 und 512");
    Genauigkeit->setText(figures);
}

QString Fehlerbild::zellenText(int n, int t) const
{
    const Fehlerzelle& cell = atlas_.zelle(n, t);
    return tr("n = %1   Winkel %2   Winkelfehler %3°   Länge − 1 = %4")
        .arg(n)
        .arg(grad(t), zahl(cell.diff), zahl(laengenFehler(cell)));
}

void Fehlerbild::bildSpeichern(const QString& fileName) const
{
    QWidget* page = Reiter->currentWidget();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(page->size());
        svg.setViewBox(page->rect());
        svg.setTitle(tr("Fehlerbild: %1").arg(Reiter->tabText(Reiter->currentIndex())));
        QPainter painter(&svg);
        page->render(&painter);
    } else {
        page->grab().save(&buffer, "PNG");
    }
    buffer.close();
    writeBytes(fileName, bytes);
}

void Fehlerbild::datenSpeichern(const QString& fileName) const
{
    FehlerbildCsvSchreiben(QFile::encodeName(fileName).toStdString(), atlas_);
}

void Fehlerbild::BildButtonClick()
{
    SaveFileRequest request;
    request.caption = tr("Bild speichern");
    request.filters = tr("PNG-Bild (*.png);;SVG-Grafik (*.svg)");
    if (const auto name = dialogs_.saveFileName(this, request))
        bildSpeichern(*name);
}

void Fehlerbild::DatenButtonClick()
{
    SaveFileRequest request;
    request.caption = tr("Daten speichern");
    request.filters = tr("CSV-Datei (*.csv)");
    if (const auto name = dialogs_.saveFileName(this, request))
        datenSpeichern(*name);
}

} // namespace cordic::ui
