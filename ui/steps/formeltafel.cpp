// SPDX-License-Identifier: GPL-3.0-or-later
#include "formeltafel.h"

#include <QPainter>
#include <cmath>
#include <algorithm>

namespace cordic::ui {
namespace {

// Draws a block of formula lines from glyph runs that are placed once per new text. setText splits
// the text and stores a positioned run for each line the font can draw; paintEvent then walks
// those lines and draws the run, or the plain text where there is none. Both count baselines from
// the margin plus the ascent, one line spacing at a time, so the two kinds of line stay aligned.
constexpr int kMargin = 6;

QFont formulaFont()
{
    // A fixed-pitch font with subscript digits, ·, π, √ and ∏.
    QFont font{QStringLiteral("DejaVu Sans Mono")};
    font.setPixelSize(12);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace

Formeltafel::Formeltafel(int columns, int lines, QWidget* parent) : Ansicht(parent)
{
    // Set first, since raw_ and the metrics below are both taken from font().
    setFont(formulaFont());
    raw_ = QRawFont::fromFont(font());
    const QFontMetrics metrics(font());
    designSize_ = QSize(metrics.horizontalAdvance(QString(columns, QLatin1Char('0'))) + 2 * kMargin,
                        lines * metrics.lineSpacing() + 2 * kMargin);
    // Needs designSize_, and is called here because a virtual call in the base constructor would
    // not reach this override.
    zoomGeaendert();
}

void Formeltafel::zoomGeaendert()
{
    // Rounded up so that no fraction of a pixel is cut off: 101 units at zoom 1.25 make 126.25,
    // hence 127 pixels.
    setFixedSize(static_cast<int>(std::ceil(designSize_.width() * zoom())),
                 static_cast<int>(std::ceil(designSize_.height() * zoom())));
}

void Formeltafel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    lines_.clear();
    const QFontMetrics metrics(font());
    int baseline = kMargin + metrics.ascent();
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        Line l{line, {}};
        // A surrogate is half a character, which a lookup by single QChar cannot judge, so its
        // line falls back to text.
        const bool drawable = raw_.isValid() && std::all_of(line.begin(), line.end(), [&](QChar c) {
                                  return !c.isSurrogate() && raw_.supportsCharacter(c);
                              });
        if (drawable && !line.isEmpty()) {
            const QList<quint32> glyphs = raw_.glyphIndexesForString(line);
            const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
            QList<QPointF> positions(glyphs.size());
            QPointF at(kMargin, baseline);
            for (qsizetype i = 0; i < positions.size(); ++i) {
                positions[i] = at;
                at += advances[i];
            }
            l.run.setRawFont(raw_);
            l.run.setGlyphIndexes(glyphs);
            l.run.setPositions(positions);
        }
        lines_.push_back(std::move(l));
        baseline += metrics.lineSpacing();
    }
    update();
}

void Formeltafel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A thin frame as a panel's, one pixel whatever the zoom.
    painter.setPen(QPen(palette().color(QPalette::Mid), 0));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    vorbereiten(painter);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int baseline = kMargin + metrics.ascent();
    for (const Line& line : lines_) {
        // A blank line has neither run nor text: nothing is drawn, but the baseline still moves
        // on.
        if (!line.run.isEmpty())
            painter.drawGlyphRun(QPointF(0, 0), line.run);
        else if (!line.text.isEmpty())
            painter.drawText(QPoint(kMargin, baseline), line.text);
        baseline += metrics.lineSpacing();
    }
}

} // namespace cordic::ui
