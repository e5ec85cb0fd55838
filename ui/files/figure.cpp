// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure.h"

#include "dialogs.h"
#include "in_out_error.h"
#include "text_file_writer.h"

#include <QBuffer>
#include <QObject>
#include <QWidget>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <optional>

namespace cordic::ui {
namespace {

// The filter is kept as untranslated source text and translated at each use. figureFormatOf finds
// an entry again by comparing translated texts, so the language must be the same as when
// figureFilters built the list.
struct Choice {
    const char* filter;
    FigureFormat format;
};
// 300 dpi: a view pixel is a 96th of an inch on the screen.
const Choice kChoices[] = {
    {QT_TRANSLATE_NOOP("QObject", "SVG-Grafik (*.svg)"), {FigureKind::Svg, 1}},
    {QT_TRANSLATE_NOOP("QObject", "PDF-Dokument (*.pdf)"), {FigureKind::Pdf, 1}},
    {QT_TRANSLATE_NOOP("QObject", "PNG-Bild, Bildschirmgröße (*.png)"), {FigureKind::Png, 1}},
    {QT_TRANSLATE_NOOP("QObject", "PNG-Bild, doppelte Größe (*.png)"), {FigureKind::Png, 2}},
    {QT_TRANSLATE_NOOP("QObject", "PNG-Bild, 300 dpi (*.png)"), {FigureKind::Png, 300.0 / 96.0}},
};

// The kind a file name's ending asks for, if it names one.
std::optional<FigureKind> kindOfEnding(const QString& fileName)
{
    if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return FigureKind::Svg;
    if (fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return FigureKind::Pdf;
    if (fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return FigureKind::Png;
    return std::nullopt;
}

} // namespace

QString figureFilters()
{
    // Joined by ";;", the separator Qt's file dialogs expect between filters.
    QStringList filters;
    for (const Choice& c : kChoices)
        filters << QObject::tr(c.filter);
    return filters.join(QStringLiteral(";;"));
}

FigureFormat figureFormatOf(const QString& filter, const QString& fileName)
{
    // The name's ending decides the kind: a file typed as "a.pdf" is a PDF
    // whichever filter was shown. The filter gives the rest (the PNG's
    // size) where it is of that kind, and the kind where the name has no
    // known ending.
    const std::optional<FigureKind> ending = kindOfEnding(fileName);
    // For "a.png" with the 300 dpi filter the entry fits and the scale 3.125 is kept. For "a.pdf"
    // with that same filter the kinds differ, no entry fits, and the line after the loop gives PDF
    // at scale 1.
    for (const Choice& c : kChoices)
        if (filter == QObject::tr(c.filter) && (!ending || *ending == c.format.kind))
            return c.format;
    // Also the way out for an empty or unknown filter: without a known ending the result is then a
    // PNG at scale 1.
    return {ending.value_or(FigureKind::Png), 1};
}

QByteArray figureBytes(QSize size, const QString& title, FigureFormat format, const FigureDrawing& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format.kind) {
    case FigureKind::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(title);
        svg.setResolution(96);
        // Declared after the generator, so it is destroyed first, at the end of this block. The
        // drawing is finished then, while the buffer is still open.
        QPainter painter(&svg);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        break;
    }
    case FigureKind::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("cordic"));
        pdf.setResolution(96);
        // Points are 72 to the inch, view pixels 96: a view of 960 by 480 becomes a page of 720 by
        // 360 points, which at the resolution of 96 is 960 by 480 units again. ExactMatch keeps Qt
        // from taking a standard paper size that is merely close.
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96.0, QPageSize::Point, QString(), QPageSize::ExactMatch));
        // Without margins the painter's origin is the page's corner, as `draw` expects.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&pdf);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        break;
    }
    case FigureKind::Png: {
        // The size is rounded to whole pixels: a width of 101 at 3.125 is 315.625 and gives 316. A
        // new QImage holds undefined pixels, so the white fill must come before drawing.
        QImage image((QSizeF(size) * format.scale).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        // PNG stores dots per metre: 3.125 * 96 is 300 dpi, divided by 0.0254 and rounded 11811.
        // The picture so keeps its printed size however many pixels it has.
        if (format.scale != 1)
            image.setDotsPerMeterX(qRound(format.scale * 96 / 0.0254));
        if (format.scale != 1)
            image.setDotsPerMeterY(image.dotsPerMeterX());
        {
            // The inner block ends the painter before the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.scale(format.scale, format.scale);
            draw(painter);
        }
        image.save(&buffer, "PNG");
        break;
    }
    }
    buffer.close();
    return bytes;
}

void saveFigure(const QString& fileName, QSize size, const QString& title, FigureFormat format,
                const FigureDrawing& draw)
{
    // The picture is complete in memory before the writer is created, so an exception from `draw`
    // leaves an existing file as it was.
    const QByteArray bytes = figureBytes(size, title, format, draw);
    TextFileWriter file(QFile::encodeName(fileName).toStdString());
    file.writeWhole(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    file.close();
}

void showFileFailure(Dialogs& dialogs, QWidget* parent, const QString& title, const QString& what,
                     const QString& fileName, const std::exception& failure)
{
    QString reason = QString::fromStdString(failure.what());
    // The pointer is null for other exceptions, whose what() then stands alone. The cause is added
    // in brackets only where there is one.
    if (const auto* io = dynamic_cast<const EInOutError*>(&failure); io && !io->cause().empty())
        reason += QStringLiteral(" (") + QString::fromStdString(io->cause()) + QLatin1Char(')');
    MessageBoxRequest request;
    request.title = title;
    // One arg call with three texts replaces them in a single pass, so a "%3" inside a file name
    // stays as it is.
    request.text = QStringLiteral("%1: „%2“\n%3").arg(what, fileName, reason);
    request.buttonText = QStringLiteral("OK");  // same in every language
    dialogs.messageBox(parent ? parent->window() : nullptr, request);
}

bool askAndSaveFigure(Dialogs& dialogs, QWidget* parent, const QString& title, QSize size, const FigureDrawing& draw)
{
    SaveFileRequest request;
    request.caption = QObject::tr("Bild speichern");
    request.filters = figureFilters();
    QString filter;
    // The dialog reports the chosen filter through this pointer, so the local must live until
    // saveFileName has returned.
    request.chosenFilter = &filter;
    const auto name = dialogs.saveFileName(parent, request);
    if (!name)
        return false;
    try {
        saveFigure(*name, size, title, figureFormatOf(filter, *name), draw);
        return true;
    } catch (const std::exception& e) {
        showFileFailure(dialogs, parent, request.caption, QObject::tr("Bild konnte nicht gespeichert werden"), *name,
                        e);
        return false;
    }
}

bool askAndSaveCsv(Dialogs& dialogs, QWidget* parent, const QString& caption, const QString& failed,
                   const CsvWriting& write)
{
    SaveFileRequest request;
    request.caption = caption;
    const QString standard = QObject::tr("CSV-Datei (*.csv)");
    request.filters = standard + QStringLiteral(";;") + QObject::tr("CSV-Datei, deutsch: Semikolon, Dezimalkomma (*.csv)");
    QString filter;
    request.chosenFilter = &filter;
    const auto name = dialogs.saveFileName(parent, request);
    if (!name)
        return false;
    try {
        // An empty filter, where the dialog reported no choice, counts as the standard form. Any
        // text other than `standard` means the German one.
        write(*name, filter.isEmpty() || filter == standard ? CsvForm::Standard : CsvForm::Deutsch);
        return true;
    } catch (const std::exception& e) {
        showFileFailure(dialogs, parent, caption, failed, *name, e);
        return false;
    }
}

} // namespace cordic::ui
