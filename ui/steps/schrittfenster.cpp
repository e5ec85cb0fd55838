// SPDX-License-Identifier: GPL-3.0-or-later
#include "schrittfenster.h"
#include "pixel_font.h"

#include "faecherbild.h"
#include "cordic/fehleratlas.h"
#include "cordic/schrittbild.h"
#include "tform1.h"
#include "cordic/zahlentext.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPixmap>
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

// The error axis, fixed so that the curves of two points compare at a
// glance (and a drag does not relayout the axis): from below the rounding
// of the angle (about 1e-14 degrees) to above the largest error, 90 degrees.
constexpr double kFloor = 1e-18;
constexpr double kCeiling = 100;

// The widest text each column shows for points the window can set.
const char* const kWidest[8] = {"Ende", "↻ -1", "45.0000000000", "-00.00000000", "-00.00000000",
                                "-000.0000000000", "-00.000000000000", "00.0000000000"};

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
      form_(form),
      chart_(new QChart),
      axisK_(new QValueAxis),
      axisError_(new QLogValueAxis),
      grid_(new QGraphicsPixmapItem(chart_))
{
    setWindowTitle(QStringLiteral("Schritte"));
    setWindowIcon(form.windowIcon());
    // It goes when the main window goes; it does not keep the program alive.
    setAttribute(Qt::WA_QuitOnClose, false);

    Kopf->setFont(fixedPitchFont());
    Kopf->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QStringList headings;
    for (const std::string& h : SchrittUeberschriften())
        headings << text(h);
    Tabelle->setHorizontalHeaderLabels(headings);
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
    int tableWidth = 2 * Tabelle->frameWidth() + Tabelle->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < 8; ++c) {
        const int w = std::max(metrics.horizontalAdvance(QString::fromUtf8(kWidest[c])),
                               Tabelle->horizontalHeader()->fontMetrics().horizontalAdvance(headings[c])) +
                      10;
        Tabelle->setColumnWidth(c, w);
        tableWidth += w;
    }
    // Two lines of a fixed height, as wide as the table is given: a new text
    // does not relayout the window.
    Kopf->setFixedHeight(2 * metrics.lineSpacing() + 4);
    Kopf->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Tabelle->setMinimumSize(200, 120);

    // The plot: errors on a logarithmic axis over the step k or the count n.
    FehlerJeSchritt->setName(QStringLiteral("je Schritt k"));
    FehlerJeN->setName(QStringLiteral("je Anzahl n"));
    AktuellesN->setName(QStringLiteral("jetzt"));
    Schranke->setName(QStringLiteral("Schranke"));
    FehlerJeSchritt->setPen(QPen(QColor(0, 0, 255), 2));
    FehlerJeN->setPen(QPen(QColor(0, 140, 0), 2));
    Schranke->setPen(QPen(QColor(220, 60, 60), 1));
    AktuellesN->setColor(QColor(230, 120, 0));
    AktuellesN->setMarkerSize(11);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(Schranke), static_cast<QAbstractSeries*>(FehlerJeN),
                               static_cast<QAbstractSeries*>(FehlerJeSchritt),
                               static_cast<QAbstractSeries*>(AktuellesN)})
        chart_->addSeries(s);
    axisK_->setRange(1, kMaxIterations);
    axisK_->setTickCount(7);
    axisK_->setLabelFormat(QStringLiteral("%d"));
    axisK_->setTitleText(QStringLiteral("Schritt k bzw. Anzahl n"));
    // A label every second decade: the errors span up to 18 of them.
    axisError_->setBase(100);
    axisError_->setLabelFormat(QStringLiteral("%.0e"));
    axisError_->setTitleText(QStringLiteral("|Fehler| in Grad"));
    axisError_->setRange(kFloor, kCeiling);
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
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setTitle(QStringLiteral("Winkelfehler"));
    chart_->setMargins(QMargins(4, 4, 4, 4));
    Diagramm = new QChartView(chart_, this);
    // Without antialiasing: its long lines cost more than the rest of the plot.
    Diagramm->setRenderHint(QPainter::Antialiasing, false);
    Diagramm->setMinimumSize(220, 180);
    Diagramm->setCacheMode(QGraphicsView::CacheBackground);
    // One rectangle to repaint instead of the curves' several: inside a
    // rectangle the cached background and the fills are plain copies.
    Diagramm->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    // Nothing is antialiased, so nothing reaches past what changed: without
    // the view's two pixels of slack the axis labels, whose frames touch
    // the plot area, are not laid out and drawn again for every point.
    Diagramm->setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    // The curves change their geometry with every point; the scene's few
    // dozen items are found quicker by going through them than by keeping
    // an index of them up to date.
    chart_->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    connect(chart_, &QChart::plotAreaChanged, this, &Schrittfenster::drawGrid);

    // Table, fan and plot in splitters: the user can drag the room between
    // them, and the window works down to small screens.
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(Kopf);
    leftLayout->addWidget(Tabelle, 1);
    Teilung = new QSplitter(Qt::Horizontal, this);
    Rechts = new QSplitter(Qt::Vertical);
    Rechts->addWidget(Bild);
    Rechts->addWidget(Diagramm);
    Rechts->setStretchFactor(0, 2);
    Rechts->setStretchFactor(1, 3);
    Teilung->addWidget(left);
    Teilung->addWidget(Rechts);
    Teilung->setStretchFactor(0, 1);
    Teilung->setStretchFactor(1, 1);
    Teilung->setChildrenCollapsible(false);
    Rechts->setChildrenCollapsible(false);
    Teilung->setSizes({tableWidth, 440});
    Rechts->setSizes({280, 420});
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(Teilung);

    connect(&form, &TForm1::measured, this, [this] {
        measured_ = true;
        if (isVisible())
            Aktualisieren();
    });
    connect(Tabelle, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> items = Tabelle->selectedItems();
        const int row = items.isEmpty() ? -1 : items.front()->row();
        Bild->setChosen(row >= 0 && row < verlauf_.n ? row + 1 : 0);
    });
    // Hovering highlights a vector in the fan; a click chooses its step.
    connect(Bild, &Faecherbild::clicked, this, [this](int k) { Tabelle->selectRow(k - 1); });

    resize(tableWidth + 440, 700);
    Aktualisieren();
}

Schrittfenster::~Schrittfenster() = default;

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
    fillTable(point);
    Bild->setFan(Faecher(verlauf_));
    fillPlot(point);
}

void Schrittfenster::fillTable(bool point)
{
    const int rows = point ? verlauf_.n + 1 : 0;
    const int chosen = Bild->chosen();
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
            if (item->font().bold() != (row == verlauf_.n)) {
                QFont font = item->font();
                font.setBold(row == verlauf_.n);
                item->setFont(font);
            }
        }
    };
    for (int k = 1; k <= (point ? verlauf_.n : 0); ++k)
        put(k - 1, SchrittText(verlauf_.schritte[static_cast<size_t>(k - 1)]));
    if (point)
        put(verlauf_.n, Schlusszeile(verlauf_));
    // The chosen step stays chosen while it exists.
    if (chosen > 0 && chosen <= verlauf_.n)
        Tabelle->selectRow(chosen - 1);
    else
        Tabelle->clearSelection();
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
    // At the ticks the axes label: the steps' axis evenly, the error axis
    // at every power of its base from the floor (itself one) up; the first
    // and last of each are the plot area's edges.
    const int ticks = axisK_->tickCount();
    for (int i = 0; i < ticks; ++i) {
        const double k = axisK_->min() + i * (axisK_->max() - axisK_->min()) / (ticks - 1);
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
}

} // namespace cordic::ui
