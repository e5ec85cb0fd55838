// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace cordic::ui {

void RealDialogs::messageBox(QWidget* parent, const MessageBoxRequest& request)
{
    QMessageBox box(QMessageBox::Critical, request.title, request.text, QMessageBox::NoButton, parent);
    box.addButton(request.buttonText, QMessageBox::AcceptRole);
    box.exec();
}

std::optional<QString> RealDialogs::saveFileName(QWidget* parent, const SaveFileRequest& request)
{
    QFileDialog dialog(parent, request.caption, QString(), request.filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.askBeforeReplacing)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setSizeGripEnabled(true);
    if (!request.offered.isEmpty())
        dialog.selectFile(request.offered);
    if (!request.filters.isEmpty()) {
        const auto suffixOf = [](const QString& filter) {
            return QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter).captured(1);
        };
        dialog.setDefaultSuffix(suffixOf(request.filters));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&](const QString& chosen) { dialog.setDefaultSuffix(suffixOf(chosen)); });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    if (request.chosenFilter)
        *request.chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

void RealDialogs::notice(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace cordic::ui
