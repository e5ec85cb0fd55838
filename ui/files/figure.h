// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "csv_zeile.h"

#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace cordic::ui {

class Dialogs;

// A view saved as a picture: SVG and PDF as vector drawings (paths and text)
// by the view's own paint code drawn onto the file's device, PNG as pixels
// at a chosen resolution, on white.
enum class FigureKind { Svg, Pdf, Png };
struct FigureFormat {
    FigureKind kind = FigureKind::Png;
    double scale = 1;  // PNG: image pixels per view pixel
};

// The choices a save dialog offers, one filter each, and the format of a
// file: the kind its name's ending names, else the chosen filter's; a PNG's
// size from the filter where that is a PNG choice.
QString figureFilters();
FigureFormat figureFormatOf(const QString& filter, const QString& fileName);

// Draws the picture (the painter's coordinates are the view's pixels, 0,0 to
// size, its background to be filled by `draw` or left white) and writes it
// to the file through the program's one file writer; failures throw
// EInOutError.
using FigureDrawing = std::function<void(QPainter&)>;
void saveFigure(const QString& fileName, QSize size, const QString& title, FigureFormat format,
                const FigureDrawing& draw);
// The bytes alone.
QByteArray figureBytes(QSize size, const QString& title, FigureFormat format, const FigureDrawing& draw);

// The whole exchange with the user: the save dialog (titled "Bild
// speichern"), then the file; a failure in a message box that names the
// file and what failed. False when cancelled or failed.
bool askAndSaveFigure(Dialogs& dialogs, QWidget* parent, const QString& title, QSize size,
                      const FigureDrawing& draw);

// The same for a CSV file: the save dialog titled `caption`, offering the
// standard form and the German one (semicolons, decimal commas); then
// write(name, form); a failure in a message box "<failed>: <file>".
using CsvWriting = std::function<void(const QString& fileName, CsvForm form)>;
bool askAndSaveCsv(Dialogs& dialogs, QWidget* parent, const QString& caption, const QString& failed,
                   const CsvWriting& write);

// A message box for a file of the window's own that could not be written:
// "<what>: <file>" and the reason, titled with the action's name.
void showFileFailure(Dialogs& dialogs, QWidget* parent, const QString& title, const QString& what,
                     const QString& fileName, const std::exception& failure);

} // namespace cordic::ui
