// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ansicht.h"

#include <QGlyphRun>
#include <QRawFont>
#include <vector>

namespace cordic::ui {

// Lines of text in a frame, for the formulas: each line's glyphs are looked
// up once when the text changes and drawn side by side at the font's
// advances, without laying the text out, shaping it or looking for other
// fonts in every paint (as a label does, which made the formulas the larger
// part of a press's repaint). A line with a character the font lacks is
// drawn as a label would draw it. Its size is fixed, so that a new text
// does not relayout the window: room for so many characters and lines in
// its font, at the window's zoom.
class Formeltafel : public Ansicht {
    Q_OBJECT
public:
    explicit Formeltafel(int columns, int lines, QWidget* parent = nullptr);

    void setText(const QString& text);  // lines separated by '\n'
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void zoomGeaendert() override;

private:
    QSize designSize_;
    QString text_;
    QRawFont raw_;
    struct Line {
        QString text;
        QGlyphRun run;  // empty: drawn as text
    };
    std::vector<Line> lines_;
};

} // namespace cordic::ui
