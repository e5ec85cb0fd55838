// SPDX-License-Identifier: GPL-3.0-or-later
#include "fehlerbild.h"

#include "cordic/einheitsvektor.h"
#include "dialogs.h"
#include "fehlerbild_csv.h"
#include "fehlerkarte.h"
#include "text_file_writer.h"
#include "cordic/zahlentext.h"
#include "cordic/kurztext.h"

#include <QLocale>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <vector>

namespace cordic::ui {
namespace {

// The angle error spans 10^-17 (and exact zeros) to a few tenths of a
// degree; the length error 10^-11 to a few hundredths.
constexpr Dekaden kWinkelDekaden{-17, 0};
// An error of 1e-11 lies one decade above the lower end, at 1/11 of the scale.
constexpr Dekaden kLaengenDekaden{-12, -1};
// Rotation mode: the errors of cos and sin reach a quarter at n = 3 and
// 10^-8 at n = 25 (exact zeros white); the corrected pair 10^-17.
constexpr Dekaden kDrehDekaden{-12, 0};
// Sixteen decades, so a corrected error of 1e-9 lies in the middle of the scale.
constexpr Dekaden kKorrigiertDekaden{-17, -1};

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

// The n being computed, among all it computes.
QString fortschrittText(int n)
{
    // A free function has no tr() of its own; calling the class's keeps the text in the same
    // translation context as the window's other texts.
    return Fehlerbild::tr("berechne n = %1 (%2 … %3)").arg(n).arg(kMinIterations).arg(kMaxIterations);
}

// er - r is exact in doubles: er lies within a factor 2 of r.
double laengenFehler(const Fehlerzelle& cell, double r) { return cell.er - r; }

QString kurz(double x) { return QString::fromStdString(KurzText(x)); }

// The larger error of the corrected pair: one map for both.
double korrigiertGroesser(const Drehfehler& f) { return std::max(std::fabs(f.cosKorrigiert), std::fabs(f.sinKorrigiert)); }

// One curve of the plot over n.
struct Kurve {
    // x is the count n, y the error on the logarithmic axis.
    QList<QPointF> punkte;
    // The style matters beyond the look: a solid pen also gets point markers in kurvenDiagramm(),
    // and any other style is listed with a dashed stroke in the figures beside the plot.
    QPen stift;
};

// The plot over n of the curves given, on a logarithmic error axis from
// `unten` to `oben`.
QChart* kurvenDiagramm(const std::vector<Kurve>& kurven, double unten, double oben)
{
    // The axes and curves belong to the chart once they are added to it; the chart itself is
    // handed to the caller, which passes it on to the chart view.
    auto* chart = new QChart;
    auto* achseN = new QValueAxis;
    achseN->setRange(kMinIterations, kMaxIterations);
    // For n from 3 to 25 this gives 22 / 2 + 1 = 12 ticks, one at every second n: 3, 5, up to 25.
    // An odd span would put the ticks between whole numbers, which the "%d" labels could not show.
    achseN->setTickCount((kMaxIterations - kMinIterations) / 2 + 1);
    achseN->setLabelFormat(QStringLiteral("%d"));
    auto* achseFehler = new QLogValueAxis;
    achseFehler->setBase(10);
    // Both ends must be above 0, since a logarithmic axis has no place for 0.
    achseFehler->setRange(unten, oben);
    achseFehler->setLabelFormat(QStringLiteral("%.0e"));
    achseFehler->setMinorTickCount(0);
    chart->addAxis(achseN, Qt::AlignBottom);
    chart->addAxis(achseFehler, Qt::AlignLeft);
    for (const Kurve& k : kurven) {
        auto* series = new QLineSeries;
        series->replace(k.punkte);
        series->setPen(k.stift);
        series->setPointsVisible(k.stift.style() == Qt::SolidLine);
        // The series has to be in the chart before an axis can be attached to it, and both axes
        // have to be attached for the points to follow their ranges.
        chart->addSeries(series);
        series->attachAxis(achseN);
        series->attachAxis(achseFehler);
    }
    // The legend stands in the figures beside the plot, one entry a line:
    // the chart's own keeps to one line and cuts the names where it is narrow.
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// The curves' colours: the largest error, the RMS error, and for the
// corrected pair the same lighter; the bound dashed.
const QColor kGroessterFarbe(68, 1, 84);
const QColor kRmsFarbe(33, 145, 140);
const QColor kGroessterKorrigiertFarbe(230, 120, 0);
const QColor kRmsKorrigiertFarbe(200, 170, 0);
const QPen kSchrankenStift(QColor(128, 128, 128), 1.5, Qt::DashLine);

} // namespace

// Builds the widgets of both modes once; a later switch only changes which pages are tabs. Nothing
// is computed here, since the first showEvent() starts that. The maps get empty titles and the
// controls no texts until retranslate() at the end fills them in, so every widget has to exist by
// then.
Fehlerbild::Fehlerbild(Dialogs& dialogs, QWidget* parent)
    : Werkzeugfenster(parent),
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
      LaengeWahl(new QDoubleSpinBox(this)),
      LaengeText(new QLabel(this)),
      CosKarte(new Fehlerkarte(QString(), QString(), Fehlerkarte::Skala::Vorzeichen, kDrehDekaden)),
      SinKarte(new Fehlerkarte(QString(), QString(), Fehlerkarte::Skala::Vorzeichen, kDrehDekaden)),
      KorrigiertKarte(new Fehlerkarte(QString(), QString(), Fehlerkarte::Skala::Betrag, kKorrigiertDekaden)),
      dialogs_(dialogs)
{
    Reiter->setObjectName(QStringLiteral("Reiter"));
    WinkelKarte->setObjectName(QStringLiteral("WinkelKarte"));
    LaengenKarte->setObjectName(QStringLiteral("LaengenKarte"));
    PlotSeite->setObjectName(QStringLiteral("PlotSeite"));
    NDiagramm->setObjectName(QStringLiteral("NDiagramm"));
    Genauigkeit->setObjectName(QStringLiteral("Genauigkeit"));
    ZellenText->setObjectName(QStringLiteral("ZellenText"));
    Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    BildButton->setObjectName(QStringLiteral("BildButton"));
    DatenButton->setObjectName(QStringLiteral("DatenButton"));
    LaengeWahl->setObjectName(QStringLiteral("LaengeWahl"));
    LaengeText->setObjectName(QStringLiteral("LaengeText"));
    CosKarte->setObjectName(QStringLiteral("CosKarte"));
    SinKarte->setObjectName(QStringLiteral("SinKarte"));
    KorrigiertKarte->setObjectName(QStringLiteral("KorrigiertKarte"));
    setGewuenschteGroesse(QSize(900, 560));

    NDiagramm->setRenderHint(QPainter::Antialiasing);
    NDiagramm->setBackgroundBrush(Qt::white);
    NDiagramm->setMinimumWidth(300);
    // beschrifteErgebnis() fills this label with HTML tables.
    Genauigkeit->setTextFormat(Qt::RichText);
    Genauigkeit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Genauigkeit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* plotLayout = new QHBoxLayout(PlotSeite);
    plotLayout->addWidget(NDiagramm, 1);
    plotLayout->addWidget(Genauigkeit);

    // Every page a child of the tabs from the start; shown are the mode's (zeigeReiter).
    for (QWidget* page : {static_cast<QWidget*>(WinkelKarte), static_cast<QWidget*>(LaengenKarte),
                          static_cast<QWidget*>(CosKarte), static_cast<QWidget*>(SinKarte),
                          static_cast<QWidget*>(KorrigiertKarte), PlotSeite})
        Reiter->addTab(page, QString());

    ZellenText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The bar's value is the number of finished rows, one row for each n.
    Fortschritt->setRange(0, kIterationCounts);
    // The n being computed, in a bar as wide as its widest text: it neither
    // wraps nor moves the buttons.
    Fortschritt->setFormat(fortschrittText(kMinIterations));
    // Measured with the largest n, whose two digits make the widest text. retranslate() measures
    // again, since the wording changes with the language.
    Fortschritt->setFixedWidth(Fortschritt->fontMetrics().horizontalAdvance(fortschrittText(kMaxIterations)) + 48);
    BildButton->setEnabled(false);
    DatenButton->setEnabled(false);
    // The program's number text: "." as the decimal point.
    LaengeWahl->setLocale(QLocale::c());
    LaengeWahl->setRange(kAtlasKleinsteLaenge, kAtlasGroessteLaenge);
    LaengeWahl->setDecimals(2);
    LaengeWahl->setSingleStep(0.25);
    // Set before valueChanged is connected below, so the starting value does not run
    // laengeSetzen().
    LaengeWahl->setValue(1.0);
    // A new r only when typed out (Enter, leaving the field) or stepped.
    LaengeWahl->setKeyboardTracking(false);
    LaengeText->setBuddy(LaengeWahl);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(LaengeText);
    bottom->addWidget(LaengeWahl);
    bottom->addWidget(ZellenText, 1);
    bottom->addWidget(Fortschritt);
    bottom->addWidget(BildButton);
    bottom->addWidget(DatenButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Reiter, 1);
    layout->addLayout(bottom);

    // Hovering is handled alike for all five maps; zellenText() finds out from the mode and the
    // current tab which errors to name.
    for (Fehlerkarte* karte : {WinkelKarte, LaengenKarte, CosKarte, SinKarte, KorrigiertKarte}) {
        connect(karte, &Fehlerkarte::zelleGezeigt, this,
                [this](int n, int t) { ZellenText->setText(zellenText(n, t)); });
        connect(karte, &Fehlerkarte::verlassen, ZellenText, &QLabel::clear);
    }
    for (Fehlerkarte* karte : {WinkelKarte, LaengenKarte})
        connect(karte, &Fehlerkarte::zelleGeklickt, this, [this](int n, int t) {
            // The column t counts tenths of a degree. The point sent on has the length r now set,
            // so it lies off the unit circle when r is not 1.
            const Punkt vector = VektorDerLaenge(atlas_.r(), t, kZehntelGrad);
            emit punktGewaehlt(vector.x, vector.y, n);
        });
    // The rotation maps send an angle instead of a point, because their columns are angles of
    // rotation.
    for (Fehlerkarte* karte : {CosKarte, SinKarte, KorrigiertKarte})
        connect(karte, &Fehlerkarte::zelleGeklickt, this,
                [this](int n, int t) { emit winkelGewaehlt(DrehatlasWinkel(t), n); });
    connect(LaengeWahl, &QDoubleSpinBox::valueChanged, this, &Fehlerbild::laengeSetzen);
    connect(BildButton, &QPushButton::clicked, this, &Fehlerbild::BildButtonClick);
    connect(DatenButton, &QPushButton::clicked, this, &Fehlerbild::DatenButtonClick);
    // The order matters: retranslate() finds each tab by its page, so the tabs of the mode have to
    // be in place before their texts are set.
    zeigeReiter();
    retranslate();
}

// The tabs and controls of the mode shown: its maps, then the plot. The
// plot stays chosen across a switch; a map gives way to the first map.
void Fehlerbild::zeigeReiter()
{
    const bool drehung = modus_ == Modus::Drehung;
    // Asked before the tabs are emptied, because removing them changes the current page.
    const bool plot = Reiter->count() > 0 && Reiter->currentWidget() == PlotSeite;
    // Taking the tabs out and putting them back would otherwise report a change of the current tab
    // several times over.
    const QSignalBlocker quiet(Reiter);
    // removeTab() does not delete the page, so the maps keep their values and can be added again
    // on a later switch.
    while (Reiter->count() > 0)
        Reiter->removeTab(0);
    const std::vector<QWidget*> pages = drehung ? std::vector<QWidget*>{CosKarte, SinKarte, KorrigiertKarte, PlotSeite}
                                                : std::vector<QWidget*>{WinkelKarte, LaengenKarte, PlotSeite};
    // Added without text: whoever calls this has to call retranslate() afterwards, as the
    // constructor and modusSetzen() do.
    for (QWidget* page : pages)
        Reiter->addTab(page, QString());
    Reiter->setCurrentWidget(plot ? PlotSeite : pages.front());
    // The length r is the measurement's: rotation turns unit vectors.
    LaengeWahl->setVisible(!drehung);
    LaengeText->setVisible(!drehung);
}

// Each mode has an atlas of its own, so finished rows survive a switch. A complete atlas is shown
// at once. With an incomplete one the bar goes on from the rows it already has: 10 finished rows
// put it at 10, not at 0.
void Fehlerbild::modusSetzen(Modus modus)
{
    if (modus == modus_)
        return;
    modus_ = modus;
    zeigeReiter();
    retranslate();
    if (!gestartet_)
        return;  // the first show computes it
    if (fertig()) {
        zeigeErgebnis();
        return;
    }
    Fortschritt->setValue(fertigeZeilen());
    Fortschritt->show();
    BildButton->setEnabled(false);
    DatenButton->setEnabled(false);
    rechnenAnstossen();
}

// Rows are filled from kMinIterations upwards: 5 finished rows mean that n = 3 to 7 are done and 8
// is next.
int Fehlerbild::fertigeZeilen() const
{
    return modus_ == Modus::Drehung ? drehatlas_.fertigeZeilen() : atlas_.fertigeZeilen();
}

// A row is computed on the next turn of the event loop, unless one is due.
void Fehlerbild::rechnenAnstossen()
{
    if (rechnet_)
        return;
    // Stays set through the whole chain of timer calls until rechneWeiter() finishes. A change of
    // mode or length meanwhile therefore joins the running chain instead of starting a second one
    // beside it.
    rechnet_ = true;
    QTimer::singleShot(0, this, &Fehlerbild::rechneWeiter);
}

// Sets every text again for the current language and mode. It runs after a switch of mode too,
// because new tabs come without text and several tool tips differ between the modes.
void Fehlerbild::retranslate()
{
    const bool drehung = modus_ == Modus::Drehung;
    setWindowTitle(drehung ? tr("Fehlerbild – Drehung") : tr("Fehlerbild"));
    titelSetzen();
    LaengeText->setText(tr("Länge &r:"));
    WinkelKarte->setTips(
        tr("Je Zeile ein n, je Spalte ein Zehntelgrad: die Farbe ist der Betrag des Winkelfehlers. "
           "Ein Klick setzt diesen Punkt und dieses n im Hauptfenster."),
        tr("Farbskala des Winkelfehlers in Grad, logarithmisch: je Farbstufe eine Zehnerpotenz; "
           "die dunkelste Farbe heißt 10⁻¹⁷ oder weniger, auch genau 0."));
    LaengenKarte->setTips(
        tr("Je Zeile ein n, je Spalte ein Zehntelgrad: die Farbe ist die gemessene Länge minus r. "
           "Ein Klick setzt diesen Punkt und dieses n im Hauptfenster."),
        tr("Farbskala des Längenfehlers: blau zu kurz, rot zu lang, die Tiefe nach Zehnerpotenzen."));
    const QString vorzeichenSkala =
        tr("Farbskala des Fehlers: blau zu klein, rot zu groß, die Tiefe nach Zehnerpotenzen; weiß genau 0.");
    CosKarte->setTips(tr("Je Zeile ein n, je Spalte ein Zehntelgrad θ: die Farbe ist der Kosinus der Drehung um θ "
                         "minus cos θ. Ein Klick setzt diesen Winkel und dieses n im Hauptfenster."),
                      vorzeichenSkala);
    SinKarte->setTips(tr("Je Zeile ein n, je Spalte ein Zehntelgrad θ: die Farbe ist der Sinus der Drehung um θ "
                         "minus sin θ. Ein Klick setzt diesen Winkel und dieses n im Hauptfenster."),
                      vorzeichenSkala);
    KorrigiertKarte->setTips(
        tr("Je Zeile ein n, je Spalte ein Zehntelgrad θ: die Farbe ist der größere Betrag der Fehler von cos und sin "
           "nach der Korrektur durch den Rest. Ein Klick setzt diesen Winkel und dieses n im Hauptfenster."),
        tr("Farbskala des Fehlers, logarithmisch: je Farbstufe eine Zehnerpotenz; die dunkelste Farbe heißt "
           "10⁻¹⁷ oder weniger, auch genau 0."));
    // For a page that is not a tab in this mode indexOf() gives -1, which the tab widget ignores.
    // That is why the pages of both modes can be named here and below without asking for the mode.
    const auto tip = [this](QWidget* page, const QString& text) { Reiter->setTabToolTip(Reiter->indexOf(page), text); };
    tip(WinkelKarte, tr("Der Winkelfehler für jedes n und jedes Zehntelgrad als Farbbild"));
    tip(LaengenKarte, tr("Der Längenfehler für jedes n und jedes Zehntelgrad als Farbbild"));
    tip(CosKarte, tr("Der Fehler des Kosinus für jedes n und jedes Zehntelgrad als Farbbild"));
    tip(SinKarte, tr("Der Fehler des Sinus für jedes n und jedes Zehntelgrad als Farbbild"));
    tip(KorrigiertKarte, tr("Der Fehler nach der Korrektur durch den Rest für jedes n und jedes Zehntelgrad"));
    if (drehung) {
        tip(PlotSeite, tr("Größter und RMS-Fehler von cos und sin über die 360 ganzen Grad je n, mit der Schranke"));
        NDiagramm->setToolTip(
            tr("Je n der größte und der RMS-Fehler von cos und sin über die 360 ganzen Grad, ohne und mit der "
               "Korrektur durch den Rest; gestrichelt die Schranke arctan(2^(1−n))."));
        Genauigkeit->setToolTip(tr("Der größte Fehler von cos und sin über die 360 ganzen Grad für einige n"));
        ZellenText->setToolTip(tr("n, Winkel und die Fehler von cos und sin der Zelle unter dem Mauszeiger"));
        DatenButton->setToolTip(tr("Speichert die Zahlen der Farbbilder als CSV: n, Grad, die Fehler von cos und sin, "
                                   "ohne und mit der Korrektur"));
    } else {
        tip(PlotSeite, tr("Größter und RMS-Winkelfehler über die 360 ganzen Grad je n, mit der Schranke"));
        NDiagramm->setToolTip(
            tr("Je n der größte (violett) und der RMS-Winkelfehler (türkis) über die 360 ganzen Grad, "
               "gestrichelt die Schranke arctan(2^(1−n))."));
        Genauigkeit->setToolTip(tr("Der größte Winkelfehler über die 360 ganzen Grad für einige n"));
        ZellenText->setToolTip(tr("n, Winkel und beide Fehler der Zelle unter dem Mauszeiger"));
        DatenButton->setToolTip(tr("Speichert die Zahlen des Farbbilds als CSV: n, Grad, Winkelfehler, Länge"));
    }
    Fortschritt->setToolTip(tr("Wie viele der 23 Zeilen n = 3 bis 25 schon gerechnet sind"));
    BildButton->setToolTip(tr("Speichert den sichtbaren Reiter als PNG- oder SVG-Bild"));
    LaengeWahl->setToolTip(
        tr("Die Länge r der gemessenen Vektoren, 0,25 bis 4. Die Korrektur am Ende nimmt Länge 1 an: "
           "abseits des Einheitskreises wächst der Winkelfehler um Größenordnungen."));
    LaengeText->setToolTip(LaengeWahl->toolTip());

    Reiter->setTabText(Reiter->indexOf(WinkelKarte), tr("Winkelfehler"));
    Reiter->setTabText(Reiter->indexOf(LaengenKarte), tr("Längenfehler"));
    Reiter->setTabText(Reiter->indexOf(CosKarte), tr("Fehler von cos"));
    Reiter->setTabText(Reiter->indexOf(SinKarte), tr("Fehler von sin"));
    Reiter->setTabText(Reiter->indexOf(KorrigiertKarte), tr("korrigiert"));
    Reiter->setTabText(Reiter->indexOf(PlotSeite), tr("Fehler über n"));
    // When all 23 rows are done, 3 + 23 would name n = 26; the minimum keeps the text at 25.
    Fortschritt->setFormat(fortschrittText(std::min(kMinIterations + fertigeZeilen(), kMaxIterations)));
    Fortschritt->setFixedWidth(Fortschritt->fontMetrics().horizontalAdvance(fortschrittText(kMaxIterations)) + 48);
    BildButton->setText(tr("Bild speichern…"));
    DatenButton->setText(tr("Daten speichern…"));
    // The hover text comes again with the next move.
    ZellenText->clear();
    // beschrifteErgebnis() addresses the curves by position, so it may run only on a chart of the
    // current mode: five curves for rotation, three for the measurement. Right after a switch of
    // mode the view can still hold the other mode's chart, or one without curves when nothing was
    // finished yet.
    if (fertig() && NDiagramm->chart() && NDiagramm->chart()->series().size() == (drehung ? 5 : 3))
        beschrifteErgebnis();
}

Fehlerbild::~Fehlerbild() = default;

void Fehlerbild::showEvent(QShowEvent* event)
{
    Werkzeugfenster::showEvent(event);
    // Hiding and showing the window again keeps the rows and does not start anew.
    if (gestartet_)
        return;
    gestartet_ = true;
    // One n per turn of the event loop: the main window stays responsive.
    rechnenAnstossen();
}

// Serves the field's valueChanged as well as direct calls, and brings the field, the atlas and the
// maps to the same length.
void Fehlerbild::laengeSetzen(double r)
{
    r = std::clamp(r, kAtlasKleinsteLaenge, kAtlasGroessteLaenge);
    // A direct call first goes into the field, which rounds to two decimals: 0.333 becomes 0.33,
    // and that value comes back here, equals the field's and is carried out. Going on with the
    // unrounded value would let the field and the atlas differ.
    if (LaengeWahl->value() != r) {
        LaengeWahl->setValue(r);  // back here through valueChanged
        return;
    }
    // The same length again keeps the finished rows.
    if (r == atlas_.r())
        return;
    // The new atlas starts without finished rows. A chain of timer calls already running simply
    // goes on with it from the first row, since rechneWeiter() works on the member.
    atlas_ = Fehleratlas(r);
    titelSetzen();
    // zeigeVektorErgebnis() gives a map its values only while it has none, so the maps of the old
    // length have to be emptied here to be filled again.
    WinkelKarte->leeren();
    LaengenKarte->leeren();
    // Rotation mode's atlas stays; the measurement's is computed when shown.
    if (!gestartet_ || modus_ != Modus::Vektor)
        return;
    // The hover text still names errors of the old length.
    ZellenText->clear();
    Fortschritt->setValue(0);
    Fortschritt->show();
    // Both buttons stay off until zeigeErgebnis(), so a click finds complete rows.
    BildButton->setEnabled(false);
    DatenButton->setEnabled(false);
    rechnenAnstossen();
}

// Runs on a change of length as well as of language, because the titles of the two measurement
// maps name r. The rotation titles do not depend on r and are simply set again.
void Fehlerbild::titelSetzen()
{
    const QString r = kurz(atlas_.r());
    // The exact comparison works because 1.0 has an exact double and the field's 1.00 yields just
    // that. This case has its own wording, with the unit vector instead of a length.
    if (atlas_.r() == 1.0) {
        const QString achse = tr("Winkel des Einheitsvektors in Grad");
        WinkelKarte->setTitel(tr("Winkelfehler |gemessener Winkel − Sollwinkel|"), tr("in Grad"), achse);
        LaengenKarte->setTitel(tr("Längenfehler: gemessene Länge − 1"), tr("Länge − 1"), achse);
    } else {
        const QString achse = tr("Winkel des Vektors der Länge %1 in Grad").arg(r);
        WinkelKarte->setTitel(tr("Winkelfehler |gemessener Winkel − Sollwinkel|, Vektoren der Länge %1").arg(r),
                              tr("in Grad"), achse);
        LaengenKarte->setTitel(tr("Längenfehler: gemessene Länge − %1").arg(r), tr("Länge − %1").arg(r), achse);
    }
    const QString winkel = tr("Drehwinkel θ in Grad");
    CosKarte->setTitel(tr("Fehler des Kosinus: cos der Drehung um θ − cos θ"), tr("cos − cos θ"), winkel);
    SinKarte->setTitel(tr("Fehler des Sinus: sin der Drehung um θ − sin θ"), tr("sin − sin θ"), winkel);
    KorrigiertKarte->setTitel(tr("Nach der Korrektur durch den Rest: der größere Fehler von cos und sin"),
                              tr("Betrag"), winkel);
}

// Computes one row and queues itself again until the atlas of the current mode is complete, so
// that input and painting get their turn between two rows.
void Fehlerbild::rechneWeiter()
{
    // The atlas of the mode shown; a switch meanwhile goes on with the other.
    if (modus_ == Modus::Drehung)
        drehatlas_.naechsteZeileRechnen();
    else
        atlas_.naechsteZeileRechnen();
    Fortschritt->setValue(fertigeZeilen());
    Fortschritt->setFormat(fortschrittText(std::min(kMinIterations + fertigeZeilen(), kMaxIterations)));
    if (!fertig()) {
        // Queued directly and not through rechnenAnstossen(), which would turn the call away while
        // rechnet_ is set.
        QTimer::singleShot(0, this, &Fehlerbild::rechneWeiter);
        return;
    }
    // Cleared before the result is shown: zeigeErgebnis() emits fertigGerechnet(), and a receiver
    // that then changes the length or the mode must be able to start a new chain.
    rechnet_ = false;
    zeigeErgebnis();
}

// The chart has to be set before beschrifteErgebnis() can name its curves. fertigGerechnet() is
// emitted here not only after computing but also when modusSetzen() returns to a mode that is
// already complete.
void Fehlerbild::zeigeErgebnis()
{
    if (modus_ == Modus::Drehung)
        zeigeDrehErgebnis();
    else
        zeigeVektorErgebnis();
    beschrifteErgebnis();
    Fortschritt->hide();
    BildButton->setEnabled(true);
    DatenButton->setEnabled(true);
    emit fertigGerechnet();
}

void Fehlerbild::zeigeVektorErgebnis()
{
    // The maps keep their values across a switch of mode and are filled only when empty. The chart
    // is built anew each time, because one chart view serves both modes.
    if (!WinkelKarte->hatWerte()) {
        WinkelKarte->setWerte([this](int n, int t) { return atlas_.zelle(n, t).diff; });
        const double r = atlas_.r();
        LaengenKarte->setWerte([this, r](int n, int t) { return laengenFehler(atlas_.zelle(n, t), r); });
    }
    Kurve groesster{{}, QPen(kGroessterFarbe, 2)}, rms{{}, QPen(kRmsFarbe, 2)}, schranke{{}, kSchrankenStift};
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        const Gradfehler& g = atlas_.gradfehler(n);
        groesster.punkte.append(QPointF(n, g.groesster));
        rms.punkte.append(QPointF(n, g.rms));
        schranke.punkte.append(QPointF(n, g.schranke));
    }
    // The order of the curves is the one by which beschrifteErgebnis() names them. The bound at n
    // = 3, arctan(2^-2), is about 14 degrees and so lies below the upper end of 100.
    NDiagramm->setChart(kurvenDiagramm({groesster, rms, schranke}, 1e-15, 1e2));
}

void Fehlerbild::zeigeDrehErgebnis()
{
    // As with the measurement, filled once and kept; the length r plays no part here, so
    // laengeSetzen() never empties these maps.
    if (!CosKarte->hatWerte()) {
        CosKarte->setWerte([this](int n, int t) { return drehatlas_.zelle(n, t).cos; });
        SinKarte->setWerte([this](int n, int t) { return drehatlas_.zelle(n, t).sin; });
        KorrigiertKarte->setWerte([this](int n, int t) { return korrigiertGroesser(drehatlas_.zelle(n, t)); });
    }
    Kurve groesster{{}, QPen(kGroessterFarbe, 2)}, rms{{}, QPen(kRmsFarbe, 2)};
    Kurve groessterK{{}, QPen(kGroessterKorrigiertFarbe, 2)}, rmsK{{}, QPen(kRmsKorrigiertFarbe, 2)};
    Kurve schranke{{}, kSchrankenStift};
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        const Drehgradfehler& g = drehatlas_.gradfehler(n);
        groesster.punkte.append(QPointF(n, g.groesster));
        rms.punkte.append(QPointF(n, g.rms));
        groessterK.punkte.append(QPointF(n, g.groessterKorrigiert));
        rmsK.punkte.append(QPointF(n, g.rmsKorrigiert));
        schranke.punkte.append(QPointF(n, g.schranke));
    }
    // Here the bound is in radians, about 0.245 at n = 3, so the axis can end at 1. It reaches
    // down to 1e-18 to take in the corrected errors, which are far smaller than the plain ones.
    NDiagramm->setChart(kurvenDiagramm({groesster, rms, groessterK, rmsK, schranke}, 1e-18, 1e0));
}

// The texts of the plot and the figures beside it, once they exist.
void Fehlerbild::beschrifteErgebnis()
{
    // The chart must be the one built for the current mode: the positions used below, up to 4 in
    // rotation mode, exist only then.
    QChart* chart = NDiagramm->chart();
    const QList<QAbstractSeries*> series = chart->series();
    const bool drehung = modus_ == Modus::Drehung;
    const double r = atlas_.r();
    if (drehung) {
        // largest, RMS, both corrected, bound
        chart->setTitle(tr("Fehler von cos und sin über n: die 360 ganzen Grad"));
        series.at(0)->setName(tr("größter Fehler"));
        series.at(1)->setName(tr("RMS-Fehler"));
        series.at(2)->setName(tr("größter Fehler, korrigiert"));
        series.at(3)->setName(tr("RMS-Fehler, korrigiert"));
        series.at(4)->setName(tr("Schranke arctan(2¹⁻ⁿ) in rad"));
        // kurvenDiagramm() adds just one axis for each direction, so the first one is the error
        // axis.
        chart->axes(Qt::Vertical).constFirst()->setTitleText(tr("Fehler von cos und sin"));
    } else {
        // largest, RMS, bound
        chart->setTitle(r == 1.0 ? tr("Fehler über n: die 360 ganzen Grad der Tafel")
                                 : tr("Fehler über n: die 360 ganzen Grad, Vektoren der Länge %1").arg(kurz(r)));
        series.at(0)->setName(tr("größter Fehler"));
        series.at(1)->setName(tr("RMS-Fehler"));
        series.at(2)->setName(tr("Schranke arctan(2¹⁻ⁿ)"));
        chart->axes(Qt::Vertical).constFirst()->setTitleText(tr("Fehler in Grad"));
    }
    chart->axes(Qt::Horizontal).constFirst()->setTitleText(tr("n (CORDIC-Schritte)"));

    // Each curve's name behind a stroke in its colour, dashed for the bound.
    QString figures = QStringLiteral("<table>");
    for (QAbstractSeries* s : series) {
        // The cast holds because kurvenDiagramm() adds nothing but line series.
        const auto* line = static_cast<QLineSeries*>(s);
        // Reads the colour and the style back from the pen, so that this list, which stands in for
        // the hidden legend, follows the curves without a second table.
        const bool dashed = line->pen().style() != Qt::SolidLine;
        figures += QStringLiteral("<tr><td><span style=\"color:%1\">%2</span>&nbsp;</td><td>%3</td></tr>")
                       .arg(line->pen().color().name(), dashed ? QStringLiteral("╌╌") : QStringLiteral("━━"),
                            line->name().toHtmlEscaped());
    }
    figures += QStringLiteral("</table><p></p>");
    if (drehung) {
        figures += tr("<b>Größter Fehler von cos und sin</b><br>über die 360 ganzen Grad,<br>"
                      "ohne und mit Korrektur<br><br>") +
                   QStringLiteral("<table>");
        // The counts listed have to lie between kMinIterations and kMaxIterations, because
        // gradfehler() is asked for each one directly.
        for (int n : kGenannteZahlen)
            figures += QStringLiteral("<tr><td>n = %1:&nbsp;</td><td align=right>%2&nbsp;</td>"
                                      "<td align=right>%3</td></tr>")
                           .arg(n)
                           .arg(zahl(drehatlas_.gradfehler(n).groesster, 12),
                                zahl(drehatlas_.gradfehler(n).groessterKorrigiert, 12));
        figures += QStringLiteral("</table><br>");
        figures += tr("Die Korrektur durch den Rest<br>dreht um den Winkel,<br>der noch fehlt:<br>"
                      "ihr Fehler ist etwa<br>das halbe Quadrat des Rests");
    } else {
        figures += tr("<b>Größter Winkelfehler</b><br>über die 360 ganzen Grad<br><br>") + QStringLiteral("<table>");
        for (int n : kGenannteZahlen)
            figures += QStringLiteral("<tr><td>n = %1:&nbsp;</td><td align=right>%2°</td></tr>")
                           .arg(n)
                           .arg(zahl(atlas_.gradfehler(n).groesster, 12));
        figures += QStringLiteral("</table><br>");
        // From 256 to 512 a double has the exponent 8 and 52 fraction bits, so its last place is
        // 2^(8-52) = 2^-44, about 5.7e-14. The remark is made for length 1 only, since the error
        // is larger at other lengths.
        if (r == 1.0)
            figures += tr("ab n = 21: 2<sup>−44</sup> Grad,<br>eine Einheit der letzten<br>"
                          "Stelle eines double<br>zwischen 256 und 512");
        else
            figures += tr("Vektoren der Länge %1:<br>die Korrektur am Ende<br>nimmt Länge 1 an,<br>"
                          "daher der größere Fehler").arg(kurz(r));
    }
    Genauigkeit->setText(figures);
}

// The row n must be finished in the atlas of the current mode, because the cell is read from there
// without a check.
QString Fehlerbild::zellenText(int n, int t) const
{
    if (modus_ == Modus::Drehung) {
        // The errors of the map shown: both fit beside the buttons.
        const Drehfehler& f = drehatlas_.zelle(n, t);
        // The maps of cos and sin share the text below with the uncorrected pair; this map shows
        // only the larger of two errors, so its text names both.
        if (Reiter->currentWidget() == KorrigiertKarte)
            return tr("n = %1   θ = %2   korrigiert: cos − cos θ = %3   sin − sin θ = %4")
                .arg(n)
                .arg(grad(t), zahl(f.cosKorrigiert), zahl(f.sinKorrigiert));
        return tr("n = %1   θ = %2   cos − cos θ = %3   sin − sin θ = %4").arg(n).arg(grad(t), zahl(f.cos), zahl(f.sin));
    }
    const Fehlerzelle& cell = atlas_.zelle(n, t);
    // The number goes in first as %1; the call with several strings then fills the remaining
    // markers from %2 on in one pass.
    return tr("n = %1   Winkel %2   Winkelfehler %3°   Länge − %4 = %5")
        .arg(n)
        .arg(grad(t), zahl(cell.diff), kurz(atlas_.r()), zahl(laengenFehler(cell, atlas_.r())));
}

// The size the page has on the screen, so a saved picture has the proportions of the window at
// that moment.
QSize Fehlerbild::bildGroesse() const { return Reiter->currentWidget()->size(); }

void Fehlerbild::bildZeichnen(QPainter& painter) const
{
    QWidget* page = Reiter->currentWidget();
    // Painted first because the plot page is rendered below without a background of its own.
    painter.fillRect(QRect(QPoint(0, 0), page->size()), Qt::white);
    // The cast gives null for the plot page, the only page that is not a map.
    if (auto* karte = qobject_cast<Fehlerkarte*>(page))
        karte->zeichnen(painter, true);
    else
        // The plot and the figures beside it, drawn by their own painting
        // onto the painter's device; without the interface's background.
        page->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void Fehlerbild::bildSpeichern(const QString& fileName) const
{
    // For callers that give only a name: the format is worked out from the file name.
    bildSpeichern(fileName, figureFormatOf(QString(), fileName));
}

void Fehlerbild::bildSpeichern(const QString& fileName, FigureFormat format) const
{
    // The picture is drawn anew through bildZeichnen() and not copied from the screen, so a vector
    // format gets real lines and texts.
    saveFigure(fileName, bildGroesse(), QStringLiteral("Fehlerbild: ") + Reiter->tabText(Reiter->currentIndex()),
               format, [this](QPainter& p) { bildZeichnen(p); });
}

void Fehlerbild::datenSpeichern(const QString& fileName, CsvForm form) const
{
    // The writers take a std::string, so the name is first put into the encoding the system uses
    // for file names.
    const std::string name = QFile::encodeName(fileName).toStdString();
    // Writes the whole atlas of the current mode, whichever tab is open, unlike the picture, which
    // shows only the current tab.
    if (modus_ == Modus::Drehung)
        DrehbildCsvSchreiben(name, drehatlas_, form);
    else
        FehlerbildCsvSchreiben(name, atlas_, form);
}

void Fehlerbild::BildButtonClick()
{
    // The tab's text, already in the language shown, becomes part of the title, and the size is
    // taken at the click.
    askAndSaveFigure(dialogs_, this, tr("Fehlerbild: %1").arg(Reiter->tabText(Reiter->currentIndex())),
                     bildGroesse(), [this](QPainter& p) { bildZeichnen(p); });
}

void Fehlerbild::DatenButtonClick()
{
    // The function passed in gets the file name and the CSV form and leaves the choice of atlas to
    // datenSpeichern().
    askAndSaveCsv(dialogs_, this, tr("Daten speichern"), tr("Daten konnten nicht gespeichert werden"),
                  [this](const QString& name, CsvForm form) { datenSpeichern(name, form); });
}

} // namespace cordic::ui
