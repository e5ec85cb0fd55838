// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace cordic::ui {
namespace {

// The file dialog's sizes and dates in the language shown: its own model
// writes them in the locale the program was started in (a C or English
// one under the German interface).
class LocalisedFiles : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Rewrites only the display text of the size and date columns; other roles and columns come
    // through unchanged, as does everything when the source is not a QFileSystemModel.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        // The file system model understands only its own indexes, so the proxy's index is mapped
        // before it is asked about the file.
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
        case kSizeColumn:
            return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
        case kDateColumn:
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

private:
    static constexpr int kSizeColumn = 1;  // the file system model's columns
    static constexpr int kDateColumn = 3;
};

} // namespace

void RealDialogs::messageBox(QWidget* parent, const MessageBoxRequest& request)
{
    // NoButton leaves out Qt's standard buttons, so the one added below with the request's text is
    // the only one.
    QMessageBox box(QMessageBox::Critical, request.title, request.text, QMessageBox::NoButton, parent);
    box.addButton(request.buttonText, QMessageBox::AcceptRole);
    box.exec();
}

std::optional<QString> RealDialogs::saveFileName(QWidget* parent, const SaveFileRequest& request)
{
    QFileDialog dialog(parent, request.caption, QString(), request.filters);
    // Must come before setProxyModel(), which has no effect on a native dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new LocalisedFiles(&dialog));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt asks before replacing a file by default, so the option is needed only to turn that off.
    if (!request.askBeforeReplacing)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setSizeGripEnabled(true);
    if (!request.offered.isEmpty())
        dialog.selectFile(request.offered);
    if (!request.filters.isEmpty()) {
        const auto suffixOf = [](const QString& filter) {
            // Takes the first ending in the text: "PNG-Bild (*.png);;SVG-Grafik (*.svg)" gives
            // "png", matching the filter selected at first. A filter such as "*" has no match and
            // gives an empty suffix.
            return QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter).captured(1);
        };
        dialog.setDefaultSuffix(suffixOf(request.filters));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&](const QString& chosen) { dialog.setDefaultSuffix(suffixOf(chosen)); });
    }
    // On a cancel the caller's chosenFilter is left as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    if (request.chosenFilter)
        *request.chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

void RealDialogs::notice(QWidget* parent, const QString& title, const QString& text)
{
    // Allocated on the heap because open() returns at once and the box must outlive this call;
    // WA_DeleteOnClose frees it when the user closes it.
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace cordic::ui
