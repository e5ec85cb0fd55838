// SPDX-License-Identifier: GPL-3.0-or-later
#include "schritttabelle.h"

#include "figure.h"
#include "kontextaktion.h"
#include "pixel_font.h"
#include "schritt_csv.h"
#include "cordic/schrittbild.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHeaderView>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <set>
#include <vector>

namespace cordic::ui {
namespace {

// Shows a trace as a table of eight columns, either the steps of a measurement or those of a
// rotation, and exports it as CSV, clipboard text or picture. setVerlauf and setDrehVerlauf store
// the trace and set drehung_, which headings, column widths, tooltips, rows and exports all
// consult. zeilenTexte turns the trace into texts, which zeilenSetzen writes into the items and
// zeichnen paints directly. Row numbers are step numbers: waehlen selects a row from outside,
// while the user's own selection is announced by gewaehlt.
constexpr int kSpalten = 8;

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
    QT_TRANSLATE_NOOP("cordic::ui::Schrittfenster", "Rest Z/rad"),
    QT_TRANSLATE_NOOP("cordic::ui::Schrittfenster", "Fehler cos"),
    QT_TRANSLATE_NOOP("cordic::ui::Schrittfenster", "Fehler sin"),
};

// A core text in the language shown.
QString translated(const std::string& german)
{
    // A text without a translation comes back unchanged, so the German word is the fallback.
    return QCoreApplication::translate("cordic::ui::Schrittfenster", german.c_str());
}

using Zeilentext = std::array<std::string, kSpalten>;

// The headings come from the core for the given mode; the caller passes the mode because the
// constructor needs them before any trace is set.
QStringList headings(bool drehung)
{
    QStringList list;
    if (drehung)
        for (const std::string& h : DrehUeberschriften())
            list << translated(h);
    else
        for (const std::string& h : SchrittUeberschriften())
            list << translated(h);
    return list;
}

// The widest text each column shows for points (angles) the window can set.
const char* const kWidest[kSpalten] = {"Start", "↻ -1", "270.0000000000", "-0.0000000000", "-0.0000000000",
                                       "-000.0000000000", "-00.000000000000", "00.0000000000"};
// Rotation mode shows more decimals in most columns, so it needs samples of its own.
const char* const kDrehWidest[kSpalten] = {"Start", "↻ -1", "90.0000000000", "-0.0000000000000000",
                                           "-0.0000000000000000", "-0.0000000000000000", "-0.0000000000000000",
                                           "-0.0000000000000000"};

// Fixes the column order of a measurement row; headings, width samples and tooltips are matched to
// it by position alone.
Zeilentext cells(const SchrittZeile& z)
{
    return {z.k, z.richtung, z.schrittwinkel, z.x, z.y, z.winkel, z.fehler, z.laenge};
}
// The same for a rotation row: the first five columns agree, the last three hold Z and the errors
// of cosine and sine.
Zeilentext cells(const DrehZeile& z)
{
    return {z.k, z.richtung, z.schrittwinkel, z.x, z.y, z.z, z.cosFehler, z.sinFehler};
}

// The rows as the table shows them: the start, the steps, "Ende"; the first
// and the last named in the language shown.
template <class Verlauf, class Start, class Schritt, class Schluss>
std::vector<Zeilentext> zeilen(const Verlauf& v, const auto& schritte, Start start, Schritt schritt, Schluss schluss)
{
    // A trace without steps gives no rows at all, not even the start and closing ones. With n = 3
    // there are five: row 0 the start, rows 1 to 3 the steps, row 4 the closing row.
    std::vector<Zeilentext> rows;
    if (schritte.empty())
        return rows;
    rows.push_back(cells(start(v)));
    for (const auto& s : schritte)
        rows.push_back(cells(schritt(s)));
    rows.push_back(cells(schluss(v)));
    // Only the first cell of the first and last rows holds a word; the step rows have their number
    // there and need no lookup.
    for (Zeilentext* named : {&rows.front(), &rows.back()})
        (*named)[0] = translated((*named)[0]).toStdString();
    return rows;
}

// Draws a cell's text right-aligned in one line, with the selection's
// colours: the style's general item painting lays every text out for
// wrapping and eliding, which made the table the larger part of a press's
// repaint.
class RightAlignedText : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the highlight, then the text by one of two ways: ready-made glyph positions for ASCII
    // in a fixed-pitch font, or drawText for the rest, such as the direction column with its
    // arrows.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        const QString text = index.data(Qt::DisplayRole).toString();
        // Tested after the highlight is filled, so an empty cell in a selected row still shows as
        // selected.
        if (text.isEmpty())
            return;
        const QVariant role = index.data(Qt::FontRole);
        // A font set on the item wins over the view's font; this is how the closing row gets its
        // bold face.
        const QFont font = role.isValid() ? role.value<QFont>() : option.font;
        if (painter->font() != font)
            painter->setFont(font);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics metrics = painter->fontMetrics();
        // The baseline that centres the text vertically: in a cell 20 high with ascent 12 and
        // descent 4 it lies at (20 + 12 - 4) / 2 = 14, so the text spans 2 to 18 with 2 pixels
        // free on either side.
        const int y = option.rect.top() + (option.rect.height() + metrics.ascent() - metrics.descent()) / 2;
        const FixedPitch& fixed = fixedPitchOf(font, metrics);
        // The arrows and other characters beyond ASCII may be absent from the raw font, which does
        // no font substitution; drawText does.
        const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
        if (ascii && fixed.raw.isValid()) {
            // The numbers: their glyphs side by side at the font's
            // advances, without shaping them again for every paint.
            const QList<quint32> glyphs = fixed.raw.glyphIndexesForString(text);
            const QList<QPointF> advances = fixed.raw.advancesForGlyphIndexes(glyphs);
            QList<QPointF> positions(glyphs.size());
            // The start is reckoned back from the right edge: with right() = 99, five glyphs and
            // an advance of 8 it is 99 - 4 - 40 = 55. The loop then moves on by each glyph's own
            // advance.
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
        // For a proportional font the raw font stays invalid, which sends paint to drawText.
        if (QFontInfo(font).fixedPitch())
            f.raw = QRawFont::fromFont(font);
        fonts_.push_back(f);
        return fonts_.back();
    }

    // Mutable because paint is const but fills the cache.
    mutable std::vector<FixedPitch> fonts_;
};

} // namespace

Schritttabelle::Schritttabelle(QWidget* parent) : QTableWidget(0, kSpalten, parent)
{
    setObjectName(QStringLiteral("Tabelle"));
    setFont(fixedPitchFont());
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(QFontMetrics(fixedPitchFont()).height() + 4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A view does not take ownership of its delegate; the table as parent deletes it.
    setItemDelegate(new RightAlignedText(this));
    // Rows in alternating shades instead of grid lines, which cost as much
    // to draw as the numbers.
    setShowGrid(false);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The header items must exist before the widths are measured and before retranslate attaches
    // tooltips to them.
    setHorizontalHeaderLabels(headings(false));
    setColumnWidths(false);
    setMinimumSize(200, 120);
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        // Several rows may be chosen for copying; the step shown is the
        // current row where it is among them, else the first.
        const QList<QTableWidgetItem*> items = selectedItems();
        // While waehlen selects a row, choosing_ keeps this silent, so a step set by the program
        // is not reported back as the user's choice.
        if (choosing_ || items.isEmpty())
            return;
        const int current = currentRow();
        emit gewaehlt(current >= 0 && selectionModel()->isRowSelected(current, QModelIndex()) ? current
                                                                                              : items.front()->row());
    });
    retranslate();
}

// The one source of the displayed texts, for the items as well as for the picture.
std::vector<Zeilentext> Schritttabelle::zeilenTexte() const
{
    if (drehung_)
        return zeilen(drehVerlauf_, drehVerlauf_.schritte, DrehStartzeile, DrehSchrittText, DrehSchlusszeile);
    return zeilen(verlauf_, verlauf_.schritte, Startzeile, SchrittText, Schlusszeile);
}

// Must branch on the same flag as csvZeilen, or the heading would not fit the columns beneath it.
std::vector<std::string> Schritttabelle::csvKopf() const
{
    return drehung_ ? DrehSchrittCsvKopf() : SchrittCsvKopf();
}

std::vector<std::vector<std::string>> Schritttabelle::csvZeilen() const
{
    return drehung_ ? DrehSchrittCsvZeilen(drehVerlauf_) : SchrittCsvZeilen(verlauf_);
}

void Schritttabelle::setVerlauf(const CordicVerlauf& verlauf)
{
    verlauf_ = verlauf;
    // Leaving rotation mode: the flag has to change before retranslate, which reads it for
    // headings, tips and rows. The old rotation trace is emptied, so only the trace of the current
    // mode holds steps.
    if (drehung_) {
        drehung_ = false;
        drehVerlauf_ = DrehVerlauf{};
        retranslate();  // the mode's headings, tips and rows
        // retranslate only lets columns grow, so this second pass shrinks them to what the new
        // mode needs.
        setColumnWidths(false);
        return;
    }
    zeilenSetzen();
}

void Schritttabelle::setDrehVerlauf(const DrehVerlauf& verlauf)
{
    drehVerlauf_ = verlauf;
    // The mirror of setVerlauf. Within the same mode only the rows are rewritten and headings and
    // widths stay, which keeps a new point cheap.
    if (!drehung_) {
        drehung_ = true;
        verlauf_ = CordicVerlauf{};
        retranslate();
        setColumnWidths(false);
        return;
    }
    zeilenSetzen();
}

// Brings the items in line with the trace and reuses those already there; new ones are made only
// for cells that have none. With no steps the row count becomes 0 and the table is empty.
void Schritttabelle::zeilenSetzen()
{
    const std::vector<Zeilentext> rows = zeilenTexte();
    const int count = static_cast<int>(rows.size());
    setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const Zeilentext& texts = rows[static_cast<size_t>(row)];
        for (int c = 0; c < kSpalten; ++c) {
            QTableWidgetItem* cell = item(row, c);
            if (!cell) {
                cell = new QTableWidgetItem;
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                setItem(row, c, cell);
            }
            cell->setText(QString::fromStdString(texts[static_cast<size_t>(c)]));
            // The bold row moves when the number of steps changes: going from n = 3 to n = 4, row
            // 4 turns from the closing row into a step and must lose its bold, while row 5 gains
            // it. The font is touched only where it differs.
            if (cell->font().bold() != (row == count - 1)) {
                QFont bold = cell->font();
                bold.setBold(row == count - 1);
                cell->setFont(bold);
            }
        }
    }
}

// Selects the row of a step without emitting gewaehlt, and scrolls it into view; does nothing
// while the table is empty.
void Schritttabelle::waehlen(int schritt)
{
    if (rowCount() == 0)
        return;
    // A row that is already selected is left as it is, because selectRow would reduce a selection
    // of several rows, made for copying, to this one.
    if (!selectionModel()->isRowSelected(schritt, QModelIndex())) {
        choosing_ = true;
        selectRow(schritt);
        choosing_ = false;
    }
    scrollToItem(item(schritt, 0));
}

// Each column as wide as its widest text or its heading, and the table as
// wide as its columns; returns that width. Growing only, for a new language:
// a switch back and forth does not relayout the window every time.
int Schritttabelle::setColumnWidths(bool growOnly)
{
    const QFontMetrics metrics(font());
    const QFontMetrics headingMetrics = horizontalHeader()->fontMetrics();
    int tableWidth = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kSpalten; ++c) {
        const QString heading = horizontalHeaderItem(c) ? horizontalHeaderItem(c)->text() : QString();
        const char* widest = (drehung_ ? kDrehWidest : kWidest)[c];
        // The 10 pixels of padding are taken off the present width before the comparison and added
        // again after it. With a present width of 90 and a widest text of 70, growing only gives
        // max(70, 80) + 10 = 90; otherwise the column shrinks to 80.
        const int w = std::max({metrics.horizontalAdvance(QString::fromUtf8(widest)),
                                headingMetrics.horizontalAdvance(heading), growOnly ? columnWidth(c) - 10 : 0}) +
                      10;
        setColumnWidth(c, w);
        tableWidth += w;
    }
    return tableWidth;
}

// Adds up the present column widths without measuring texts again; the vertical scroll bar's width
// is always included, whether or not it is showing.
int Schritttabelle::volleBreite() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kSpalten; ++c)
        width += columnWidth(c);
    return width;
}

void Schritttabelle::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QTableWidget::changeEvent(event);
}

// Also used for a change of mode, since that replaces the same texts. The headings come first,
// because the widths are measured from them and the tooltips hang on their items.
void Schritttabelle::retranslate()
{
    setHorizontalHeaderLabels(headings(drehung_));
    setColumnWidths(true);
    const QString drehTips[kSpalten] = {
        tr("Schritt k: Start vor dem ersten Schritt, 1 bis n die Mikrodrehungen, Ende die Korrektur durch den Rest."),
        tr("Drehrichtung d des Schritts aus dem Vorzeichen von Z (↺ +1 gegen, ↻ −1 im Uhrzeigersinn), in der "
           "Startzeile der Quadrant Q."),
        tr("Der Winkel arctan(2^(1−k)) des Schritts in Grad, am Start der Winkel t im ersten Quadranten, am Ende "
           "die Drehung um den Rest."),
        tr("X nach dem Schritt, in der Startzeile X0 = K_n; in der Zeile Ende der korrigierte Kosinus."),
        tr("Y nach dem Schritt, in der Startzeile Y0 = 0; in der Zeile Ende der korrigierte Sinus."),
        tr("Z: der Winkel, um den noch zu drehen ist, in Bogenmaß; am Start Z0 = t·π/180, am Ende der Rest."),
        tr("Der Kosinus bis hierher ((X, Y) um Q Vierteldrehungen gedreht) minus dem wahren cos θ."),
        tr("Der Sinus bis hierher minus dem wahren sin θ."),
    };
    const QString columnTips[kSpalten] = {
        tr("Schritt k: Start vor dem ersten Schritt, 1 bis n die Mikrodrehungen, Ende die Korrektur durch den Rest."),
        tr("Drehrichtung d des Schritts (↺ +1 gegen, ↻ −1 im Uhrzeigersinn), in der Startzeile der Quadrant Q."),
        tr("Der Winkel arctan(2^(1−k)) des Schritts in Grad, am Start die Vordrehung Q·90°, am Ende die Korrektur durch den Rest."),
        tr("X nach dem Schritt, in der Startzeile X0 des Startvektors."),
        tr("Y nach dem Schritt, der Rest, den die folgenden Schritte gegen 0 drehen; in der Startzeile Y0."),
        tr("Der Winkel bis hierher, (2·Z/π + Q)·90°, in der Zeile Ende mit der Korrektur durch den Rest."),
        tr("Der Winkel bis hierher minus dem wahren Winkel des Punktes, in Grad."),
        tr("K·X: die Länge, die das Programm nach diesem Schritt meldete."),
    };
    for (int c = 0; c < kSpalten; ++c)
        horizontalHeaderItem(c)->setToolTip((drehung_ ? drehTips : columnTips)[c]);
    setToolTip(drehung_ ? tr("Jeder Schritt der Drehung; die gewählte Zeile zeigen Fächer, Zeiger, Diagramm und "
                             "Formeln.")
                        : tr("Jeder Schritt der Messung; die gewählte Zeile zeigen Fächer, Zeiger, Diagramm und "
                             "Formeln."));
    // The first column's words.
    zeilenSetzen();
}

QString Schritttabelle::gewaehlteZeilen() const
{
    // Selected cells are reduced to their rows, once each and in ascending order: picking row 4
    // and then row 2 copies row 2 first.
    std::set<int> rows;
    for (const QTableWidgetItem* cell : selectedItems())
        rows.insert(cell->row());
    if (rows.empty())
        return {};
    const auto join = [](const std::vector<std::string>& texts) {
        QStringList list;
        for (const std::string& t : texts)
            list << QString::fromStdString(t);
        return list.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    // The copied values come from the CSV rows of the trace, not from the cells' texts; table row
    // r is taken as CSV row r, and the range check below skips a row that has no counterpart.
    const std::vector<std::vector<std::string>> zeilenDaten = csvZeilen();
    QString text = join(csvKopf());
    for (int r : rows)
        if (r >= 0 && r < static_cast<int>(zeilenDaten.size()))
            text += join(zeilenDaten[static_cast<size_t>(r)]);
    return text;
}

void Schritttabelle::speichern(const QString& fileName, CsvForm form) const
{
    CsvTabelleSchreiben(QFile::encodeName(fileName).toStdString(), csvKopf(), csvZeilen(), form);
}

// The size zeichnen fills: the sum of the columns by all rows plus one for the heading, so 5 rows
// of 20 pixels are 120 high.
QSize Schritttabelle::bildGroesse() const
{
    int width = 0;
    for (int c = 0; c < kSpalten; ++c)
        width += columnWidth(c);
    const int row = verticalHeader()->defaultSectionSize();
    return {width, (rowCount() + 1) * row};
}

// Paints every row, including those scrolled out of sight, and neither the selection nor the
// alternating shades.
void Schritttabelle::zeichnen(QPainter& painter) const
{
    // The header in bold, the numbers right-aligned in the table's
    // fixed-pitch font, from the trace's texts.
    const int row = verticalHeader()->defaultSectionSize();
    const QSize size = bildGroesse();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    QFont bold = font();
    bold.setBold(true);
    const auto line = [&](int y, const QStringList& texts, const QFont& lineFont) {
        painter.setFont(lineFont);
        int x = 0;
        for (int c = 0; c < texts.size(); ++c) {
            const int w = columnWidth(c);
            painter.drawText(QRect(x, y, w - 4, row), Qt::AlignRight | Qt::AlignVCenter, texts[c]);
            x += w;
        }
    };
    painter.setPen(Qt::black);
    line(0, headings(drehung_), bold);
    painter.setPen(QPen(QColor(160, 160, 160), 0));
    // Half a pixel above the first row's top: with rows 20 high the rule lies at 19.5, inside the
    // heading's band and clear of the numbers.
    painter.drawLine(QPointF(0, row - 0.5), QPointF(size.width(), row - 0.5));
    painter.setPen(Qt::black);
    const std::vector<Zeilentext> rows = zeilenTexte();
    for (size_t r = 0; r < rows.size(); ++r) {
        QStringList texts;
        for (const std::string& t : rows[r])
            texts << QString::fromStdString(t);
        // Row r starts at (r + 1) * row because the heading takes the first band; the last row is
        // the closing one and is bold as on screen.
        line(static_cast<int>(r + 1) * row, texts, r + 1 == rows.size() ? bold : font());
    }
}

void Schritttabelle::dateiAktionen(Dialogs& dialogs)
{
    // Several rows can be selected from here on, which is what the selection handler and waehlen
    // allow for; the constructor starts with single selection.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    QAction* copy = kontextAktion(this, CORDIC_DATEI_TEXT("Kopieren"), [this] {
        // With nothing selected the clipboard keeps what it holds.
        if (const QString rows = gewaehlteZeilen(); !rows.isEmpty())
            QApplication::clipboard()->setText(rows);
    });
    copy->setShortcut(QKeySequence::Copy);
    // Limits the shortcut to when the table or a child of it has the focus, so it does not take
    // the copy key from other widgets in the window.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // `dialogs` is held by reference until the action is triggered, so it must live as long as the
    // table's actions.
    kontextAktion(this, CORDIC_DATEI_TEXT("Tabelle speichern…"), [this, &dialogs] {
        askAndSaveCsv(dialogs, this, QCoreApplication::translate("cordic::ui::Dateien", "Tabelle speichern"),
                      QCoreApplication::translate("cordic::ui::Dateien", "Tabelle konnte nicht gespeichert werden"),
                      [this](const QString& name, CsvForm form) { speichern(name, form); });
    });
    kontextAktion(this, CORDIC_DATEI_TEXT("Bild speichern…"), [this, &dialogs] {
        askAndSaveFigure(dialogs, this, tr("Schritttabelle"), bildGroesse(),
                         [this](QPainter& p) { zeichnen(p); });
    });
}

} // namespace cordic::ui
