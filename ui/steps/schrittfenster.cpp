// SPDX-License-Identifier: GPL-3.0-or-later
#include "schrittfenster.h"
#include "pixel_font.h"

#include "faecherbild.h"
#include "formeltafel.h"
#include "zeigerbild.h"
#include "cordic/fehleratlas.h"
#include "cordic/schrittbild.h"
#include "tform1.h"
#include "cordic/zahlentext.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QRawFont>
#include <QScatterSeries>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <vector>

namespace cordic::ui {
namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// The core's table texts (the headings, the first and the closing row's "Start" and "Ende"),
// marked for translation; they are looked up by their German text.
[[maybe_unused]] constexpr const char* kCoreTexts[] = {
    QT_TRANSLATE_NOOP("cordic::ui::Schrittfenster", "Richtung"),
    QT_TRANSLATE_NOOP("cordic::ui::Schrittfenster", "Schrittwinkel/°"),
    QT_TRANSLATE_NOOP("cordic::ui::Schrittfenster", "Winkel/°"),
    QT_TRANSLATE_NOOP("cordic::ui::Schrittfenster", "Fehler/°"),
    QT_TRANSLATE_NOOP("cordic::ui::Schrittfenster", "Länge"),
    QT_TRANSLATE_NOOP("cordic::ui::Schrittfenster", "Start"),
    QT_TRANSLATE_NOOP("cordic::ui::Schrittfenster", "Ende"),
};

// A core text in the language shown.
QString translated(const std::string& german)
{
    return QCoreApplication::translate("cordic::ui::Schrittfenster", german.c_str());
}

QStringList headings()
{
    QStringList list;
    for (const std::string& h : SchrittUeberschriften())
        list << translated(h);
    return list;
}

// The error axis, fixed so that the curves of two points compare at a
// glance (and a drag does not relayout the axis): from below the rounding
// of the angle (about 1e-14 degrees) to above the largest error, 90 degrees.
constexpr double kFloor = 1e-18;
constexpr double kCeiling = 100;
// The room around the plotted range: half a step, half a decade.
constexpr double kKRoom = 0.6;
constexpr double kErrorRoom = 3.2;

// The widest text each column shows for points the window can set.
const char* const kWidest[8] = {"Start", "↻ -1", "270.0000000000", "-0.0000000000", "-0.0000000000",
                                "-000.0000000000", "-00.000000000000", "00.0000000000"};

// The seconds a step takes while playing.
constexpr int kTempi[] = {250, 500, 1000, 2000};
constexpr int kStandardTempo = 1;  // half a second

QString number(double x, int decimals = 16) { return text(LesbarText(x, decimals)); }

// A factor in a product: negative numbers in parentheses.
QString factor(double x, int decimals = 16)
{
    const QString t = number(x, decimals);
    return x < 0 || t.startsWith(QLatin1Char('-')) ? QStringLiteral("(%1)").arg(t) : t;
}

// The direction as a factor, with the minus sign of a formula.
QString sign(int d) { return d > 0 ? QStringLiteral("(+1)") : QStringLiteral("(−1)"); }

// Indices as subscripts: "X₁₂".
QString sub(int i)
{
    static const char16_t digits[] = u"₀₁₂₃₄₅₆₇₈₉";
    QString t;
    for (QChar c : QString::number(i))
        t += QChar(digits[c.digitValue()]);
    return t;
}

// Draws a cell's text right-aligned in one line, with the selection's
// colours: the style's general item painting lays every text out for
// wrapping and eliding, which made the table the larger part of a press's
// repaint.
class RightAlignedText : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        const QVariant role = index.data(Qt::FontRole);
        const QFont font = role.isValid() ? role.value<QFont>() : option.font;
        if (painter->font() != font)
            painter->setFont(font);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics metrics = painter->fontMetrics();
        const int y = option.rect.top() + (option.rect.height() + metrics.ascent() - metrics.descent()) / 2;
        const FixedPitch& fixed = fixedPitchOf(font, metrics);
        const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
        if (ascii && fixed.raw.isValid()) {
            // The numbers: their glyphs side by side at the font's
            // advances, without shaping them again for every paint.
            const QList<quint32> glyphs = fixed.raw.glyphIndexesForString(text);
            const QList<QPointF> advances = fixed.raw.advancesForGlyphIndexes(glyphs);
            QList<QPointF> positions(glyphs.size());
            QPointF at(option.rect.right() - 4 - glyphs.size() * fixed.advance, y);
            for (qsizetype i = 0; i < positions.size(); ++i) {
                positions[i] = at;
                at += advances[i];
            }
            QGlyphRun run;
            run.setRawFont(fixed.raw);
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            painter->drawGlyphRun(QPointF(0, 0), run);
            return;
        }
        painter->drawText(QPoint(option.rect.right() - 4 - metrics.horizontalAdvance(text), y), text);
    }

private:
    // A fixed-pitch font's glyphs and its one advance; no raw font for a
    // proportional one.
    struct FixedPitch {
        QFont font;
        QRawFont raw;
        int advance = 0;
    };

    // The table has two fonts, the plain one and the closing row's bold one.
    const FixedPitch& fixedPitchOf(const QFont& font, const QFontMetrics& metrics) const
    {
        for (const FixedPitch& f : fonts_)
            if (f.font == font)
                return f;
        FixedPitch f{font, {}, metrics.horizontalAdvance(QLatin1Char('0'))};
        if (QFontInfo(font).fixedPitch())
            f.raw = QRawFont::fromFont(font);
        fonts_.push_back(f);
        return fonts_.back();
    }

    mutable std::vector<FixedPitch> fonts_;
};

} // namespace

Schrittfenster::Schrittfenster(const TForm1& form, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Kopf(new QLabel(this)),
      Tabelle(new QTableWidget(0, 8, this)),
      Bild(new Faecherbild(this)),
      FehlerJeSchritt(new QLineSeries),
      FehlerJeN(new QLineSeries),
      AktuellesN(new QScatterSeries),
      Schranke(new QLineSeries),
      Gewaehlt(new QScatterSeries),
      Legende(new QLabel(this)),
      Zeiger(new Zeigerbild(this)),
      Formeln(new Formeltafel(this)),
      Verstaerkung(new Formeltafel(this)),
      ZumStart(new QToolButton(this)),
      Zurueck(new QToolButton(this)),
      Vor(new QToolButton(this)),
      ZumEnde(new QToolButton(this)),
      Abspielen(new QToolButton(this)),
      Tempo(new QComboBox(this)),
      Takt(new QTimer(this)),
      Glaetten(new QTimer(this)),
      Drehung(new QVariantAnimation(this)),
      form_(form),
      chart_(new QChart),
      axisK_(new QValueAxis),
      axisError_(new QLogValueAxis),
      grid_(new QGraphicsPixmapItem(chart_))
{
    setWindowIcon(form.windowIcon());
    // It goes when the main window goes; it does not keep the program alive.
    setAttribute(Qt::WA_QuitOnClose, false);

    Kopf->setFont(fixedPitchFont());
    Kopf->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Tabelle->setFont(fixedPitchFont());
    Tabelle->verticalHeader()->hide();
    Tabelle->verticalHeader()->setDefaultSectionSize(QFontMetrics(fixedPitchFont()).height() + 4);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setItemDelegate(new RightAlignedText(Tabelle));
    // Rows in alternating shades instead of grid lines, which cost as much
    // to draw as the numbers.
    Tabelle->setShowGrid(false);
    Tabelle->setAlternatingRowColors(true);
    Tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QFontMetrics metrics(fixedPitchFont());
    Tabelle->setHorizontalHeaderLabels(headings());
    const int tableWidth = setColumnWidths(false);
    // Two lines of a fixed height, as wide as the table is given: a new text
    // does not relayout the window.
    Kopf->setFixedHeight(2 * metrics.lineSpacing() + 4);
    Kopf->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Kopf->setMinimumWidth(100);  // its lines are cut rather than widen the window
    Tabelle->setMinimumSize(200, 120);

    // The plot: errors on a logarithmic axis over the step k or the count n.
    Gewaehlt->setColor(QColor(150, 0, 170));
    Gewaehlt->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    Gewaehlt->setMarkerSize(9);
    FehlerJeSchritt->setPen(QPen(QColor(0, 0, 255), 2));
    FehlerJeN->setPen(QPen(QColor(0, 140, 0), 2));
    Schranke->setPen(QPen(QColor(220, 60, 60), 1));
    AktuellesN->setColor(QColor(230, 120, 0));
    AktuellesN->setMarkerSize(11);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(Schranke), static_cast<QAbstractSeries*>(FehlerJeN),
                               static_cast<QAbstractSeries*>(FehlerJeSchritt),
                               static_cast<QAbstractSeries*>(AktuellesN), static_cast<QAbstractSeries*>(Gewaehlt)})
        chart_->addSeries(s);
    // From 0: the start's error stands there. Half a step of room at both
    // ends, so that a mark at k = 0 or n = 25 is drawn whole; labels every
    // five steps from 0.
    axisK_->setRange(-kKRoom, kMaxIterations + kKRoom);
    axisK_->setTickType(QValueAxis::TicksDynamic);
    axisK_->setTickAnchor(0);
    axisK_->setTickInterval(5);
    axisK_->setLabelFormat(QStringLiteral("%d"));
    // A label every second decade where the plot is tall enough
    // (fitErrorLabels chooses): the errors span up to 20 of them. Room
    // below the floor, so that a mark on it (an error of exactly 0) is drawn
    // whole and the floor keeps its label.
    axisError_->setBase(100);
    axisError_->setLabelFormat(QStringLiteral("%.0e"));
    axisError_->setRange(kFloor / kErrorRoom, kCeiling * kErrorRoom);
    chart_->addAxis(axisK_, Qt::AlignBottom);
    chart_->addAxis(axisError_, Qt::AlignLeft);
    // The grid is one picture under the curves, drawn once for each size of
    // the plot area: as lines of the axes it was redrawn with every point,
    // the larger part of the plot's repaint. It lies where the axes' shades
    // would: above the chart's background, below the axes and the curves.
    for (QAbstractAxis* axis : chart_->axes())
        axis->setGridLineVisible(false);
    grid_->setZValue(1);
    for (QAbstractSeries* s : chart_->series()) {
        s->attachAxis(axisK_);
        s->attachAxis(axisError_);
    }
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setDropShadowEnabled(false);
    // The theme's white is a gradient from white to white, filled pixel by
    // pixel (and handed to other threads); plain white is one fill.
    chart_->setBackgroundBrush(Qt::white);
    // The legend is a label under the chart: the chart's own legend keeps
    // to one line and cuts its entries' names in a narrow window.
    chart_->legend()->hide();
    Legende->setTextFormat(Qt::RichText);
    Legende->setWordWrap(true);
    Legende->setAlignment(Qt::AlignCenter);
    Legende->setAutoFillBackground(true);
    QPalette white = Legende->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Legende->setPalette(white);
    Legende->setContentsMargins(4, 0, 4, 4);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    Diagramm = new QChartView(chart_, this);
    // Without antialiasing while the point moves: its long lines cost more
    // than the rest of the plot, and a press with this window open is to
    // stay within a millisecond. A fifth of a second after the last change
    // the plot is drawn once more, antialiased.
    Diagramm->setRenderHint(QPainter::Antialiasing, false);
    Glaetten->setSingleShot(true);
    Glaetten->setInterval(200);
    connect(Glaetten, &QTimer::timeout, this, [this] {
        Diagramm->setRenderHint(QPainter::Antialiasing, true);
        Diagramm->viewport()->update();
    });
    Diagramm->setMinimumSize(220, 180);
    // White to the edges, as the legend under it.
    Diagramm->setBackgroundBrush(Qt::white);
    Diagramm->setCacheMode(QGraphicsView::CacheBackground);
    // One rectangle to repaint instead of the curves' several: inside a
    // rectangle the cached background and the fills are plain copies.
    Diagramm->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    // Nothing is antialiased while it changes, so nothing reaches past what
    // changed (the antialiased picture is repainted whole): without
    // the view's two pixels of slack the axis labels, whose frames touch
    // the plot area, are not laid out and drawn again for every point.
    Diagramm->setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    // The curves change their geometry with every point; the scene's few
    // dozen items are found quicker by going through them than by keeping
    // an index of them up to date.
    chart_->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    // The labels first: the grid's lines stand at their powers (a line's
    // place depends on the range, not the base).
    connect(chart_, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        fitErrorLabels(area);
        drawGrid(area);
    });


    // The controls; their keys work wherever the focus is in the window.
    const auto control = [this](QToolButton* button, QStyle::StandardPixmap icon, const QKeySequence& key) {
        button->setIcon(style()->standardIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    };
    control(ZumStart, QStyle::SP_MediaSkipBackward, QKeySequence(Qt::Key_Home));
    control(Zurueck, QStyle::SP_MediaSeekBackward, QKeySequence(Qt::Key_Left));
    control(Vor, QStyle::SP_MediaSeekForward, QKeySequence(Qt::Key_Right));
    control(ZumEnde, QStyle::SP_MediaSkipForward, QKeySequence(Qt::Key_End));
    control(Abspielen, QStyle::SP_MediaPlay, QKeySequence(Qt::Key_Space));
    Abspielen->setCheckable(true);
    for (int ms : kTempi)
        Tempo->addItem(QString(), ms);
    Tempo->setCurrentIndex(kStandardTempo);
    Takt->setInterval(kTempi[kStandardTempo]);
    connect(ZumStart, &QToolButton::clicked, this, [this] { SchrittWaehlen(0); });
    connect(Zurueck, &QToolButton::clicked, this, [this] { SchrittWaehlen(schritt_ - 1); });
    connect(Vor, &QToolButton::clicked, this, [this] { SchrittWaehlen(schritt_ + 1); });
    connect(ZumEnde, &QToolButton::clicked, this, [this] { SchrittWaehlen(verlauf_.n + 1); });
    // A click checks the button first; Spielen sets it as it goes.
    connect(Abspielen, &QToolButton::clicked, this, [this](bool checked) { Spielen(checked); });
    connect(Tempo, &QComboBox::currentIndexChanged, this,
            [this](int i) { Takt->setInterval(Tempo->itemData(i).toInt()); });
    connect(Takt, &QTimer::timeout, this, &Schrittfenster::nextTick);
    Drehung->setStartValue(0.0);
    Drehung->setEndValue(1.0);
    Drehung->setEasingCurve(QEasingCurve::InOutSine);
    connect(Drehung, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& phase) { Zeiger->setSchritt(schritt_, phase.toDouble()); });

    // The formulas: a fixed size, so that a new text does not relayout the window.
    const QFontMetrics formulaMetrics(Formeln->font());
    Formeln->setFixedSize(formulaMetrics.horizontalAdvance(QString(104, QLatin1Char('0'))) + 12,
                          10 * formulaMetrics.lineSpacing() + 12);
    Verstaerkung->setFixedSize(formulaMetrics.horizontalAdvance(QString(44, QLatin1Char('0'))) + 12, Formeln->height());

    // The controls in two rows, so that the table's column stays narrow.
    auto* controls = new QGridLayout;
    controls->addWidget(ZumStart, 0, 0);
    controls->addWidget(Zurueck, 0, 1);
    controls->addWidget(Vor, 0, 2);
    controls->addWidget(ZumEnde, 0, 3);
    controls->addWidget(Abspielen, 1, 0, 1, 2);
    controls->addWidget(Tempo, 1, 2, 1, 2);
    controls->setColumnStretch(4, 1);

    // Table, pictures, plot and formulas in splitters: the user can drag the
    // room between them, and the window works down to small screens (the
    // formulas scroll where they do not fit).
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(Kopf);
    leftLayout->addLayout(controls);
    leftLayout->addWidget(Tabelle, 1);
    // The two pictures side by side over the plot; each pane can be dragged
    // smaller, so that the window works down to about 800 x 500.
    auto* pictures = new QSplitter(Qt::Horizontal);
    pictures->addWidget(Bild);
    pictures->addWidget(Zeiger);
    Rechts = new QSplitter(Qt::Vertical);
    Rechts->addWidget(pictures);
    auto* plot = new QWidget;
    auto* plotLayout = new QVBoxLayout(plot);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plotLayout->setSpacing(0);
    plotLayout->addWidget(Diagramm, 1);
    plotLayout->addWidget(Legende);
    Rechts->addWidget(plot);
    Rechts->setStretchFactor(0, 2);
    Rechts->setStretchFactor(1, 3);
    Teilung = new QSplitter(Qt::Horizontal);
    Teilung->addWidget(left);
    Teilung->addWidget(Rechts);
    Teilung->setStretchFactor(0, 1);
    Teilung->setStretchFactor(1, 1);
    auto* formulas = new QWidget;
    auto* formulasLayout = new QHBoxLayout(formulas);
    formulasLayout->setContentsMargins(0, 0, 0, 0);
    formulasLayout->addWidget(Formeln);
    formulasLayout->addWidget(Verstaerkung);
    formulasLayout->addStretch(1);
    auto* formulasRoom = new QScrollArea;
    formulasRoom->setWidget(formulas);
    formulasRoom->setFrameShape(QFrame::NoFrame);
    formulasRoom->setMinimumHeight(60);
    auto* rows = new QSplitter(Qt::Vertical, this);
    rows->addWidget(Teilung);
    rows->addWidget(formulasRoom);
    rows->setStretchFactor(0, 1);
    rows->setStretchFactor(1, 0);
    for (QSplitter* splitter : {Teilung, Rechts, rows, pictures})
        splitter->setChildrenCollapsible(false);
    Teilung->setSizes({tableWidth, 440});
    Rechts->setSizes({280, 420});
    rows->setSizes({640, Formeln->height() + 4});
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(rows);

    connect(&form, &TForm1::measured, this, [this] {
        measured_ = true;
        if (isVisible())
            Aktualisieren();
    });
    connect(Tabelle, &QTableWidget::itemSelectionChanged, this, [this] {
        // Several rows may be chosen for copying; the step shown is the
        // current row where it is among them, else the first.
        const QList<QTableWidgetItem*> items = Tabelle->selectedItems();
        if (choosing_ || items.isEmpty())
            return;
        const int current = Tabelle->currentRow();
        SchrittWaehlen(current >= 0 && Tabelle->selectionModel()->isRowSelected(current, QModelIndex())
                           ? current
                           : items.front()->row());
    });
    // Hovering highlights a vector in the fan; a click chooses its step.
    connect(Bild, &Faecherbild::clicked, this, [this](int k) { SchrittWaehlen(k); });

    resize(tableWidth + 440, 860);
    retranslate();
}

Schrittfenster::~Schrittfenster() = default;

// Each series' name behind a mark in its colour: a line for a curve, a dot
// or a square for a mark, as the plot draws them. The entries wrap between
// each other, never inside one, as the width asks.
QString Schrittfenster::legendenText() const
{
    const auto entry = [](const QColor& colour, const QString& mark, const QString& name) {
        return QStringLiteral("<span style=\"white-space:nowrap\"><span style=\"color:%1\">%2</span> %3</span>")
            .arg(colour.name(), mark, name.toHtmlEscaped());
    };
    const QString line = QStringLiteral("━━"), dot = QStringLiteral("●"), square = QStringLiteral("■");
    return QStringList{entry(FehlerJeSchritt->pen().color(), line, FehlerJeSchritt->name()),
                       entry(FehlerJeN->pen().color(), line, FehlerJeN->name()),
                       entry(Schranke->pen().color(), line, Schranke->name()),
                       entry(AktuellesN->color(), dot, AktuellesN->name()),
                       entry(Gewaehlt->color(), square, Gewaehlt->name())}
        .join(QStringLiteral("&nbsp;&nbsp; "));
}

void Schrittfenster::retranslate()
{
    setWindowTitle(tr("Schritte"));
    Tabelle->setHorizontalHeaderLabels(headings());
    setColumnWidths(true);
    const QString columnTips[8] = {
        tr("Schritt k: Start vor dem ersten Schritt, 1 bis n die Mikrodrehungen, Ende die Korrektur durch den Rest."),
        tr("Drehrichtung d des Schritts (↺ +1 gegen, ↻ −1 im Uhrzeigersinn), in der Startzeile der Quadrant Q."),
        tr("Der Winkel arctan(2^(1−k)) des Schritts in Grad, am Start die Vordrehung Q·90°, am Ende die Korrektur durch den Rest."),
        tr("X nach dem Schritt, in der Startzeile X0 des Startvektors."),
        tr("Y nach dem Schritt, der Rest, den die folgenden Schritte gegen 0 drehen; in der Startzeile Y0."),
        tr("Der Winkel bis hierher, (2·Z/π + Q)·90°, in der Zeile Ende mit der Korrektur durch den Rest."),
        tr("Der Winkel bis hierher minus dem wahren Winkel des Punktes, in Grad."),
        tr("K·X: die Länge, die das Programm nach diesem Schritt meldete."),
    };
    for (int c = 0; c < 8; ++c)
        Tabelle->horizontalHeaderItem(c)->setToolTip(columnTips[c]);
    Tabelle->setToolTip(tr("Jeder Schritt der Messung; die gewählte Zeile zeigen Fächer, Zeiger, Diagramm und Formeln."));
    FehlerJeSchritt->setName(tr("Fehler nach Schritt k"));
    FehlerJeN->setName(tr("Fehler mit n Schritten"));
    AktuellesN->setName(tr("n jetzt"));
    Schranke->setName(tr("Schranke arctan(2¹⁻ⁿ)"));
    Gewaehlt->setName(tr("gewählter Schritt"));
    Legende->setText(legendenText());
    Legende->setToolTip(tr("Blau: der Fehler des Winkels nach jedem Schritt k dieser Messung, vor der Korrektur "
                           "durch den Rest. Grün: der Fehler der ganzen Messung mit n Schritten, für jedes n. "
                           "Orange: das n des Hauptfensters. Violett: der gewählte Schritt."));
    axisK_->setTitleText(tr("Schritt k bzw. Anzahl n"));
    axisError_->setTitleText(tr("|Fehler| in Grad"));
    chart_->setTitle(tr("Winkelfehler"));
    // The controls: the label, and in the tooltip what it does and its key.
    const auto label = [](QToolButton* button, const QString& text, const QString& tip, Qt::Key key) {
        button->setText(text);
        button->setToolTip(tip + QStringLiteral(" (%1)").arg(QKeySequence(key).toString(QKeySequence::NativeText)));
    };
    label(ZumStart, tr("Start"), tr("Zum Start, der Zeile vor dem ersten Schritt"), Qt::Key_Home);
    label(Zurueck, tr("Zurück"), tr("Einen Schritt zurück"), Qt::Key_Left);
    label(Vor, tr("Vor"), tr("Einen Schritt vor"), Qt::Key_Right);
    label(ZumEnde, tr("Ende"), tr("Zur letzten Zeile, der Korrektur durch den Rest"), Qt::Key_End);
    label(Abspielen, Abspielen->isChecked() ? tr("Pause") : tr("Abspielen"),
          tr("Die Schritte nacheinander abspielen oder anhalten"), Qt::Key_Space);
    for (int i = 0; i < Tempo->count(); ++i)
        Tempo->setItemText(i, tr("%1 s je Schritt").arg(QLocale().toString(Tempo->itemData(i).toInt() / 1000.0)));
    Tempo->setToolTip(tr("Wie lange jeder Schritt beim Abspielen steht."));
    Diagramm->setToolTip(tr("Der Betrag des Winkelfehlers je Schritt k und je Anzahl n, mit der Schranke arctan(2^(1−n)); das violette Quadrat ist der gewählte Schritt. Ein Fehler von genau 0 steht auf der untersten Linie, 1e-18."));
    Bild->setToolTip(tr("Der Punkt, die Vierteldrehungen zum Startvektor und der Zeiger nach jedem Schritt auf dem Einheitskreis."));
    Zeiger->setToolTip(tr("Der Zeiger, wie die Schritte ihn rechnen: er dreht sich und wächst mit jedem Schritt."));
    Kopf->setToolTip(tr("Der Punkt, die Anzahl n und die vier Zeilen des Hauptfensters."));
    Formeln->setToolTip(tr("Die Rechenregeln des gewählten Schritts mit seinen Zahlen."));
    Verstaerkung->setToolTip(tr("Die Verstärkung der Schritte bis hierher, die Konstante K des Programms und der Längenfehler, den ihr Unterschied macht."));
    // The head line and the closing row.
    Aktualisieren();
}

void Schrittfenster::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Each column as wide as its widest text or its heading, and the table as
// wide as its columns; returns that width. Growing only, for a new language:
// a switch back and forth does not relayout the window every time.
int Schrittfenster::setColumnWidths(bool growOnly)
{
    const QFontMetrics metrics(fixedPitchFont());
    const QFontMetrics headingMetrics = Tabelle->horizontalHeader()->fontMetrics();
    int tableWidth = 2 * Tabelle->frameWidth() + Tabelle->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < 8; ++c) {
        const QString heading = Tabelle->horizontalHeaderItem(c) ? Tabelle->horizontalHeaderItem(c)->text() : QString();
        const int w = std::max({metrics.horizontalAdvance(QString::fromUtf8(kWidest[c])),
                                headingMetrics.horizontalAdvance(heading),
                                growOnly ? Tabelle->columnWidth(c) - 10 : 0}) +
                      10;
        Tabelle->setColumnWidth(c, w);
        tableWidth += w;
    }
    // No minimum: in a narrow window the table scrolls sideways.
    return tableWidth;
}

void Schrittfenster::showEvent(QShowEvent* event)
{
    // Hidden, it does not follow; shown again, it catches up.
    Aktualisieren();
    QWidget::showEvent(event);
}

void Schrittfenster::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}

void Schrittfenster::Aktualisieren()
{
    const Messwerte& m = form_.record();
    // The origin has no vector in the main window, nor here.
    const bool point = !(m.mx == 0 && m.my == 0);
    const int n = form_.n();
    const bool endChosen = verlauf_.n > 0 && schritt_ > verlauf_.n;
    verlauf_ = point ? CordicSchritte(m.mx, m.my, n) : CordicVerlauf{};
    if (point) {
        const std::array<std::string, 4> zeilen = Messzeilen(m);
        Kopf->setText(text(zeilen[0] + "    " + zeilen[1] + "    n = " + GanzzahlText(n, 0) + "\n" + zeilen[2] +
                           "    " + zeilen[3]));
    } else if (measured_) {
        Kopf->setText(tr("Der Ursprung hat keinen Winkel: ein Klick neben die Mitte der Zeichenfläche setzt einen "
                         "Punkt."));
    } else {
        Kopf->setText(tr("Noch kein Punkt: ein Klick in die Zeichenfläche des Hauptfensters setzt ihn."));
    }
    Bild->setFan(Faecher(verlauf_), FaecherPunkt(verlauf_), verlauf_.quadrant);
    Zeiger->setVerlauf(verlauf_);
    fillTable(point);
    fillPlot(point);
    // "Ende" stays "Ende" when n changes; any other step stays while it exists.
    schritt_ = endChosen ? verlauf_.n + 1 : std::min(schritt_, verlauf_.n + 1);
    if (!point)
        Spielen(false);
    showChosen();
}

void Schrittfenster::SchrittWaehlen(int schritt)
{
    schritt = std::clamp(schritt, 0, verlauf_.n + 1);
    if (verlauf_.n == 0)
        schritt = 0;
    Drehung->stop();
    schritt_ = schritt;
    showChosen();
}

void Schrittfenster::showChosen()
{
    const int n = verlauf_.n;
    if (n > 0 && !Tabelle->selectionModel()->isRowSelected(schritt_, QModelIndex())) {
        choosing_ = true;
        Tabelle->selectRow(schritt_);
        choosing_ = false;
    }
    if (n > 0)
        Tabelle->scrollToItem(Tabelle->item(schritt_, 0));
    Bild->setChosen(n > 0 ? std::min(schritt_, n) : -1);
    if (Drehung->state() != QAbstractAnimation::Running)
        Zeiger->setSchritt(schritt_);
    if (n == 0)
        Gewaehlt->clear();
    else {
        // A logarithmic axis has no 0: an error of 0 is drawn on its floor.
        const double error = schritt_ == 0   ? verlauf_.fehler0
                             : schritt_ > n ? verlauf_.fehler
                                            : verlauf_.schritte[static_cast<size_t>(schritt_ - 1)].fehler;
        const QPointF at(std::min(schritt_, n), std::max(std::abs(error), kFloor));
        if (Gewaehlt->count() != 1 || Gewaehlt->at(0) != at)
            Gewaehlt->replace(QList<QPointF>{at});
    }
    Formeln->setText(formeln());
    Verstaerkung->setText(verstaerkung());
    ZumStart->setEnabled(n > 0 && schritt_ > 0);
    Zurueck->setEnabled(n > 0 && schritt_ > 0);
    Vor->setEnabled(n > 0 && schritt_ <= n);
    ZumEnde->setEnabled(n > 0 && schritt_ <= n);
    Abspielen->setEnabled(n > 0);
}

void Schrittfenster::Spielen(bool an)
{
    an = an && verlauf_.n > 0;
    if (an && !Takt->isActive()) {
        // From "Ende" it plays again from the start.
        if (schritt_ > verlauf_.n)
            SchrittWaehlen(0);
        Takt->start();
    } else if (!an) {
        Takt->stop();
        if (Drehung->state() == QAbstractAnimation::Running) {
            Drehung->stop();
            Zeiger->setSchritt(schritt_);
        }
    }
    Abspielen->setChecked(an);
    Abspielen->setIcon(style()->standardIcon(an ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    Abspielen->setText(an ? tr("Pause") : tr("Abspielen"));
}

void Schrittfenster::nextTick()
{
    if (schritt_ > verlauf_.n) {
        Spielen(false);
        return;
    }
    SchrittWaehlen(schritt_ + 1);
    if (schritt_ <= verlauf_.n) {
        // The step turns in over most of its time, then stands.
        Zeiger->setSchritt(schritt_, 0);
        Drehung->setDuration(std::max(1, Takt->interval() * 3 / 5));
        Drehung->start();
    } else {
        Spielen(false);  // it stops at "Ende"
    }
}

QString Schrittfenster::formeln() const
{
    const CordicVerlauf& v = verlauf_;
    const int n = v.n;
    if (n == 0)
        return tr("Noch kein Punkt.");
    QStringList l;
    if (schritt_ == 0) {
        // The quadrant's start vector, as the measurement's table of quadrants.
        static const char* const start[4][2] = {{"X", "Y"}, {"Y", "−X"}, {"−X", "−Y"}, {"−Y", "X"}};
        const auto& rule = start[v.quadrant];
        l << tr("Start: der Punkt X = %1, Y = %2").arg(number(v.x), number(v.y));
        l << tr("Quadrant %1: vorab %1 Vierteldrehungen im Uhrzeigersinn, um %2°").arg(v.quadrant).arg(number(v.grad0, 10));
        l << QStringLiteral("X0 = %1 = %2").arg(QString::fromUtf8(rule[0]), number(v.x0));
        l << QStringLiteral("Y0 = %1 = %2").arg(QString::fromUtf8(rule[1]), number(v.y0));
        l << tr("Z0 = 0; der Winkel vor dem ersten Schritt: Q·90° = %1°").arg(number(v.grad0, 12));
        l << tr("Fehler vor dem ersten Schritt: %1°").arg(number(v.fehler0, 12));
    } else if (schritt_ <= n) {
        const int k = schritt_;
        const CordicSchritt& s = v.schritte[static_cast<size_t>(k - 1)];
        const CordicSchritt* before = k > 1 ? &v.schritte[static_cast<size_t>(k - 2)] : nullptr;
        const double px = before ? before->x : v.x0, py = before ? before->y : v.y0, pz = before ? before->z : 0;
        const double pgrad = before ? before->grad : v.grad0;
        // 1 − k with the minus sign of a formula.
        const QString exponent = k == 1 ? QStringLiteral("0") : QStringLiteral("−%1").arg(k - 1);
        const QString K = sub(k), P = sub(k - 1), power = QStringLiteral("2^(%1)").arg(exponent);
        l << tr("Schritt %1 von %2: Y%3 %4 0, also d%5 = %6, %7")
                 .arg(k)
                 .arg(n)
                 .arg(P, s.d > 0 ? QStringLiteral("<") : QStringLiteral("≥"), K,
                      s.d > 0 ? QStringLiteral("+1") : QStringLiteral("−1"),
                      s.d > 0 ? tr("gegen den Uhrzeigersinn") : tr("im Uhrzeigersinn"));
        l << QStringLiteral("2^(1−k) = %1 = %2").arg(power, number(s.p));
        l << QStringLiteral("X%1 = X%2 − d%1·%3·Y%2").arg(K, P, power);
        l << QStringLiteral("   = %1 − %2·%3·%4 = %5").arg(number(px), sign(s.d), number(s.p), factor(py), number(s.x));
        l << QStringLiteral("Y%1 = Y%2 + d%1·%3·X%2").arg(K, P, power);
        l << QStringLiteral("   = %1 + %2·%3·%4 = %5").arg(number(py), sign(s.d), number(s.p), factor(px), number(s.y));
        l << tr("Z%1 = Z%2 − d%1·arctan(%3), in Bogenmaß").arg(K, P, power);
        l << QStringLiteral("   = %1 − %2·%3 = %4").arg(number(pz), sign(s.d), number(s.a), number(s.z));
        l << tr("Winkel (2·Z%1/π + Q)·90° = %2°, vorher %3°").arg(K, number(s.grad, 12), number(pgrad, 12));
    } else {
        const CordicSchritt& last = v.schritte.back();
        const QString N = sub(n);
        l << tr("Ende: die Korrektur durch den Rest Y%1, mit R = 2K/π = %2").arg(N, number(v.restfaktor));
        l << QStringLiteral("Winkel = (2·Z%1/π + Q + R·Y%1)·90°").arg(N);
        l << QStringLiteral("       = (%1 + %2 + %3·%4)·90°")
                 .arg(number(v.viertel), QString::number(v.quadrant), number(v.restfaktor), factor(v.ew));
        l << QStringLiteral("       = %1°").arg(number(v.winkel, 12));
        l << tr("Anteil der Korrektur: R·Y%1·90° = %2°").arg(N, number(v.korrektur, 12));
        l << tr("Fehler ohne die Korrektur %1°, mit ihr %2°").arg(number(last.fehler, 12), number(v.fehler, 12));
        l << tr("Länge = K·X%1 = %2·%3 = %4").arg(N, number(v.konstante), factor(last.x), number(v.er));
    }
    return l.join(QLatin1Char('\n'));
}

QString Schrittfenster::verstaerkung() const
{
    const CordicVerlauf& v = verlauf_;
    if (v.n == 0)
        return QString();
    const int k = std::min(schritt_, v.n);
    QStringList l;
    if (k == 0) {
        l << tr("Noch kein Schritt: der Zeiger hat") << tr("seine Länge, die Verstärkung ist 1.");
    } else {
        const CordicSchritt& s = v.schritte[static_cast<size_t>(k - 1)];
        l << tr("Verstärkung der ersten %1 Schritte:").arg(k);
        l << QStringLiteral("K%1 = 1/∏ √(1 + 2^(2−2j))").arg(sub(k));
        l << QStringLiteral("   = %1").arg(number(s.kn));
        l << tr("Konstante des Programms:");
        l << QStringLiteral("K  = %1").arg(number(v.konstante));
        l << tr("Längenfehler K/K%1 − 1:").arg(sub(k));
        l << QStringLiteral("   = %1").arg(number(s.laengenfehler));
    }
    return l.join(QLatin1Char('\n'));
}

void Schrittfenster::fillTable(bool point)
{
    // The start, a row a step, "Ende".
    const int rows = point ? verlauf_.n + 2 : 0;
    Tabelle->setRowCount(rows);
    const auto put = [&](int row, const SchrittZeile& z) {
        const std::string* cells[8] = {&z.k, &z.richtung, &z.schrittwinkel, &z.x, &z.y, &z.winkel, &z.fehler, &z.laenge};
        for (int c = 0; c < 8; ++c) {
            QTableWidgetItem* item = Tabelle->item(row, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                Tabelle->setItem(row, c, item);
            }
            item->setText(text(*cells[c]));
            if (item->font().bold() != (row == rows - 1)) {
                QFont font = item->font();
                font.setBold(row == rows - 1);
                item->setFont(font);
            }
        }
    };
    if (!point)
        return;
    // The first column's words in the language shown.
    SchrittZeile start = Startzeile(verlauf_);
    start.k = translated(start.k).toStdString();
    put(0, start);
    for (int k = 1; k <= verlauf_.n; ++k)
        put(k, SchrittText(verlauf_.schritte[static_cast<size_t>(k - 1)]));
    SchrittZeile ende = Schlusszeile(verlauf_);
    ende.k = translated(ende.k).toStdString();
    put(verlauf_.n + 1, ende);
}

void Schrittfenster::fitErrorLabels(const QRectF& area)
{
    // Labels every 2, 3 or 6 decades (each a power of the floor's base, so
    // that the floor keeps its label), as many as the plot's height holds
    // with room between them: where they do not fit, the chart shortens
    // every label of the plot to "…". The choice changes the labels' width,
    // not the plot area's height, so it settles at once.
    const double line = QFontMetrics(axisError_->labelsFont()).height() * 1.4;
    const double base = area.height() >= 11 * line ? 100 : area.height() >= 7 * line ? 1e3 : 1e6;
    if (axisError_->base() != base)
        axisError_->setBase(base);
}

void Schrittfenster::drawGrid(const QRectF& area)
{
    // The pixels of the plot area and its edges, from a whole pixel: an
    // opaque picture there is copied, not blended.
    const QRect pixels = area.toAlignedRect().adjusted(0, 0, 1, 1);
    const qreal ratio = Diagramm->devicePixelRatioF();
    QPixmap pixmap(pixels.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.translate(-pixels.topLeft());
    // One pixel wide whatever the transformation.
    painter.setPen(QPen(QColor(215, 215, 215), 0));
    // At the ticks the axes label: the steps' axis every five from 0, the
    // error axis at every power of its base from the floor (itself one) up.
    for (double k = axisK_->tickAnchor(); k <= axisK_->max(); k += axisK_->tickInterval()) {
        const qreal x = chart_->mapToPosition(QPointF(k, kFloor)).x();
        painter.drawLine(QLineF(x, area.top(), x, area.bottom()));
    }
    const double base = axisError_->base();
    const int powers = qRound(std::log(kCeiling / kFloor) / std::log(base));
    for (int i = 0; i <= powers; ++i) {
        const qreal y = chart_->mapToPosition(QPointF(axisK_->min(), kFloor * std::pow(base, i))).y();
        painter.drawLine(QLineF(area.left(), y, area.right(), y));
    }
    painter.end();
    grid_->setPixmap(pixmap);
    grid_->setPos(pixels.topLeft());
}

void Schrittfenster::fillPlot(bool point)
{
    if (!point) {
        for (QLineSeries* s : {FehlerJeSchritt, FehlerJeN, Schranke})
            s->clear();
        AktuellesN->clear();
        return;
    }
    const std::array<double, kIterationCounts> jeN = FehlerJeAnzahl(verlauf_.x, verlauf_.y);
    // A logarithmic axis has no 0: an error of 0 (or below the axis) is
    // drawn on the axis's floor.
    const auto shown = [](double e) { return std::max(std::abs(e), kFloor); };

    QList<QPointF> steps, counts;
    for (const CordicSchritt& s : verlauf_.schritte)
        steps.append(QPointF(s.k, shown(s.fehler)));
    for (int n = kMinIterations; n <= kMaxIterations; ++n)
        counts.append(QPointF(n, shown(jeN[static_cast<size_t>(n - kMinIterations)])));
    FehlerJeSchritt->replace(steps);
    FehlerJeN->replace(counts);
    // The bound is the same for every point: set when the first point comes.
    if (Schranke->count() == 0) {
        QList<QPointF> bound;
        for (int n = 1; n <= kMaxIterations; ++n)
            bound.append(QPointF(n, FehlerSchranke(n)));
        Schranke->replace(bound);
    }
    AktuellesN->replace(QList<QPointF>{QPointF(verlauf_.n, shown(verlauf_.fehler))});
    // Fast lines while it changes; the whole plot once, because the
    // antialiased lines' edges reach past what an update of the changed
    // curves repaints.
    if (Diagramm->renderHints().testFlag(QPainter::Antialiasing)) {
        Diagramm->setRenderHint(QPainter::Antialiasing, false);
        Diagramm->viewport()->update();
    }
    Glaetten->start();
}

} // namespace cordic::ui
