// SPDX-License-Identifier: GPL-3.0-or-later
// The step window's pictures, its table as CSV and on the clipboard.
#include "dialogs.h"
#include "faecherbild.h"
#include "schrittfenster.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QHeaderView>
#include <QLabel>
#include <QLogValueAxis>
#include <QPainter>
#include <QTableWidget>
#include <QValueAxis>
#include <set>

namespace cordic::ui {
namespace {

// Exports the step window's three views: each as a picture, and the table also as CSV or as
// tab-separated text for the clipboard. headerOf and rowOf read the texts from the table's own
// items, so the exports carry what the table displays. Every picture goes through drawView, and
// bildGroesse supplies its size, so the drawing methods and bildGroesse must agree on the layout.
// dateiAktionen puts these exports behind context menu entries and the copy shortcut.
std::vector<std::string> headerOf(const QTableWidget& table)
{
    std::vector<std::string> header;
    for (int c = 0; c < table.columnCount(); ++c)
        header.push_back(table.horizontalHeaderItem(c)->text().toStdString());
    return header;
}

// A cell without an item yields an empty string instead of being skipped, so the later cells of
// the row stay under their headings.
std::vector<std::string> rowOf(const QTableWidget& table, int row)
{
    std::vector<std::string> cells;
    for (int c = 0; c < table.columnCount(); ++c)
        cells.push_back(table.item(row, c) ? table.item(row, c)->text().toStdString() : std::string());
    return cells;
}

} // namespace

QSize Schrittfenster::bildGroesse(Ansicht ansicht) const
{
    switch (ansicht) {
    case Ansicht::Tabelle: {
        int width = 0;
        for (int c = 0; c < Tabelle->columnCount(); ++c)
            width += Tabelle->columnWidth(c);
        // The row height comes from the header's default section size, which drawTable uses as
        // well; a different height in either place would cut rows off or leave a gap.
        const int row = Tabelle->verticalHeader()->defaultSectionSize();
        // One row more than the table has, for the heading line: 5 rows of 20 pixels give a height
        // of (5 + 1) * 20 = 120.
        return {width, (Tabelle->rowCount() + 1) * row};
    }
    case Ansicht::Faecher:
        return Bild->size();
    case Ansicht::Diagramm:
        // The chart with its legend under it.
        return Diagramm->viewport()->size() + QSize(0, Legende->height());
    }
    return {};
}

void Schrittfenster::drawTable(QPainter& painter) const
{
    // Every row, not only those in sight: the header in bold, the numbers
    // right-aligned in the table's fixed-pitch font.
    const int row = Tabelle->verticalHeader()->defaultSectionSize();
    const QSize size = bildGroesse(Ansicht::Tabelle);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    QFont bold = Tabelle->font();
    bold.setBold(true);
    // Draws one line of cells with its top at y, taking the widths from the table's columns; the
    // heading and the rows share it, so their columns line up.
    const auto line = [&](int y, const std::vector<std::string>& cells, const QFont& font) {
        painter.setFont(font);
        int x = 0;
        for (size_t c = 0; c < cells.size(); ++c) {
            const int w = Tabelle->columnWidth(static_cast<int>(c));
            // The 4 pixels taken off the width keep right-aligned text clear of the next column.
            painter.drawText(QRect(x, y, w - 4, row), Qt::AlignRight | Qt::AlignVCenter,
                             QString::fromStdString(cells[c]));
            x += w;
        }
    };
    painter.setPen(Qt::black);
    line(0, headerOf(*Tabelle), bold);
    // A pen of width 0 is cosmetic: the rule stays one device pixel wide whatever the painter's
    // scaling.
    painter.setPen(QPen(QColor(160, 160, 160), 0));
    painter.drawLine(QPointF(0, row - 0.5), QPointF(size.width(), row - 0.5));
    painter.setPen(Qt::black);
    for (int r = 0; r < Tabelle->rowCount(); ++r)
        line((r + 1) * row, rowOf(*Tabelle, r), r == verlauf_.n ? bold : Tabelle->font());
}

// Changes the chart on screen while it draws and puts it back afterwards, which is why it is not
// const. The grid picture and the axes' grid lines are swapped before rendering and swapped back
// in the last lines; an early return between them would leave the screen with the wrong grid.
void Schrittfenster::drawPlot(QPainter& painter)
{
    // The grid as the axes' own lines, not the screen's grid picture.
    grid_->setVisible(false);
    for (QAbstractAxis* axis : chart_->axes())
        axis->setGridLineVisible(true);
    const QRect source = Diagramm->viewport()->rect();
    // Source and target are the same rectangle, so the plot is drawn unscaled, and the legend then
    // starts exactly at its lower edge.
    Diagramm->render(&painter, QRectF(source), source);
    Legende->render(&painter, QPoint(0, source.height()), QRegion(), QWidget::DrawChildren);
    for (QAbstractAxis* axis : chart_->axes())
        axis->setGridLineVisible(false);
    grid_->setVisible(true);
}

QString Schrittfenster::bildName(Ansicht ansicht) const
{
    // Indexed by the enumerator's value, so the order must stay that of Ansicht: table, fan, plot.
    const QString names[] = {tr("Schritttabelle"), tr("Zeiger nach jedem Schritt"), tr("Winkelfehler")};
    return names[static_cast<int>(ansicht)];
}

void Schrittfenster::drawView(Ansicht ansicht, QPainter& painter)
{
    if (ansicht == Ansicht::Tabelle)
        drawTable(painter);
    else if (ansicht == Ansicht::Faecher)
        Bild->zeichnen(painter);
    else
        drawPlot(painter);
}

void Schrittfenster::bildSpeichern(Ansicht ansicht, const QString& fileName, FigureFormat format)
{
    saveFigure(fileName, bildGroesse(ansicht), bildName(ansicht), format,
               [&](QPainter& p) { drawView(ansicht, p); });
}

QString Schrittfenster::gewaehlteZeilen() const
{
    // The selection lists single cells, so a row turns up once for each of its selected cells; the
    // set keeps it once and puts the rows in table order, whatever order they were clicked in.
    std::set<int> rows;
    for (const QTableWidgetItem* item : Tabelle->selectedItems())
        rows.insert(item->row());
    if (rows.empty())
        return {};
    const auto join = [](const std::vector<std::string>& cells) {
        QStringList texts;
        for (const std::string& c : cells)
            texts << QString::fromStdString(c);
        return texts.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    QString text = join(headerOf(*Tabelle));
    for (int r : rows)
        text += join(rowOf(*Tabelle, r));
    return text;
}

void Schrittfenster::tabelleSpeichern(const QString& fileName, CsvForm form) const
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < Tabelle->rowCount(); ++r)
        rows.push_back(rowOf(*Tabelle, r));
    CsvTabelleSchreiben(QFile::encodeName(fileName).toStdString(), headerOf(*Tabelle), rows, form);
}

void Schrittfenster::dateiAktionen(Dialogs& dialogs)
{
    Tabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const auto action = [this](QWidget* on, const QString& text, auto what) {
        auto* a = new QAction(text, on);
        on->addAction(a);
        // With this policy Qt builds the context menu from the widget's own actions, in the order
        // they were added.
        on->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(a, &QAction::triggered, this, what);
        return a;
    };
    QAction* copy = action(Tabelle, tr("Kopieren"), [this] {
        // An empty selection leaves the clipboard's present content alone.
        if (const QString rows = gewaehlteZeilen(); !rows.isEmpty())
            QApplication::clipboard()->setText(rows);
    });
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action(Tabelle, tr("Tabelle speichern…"), [this, &dialogs] {
        askAndSaveCsv(dialogs, this, tr("Tabelle speichern"), tr("Tabelle konnte nicht gespeichert werden"),
                      [this](const QString& name, CsvForm form) { tabelleSpeichern(name, form); });
    });
    const std::pair<QWidget*, Ansicht> views[] = {
        {Tabelle, Ansicht::Tabelle}, {Bild, Ansicht::Faecher}, {Diagramm, Ansicht::Diagramm},
        {Legende, Ansicht::Diagramm}};  // the plot's legend saves the plot it belongs to
    // The view is captured by value because the action fires long after this loop has ended;
    // `dialogs` is captured by reference and has to outlive the actions.
    for (const auto& [view, ansicht] : views)
        action(view, tr("Bild speichern…"), [this, &dialogs, ansicht = ansicht] {
            askAndSaveFigure(dialogs, this, bildName(ansicht), bildGroesse(ansicht),
                             [this, ansicht](QPainter& p) { drawView(ansicht, p); });
        });
}

} // namespace cordic::ui
